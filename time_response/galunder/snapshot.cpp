/*
 * Draws one text screen of filter signals from the time-response state, which it only reads, and
 * turns the operator's key into a short string for the caller. ShowSnapshot paints the hint row
 * and the sample index, then picks heading, columns and cells from the kernel kind. FIR kinds get
 * a single row; the others get one row per section, in pages of 15. Fixed-point numbers pass
 * through PrintCell, which looks up the overflow flags, while floating-point rows are printed as
 * one run of text.
 */
#include "time_response/galunder/snapshot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/print_centered.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "time_response/galunder/describe.h"

namespace velkor::galunder {

namespace {

// One value of a row: its column, its value and the overflow flag that
// highlights it (0 none).
struct Cell {
    int col;
    float value;
    // An index into OverflowFlag, not the state of the flag; PrintCell looks up the entry for its
    // section.
    int flag;
};

std::string FloatText(float v) { return "   " + pc::UsingText(EngFormat(v), {v}); }

// A fixed-point value through the mask "########". Every stored value is a
// whole number of at most 8 characters with its sign, which is written
// directly: the table is drawn after every sample.
void PrintFixed(float v) {
    // The bound keeps the text within 8 characters: -9999999 just fits with its sign. Fractions,
    // NaN, infinities and larger magnitudes fail the test and go through the mask below.
    if (v == std::trunc(v) && std::fabs(v) < 1e7f) {
        char text[8];
        std::fill(std::begin(text), std::end(text), ' ');
        char digits[12];
        const auto r = std::to_chars(std::begin(digits), std::end(digits), static_cast<long>(v));
        const std::size_t n = static_cast<std::size_t>(r.ptr - digits);
        // Right-aligns the digits: -42 has n = 3, so it starts at offset 5 behind five blanks.
        std::copy(digits, r.ptr, text + (8 - n));
        pc::PrintItem(std::string_view(text, 8));
        return;
    }
    pc::PrintItem(pc::UsingText("########", {v}));
}

void PrintCell(const TimeResponseState& st, int row, int k, const Cell& c, bool fixed) {
    pc::Locate(row, c.col);
    // Dimensioned() is tested before the element is read, so a flag array that was never sized
    // counts as no overflow.
    const bool over = fixed && c.flag > 0 && st.OverflowFlag[static_cast<std::size_t>(c.flag)].Dimensioned() &&
                      st.OverflowFlag[static_cast<std::size_t>(c.flag)](k) != 0;
    pc::Color(over ? 14 : 15, over ? 4 : 1);
    if (fixed)
        PrintFixed(c.value);
    else
        pc::PrintItem(FloatText(c.value));
    // Restores the normal colours, so that text printed after a highlighted cell, such as the
    // column bar, does not inherit them.
    pc::Color(15, 1);
}

// The rule under the heading has before dashes, then, if after is above 0, a cross and after more
// dashes. With 38 and 39 from column 1, the cross falls in column 39 and the rule ends in column
// 78.
void Heading(const std::string& title, int col, const std::string& heading, int before, int after) {
    PrintCentered(title, 1);
    PaintAttribute(1, 1, 1, 80, 26);
    pc::Locate(3, col);
    pc::PrintItem(heading);
    pc::Locate(4, col);
    std::string line(static_cast<std::size_t>(before), '\xc4');
    if (after > 0) line += '\xc5' + std::string(static_cast<std::size_t>(after), '\xc4');
    pc::PrintItem(line);
}

std::string Upper(int key) {
    // Codes outside 1 to 255 give the same empty string as no key, which also keeps toupper within
    // its valid range.
    if (key <= 0 || key > 255) return "";
    return std::string(1, static_cast<char>(std::toupper(key)));
}

}  // namespace

std::string ShowSnapshot(GalunderState& s, KernelKind kind, long n, bool singleStep) {
    const TimeResponseState& st = s.tr();
    pc::Locate(25, 1);
    pc::Color(0, 3);
    pc::PrintItem(st.StopHint);
    PaintAttribute(25, 1, 25, 80, 48);
    // These two spans must be painted after the whole row, which would otherwise overwrite their
    // highlight.
    PaintAttribute(25, 9, 25, 11, 59);
    PaintAttribute(25, 42, 25, 43, 59);
    pc::Locate(20, 1);
    pc::Color(11, 1);
    pc::PrintItem(std::string(26, ' ') + "Time sample index = ");
    pc::Color(15, 4);
    pc::PrintItem(CountText(n));
    pc::Color(15, 1);

    // The closing parenthesis matches the one opened in the fixed-point titles below.
    const std::string scaling = "Scaling = " + st.ScalingOption + ")";
    const bool fixed = kind == KernelKind::kFixedCanonic || kind == KernelKind::kFixedMerged ||
                       kind == KernelKind::kFixedFir;
    if (kind == KernelKind::kFloatFir || kind == KernelKind::kFixedFir) {
        if (fixed) {
            Heading("SNAPSHOT DISPLAY -- FIXED-POINT -- FIR FILTER", 29, "  INPUT        OUTPUT", 21, 0);
            PrintCell(st, 5, 1, {29, st.FirDelay(0), 0}, true);
            PrintCell(st, 5, 1, {42, st.FirOutput, 2}, true);
            if (st.OverflowFlag[1](1) != 0) {
                pc::Color(12, 4);
                PrintCentered("Accumulator overflowed/saturated during computation of this output sample", 12);
                pc::Color(15, 1);
            } else {
                // Removes the message that an earlier sample may have left in this row.
                ClearWindow(12, 1, 12, 80, 31);
            }
        } else {
            Heading("SNAPSHOT DISPLAY -- FLOATING POINT -- FIR FILTER", 28, "   INPUT          OUTPUT", 24, 0);
            pc::Locate(5, 28);
            pc::PrintItem(FloatText(st.InputSample) + FloatText(st.FirOutput));
        }
    } else {
        const bool merged = kind == KernelKind::kFloatMerged || kind == KernelKind::kFixedMerged;
        const bool bd = st.ScalingOption == "FACT2BD";
        int numberCol = 15;
        switch (kind) {
            case KernelKind::kFloatCanonic:
                Heading("SNAPSHOT DISPLAY -- FLOATING POINT (Canonic Form)", 15,
                        "Sect#      INPUT           WN           OUTPUT", 49, 0);
                break;
            case KernelKind::kFloatMerged:
                numberCol = 22;
                Heading("SNAPSHOT DISPLAY -- FLOATING POINT (Merged-Biquad Form)", 22,
                        "Sect#     INPUT          OUTPUT", 34, 0);
                break;
            case KernelKind::kFixedCanonic:
                numberCol = 1;
                Heading("SNAPSHOT DISPLAY -- FIXED-POINT (Canonic Form, " + scaling, 1,
                        "Sect#    INPUT       WN       OUTPUT  \xb3    T1        T2        T4        T5", 38, 39);
                break;
            default:
                numberCol = bd ? 1 : 5;
                Heading("SNAPSHOT DISPLAY -- FIXED-POINT (Merged-Biquad Form, " + scaling, numberCol,
                        bd ? "Sect#    INPUT     OUTPUT  \xb3    T1        T2        T3        T4        T5"
                           : "Sect#    INPUT     OUTPUT  \xb3    T1         T2         T3         T4",
                        27, bd ? 49 : 42);
                break;
        }
        int row = 5;
        for (int k = 1; k <= st.SectionCount; ++k) {
            // Second-order sections come first: with SectionCount 3 and SecondOrderCount 2, only
            // section 3 is first-order.
            const bool firstOrder = k > st.SecondOrderCount;
            pc::Locate(row, numberCol);
            pc::PrintItem(pc::UsingText("####", {k}));
            // Sections are chained: the output of section k - 1 is the input of section k, and
            // element 0 feeds the first section. SectionSignal is therefore read from 0 to
            // SectionCount.
            const float in = st.SectionSignal(k - 1);
            const float out = st.SectionSignal(k);
            auto term = [&](int i) { return st.PartialTerm[static_cast<std::size_t>(i)](k); };
            std::vector<Cell> cells;
            switch (kind) {
                case KernelKind::kFloatCanonic:
                    pc::PrintItem(FloatText(in) + FloatText(st.WN(k)) + FloatText(out));
                    break;
                case KernelKind::kFloatMerged:
                    pc::PrintItem(FloatText(in) + FloatText(out));
                    break;
                case KernelKind::kFixedCanonic:
                    // Flag 3 belongs to WN here, which is why the terms skip from 2 to 4; the
                    // output uses flag 6. First-order sections leave out terms 2 and 5.
                    cells = {{8, in, 0}, {19, st.WN(k), 3}, {30, out, 6}, {40, term(1), 1}};
                    if (!firstOrder) cells.push_back({51, term(2), 2});
                    cells.push_back({61, term(4), 4});
                    if (!firstOrder) cells.push_back({71, term(5), 5});
                    break;
                default:
                    // In the merged form the output's flag follows that of the last term: 3 after
                    // two terms, 5 after four, 6 after five. Changing the number of terms shifts
                    // it.
                    if (firstOrder) {
                        cells = {{bd ? 8 : 12, in, 0}, {19, out, 3}, {30, term(1), 1}, {40, term(2), 2}};
                    } else if (bd) {
                        cells = {{8, in, 0},       {19, out, 6},      {30, term(1), 1},
                                 {40, term(2), 2}, {50, term(3), 3}, {60, term(4), 4}, {70, term(5), 5}};
                    } else {
                        cells = {{12, in, 0}, {23, out, 5}, {34, term(1), 1}, {45, term(2), 2}, {56, term(3), 3},
                                 {67, term(4), 4}};
                    }
                    break;
            }
            // The list stays empty for the floating-point kinds, whose row is already printed.
            for (const Cell& c : cells) PrintCell(st, row, k, c, true);
            if (fixed) {
                // The bar continues the cross of the heading's rule: 1 + 38 = 39 for the canonic
                // form, 1 + 27 = 28 with FACT2BD, 5 + 27 = 32 for second-order rows otherwise.
                pc::Locate(row, merged ? (bd || firstOrder ? 28 : 32) : 39);
                pc::PrintItem("\xb3");
            }
            ++row;
            // Rows 5 to 19 hold 15 sections, and row 20 carries the sample index. With 20 sections
            // the page is cleared after section 15; with exactly 15 it stays, as nothing follows.
            if (k % 15 == 0 && k != st.SectionCount) {
                if (singleStep) {
                    ClearWindow(22, 1, 22, 80, 27);
                    pc::Color(27, 0);
                    PrintCentered("...more...strike a key when ready...", 22);
                    // Any key turns the page; its value is not used.
                    pc::WaitKey();
                    ClearWindow(22, 1, 22, 80, 31);
                    pc::Color(15, 1);
                }
                ClearWindow(5, 1, 19, 80, 31);
                row = 5;
            }
        }
    }
    // Polls without waiting, so a free-running computation is not held up.
    if (!singleStep) return Upper(pc::PollKey());
    pc::Locate(22, 14);
    pc::Color(14, 5);
    pc::PrintItem(" Single-Step Mode ... press SPACE bar to continue ");
    pc::Color(15, 1);
    // Keys other than Esc, P and the space bar are ignored and the wait goes on.
    for (;;) {
        const int key = pc::WaitKey();
        if (key == pc::kKeyEsc) return std::string(1, '\x1b');
        if (key == 'p' || key == 'P') return "P";
        if (key == ' ') return "";
    }
}

}  // namespace velkor::galunder
