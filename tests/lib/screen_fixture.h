// Dialog tests run in-process: a fresh screen, the keys as a script, and the
// screen taken at every key wait.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/test_keys.h"

namespace velkor_test {

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pc::Screen() = pc::TextScreen{};
        pc::Color(15, 1);
        pc::Cls();
    }
    // Keys for the dialog that follows; the screen at each wait is kept in waits.
    void Keys(std::string_view script) {
        waits.clear();
        pc::UseKeyScript(script, [this] { waits.push_back(pc::Screen()); });
    }
    // The characters of cells (row, col) .. (row, col + len - 1) of a screen.
    static std::string Text(const pc::TextScreen& s, int row, int col, int len) {
        std::string t;
        for (int c = col; c < col + len; ++c)
            t += static_cast<char>(s.cells[(row - 1) * 80 + (c - 1)].ch);
        return t;
    }
    static std::string Text(int row, int col, int len) { return Text(pc::Screen(), row, col, len); }
    static int Attr(const pc::TextScreen& s, int row, int col) {
        return s.cells[(row - 1) * 80 + (col - 1)].attr;
    }
    static int Attr(int row, int col) { return Attr(pc::Screen(), row, col); }
    // True when every cell of the run has the attribute.
    static bool AttrRun(const pc::TextScreen& s, int row, int col, int len, int attr) {
        for (int c = col; c < col + len; ++c)
            if (Attr(s, row, c) != attr) return false;
        return true;
    }
    // A screen with something on every cell, so that restoring can be seen.
    static void Scribble() {
        for (int i = 0; i < 2000; ++i)
            pc::Screen().cells[static_cast<std::size_t>(i)] =
                pc::Cell{static_cast<uint8_t>('a' + i % 26), static_cast<uint8_t>(i % 127 + 1)};
    }
    std::vector<pc::TextScreen> waits;
};

}  // namespace velkor_test
