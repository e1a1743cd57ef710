// The message box of the error report, in the shell's form: the text and the
// key prompt padded to one width, left column round(40 - w / 2), yellow on
// red, the screen put back after the key.
#include <string>

#include "lib/lowlevel.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "shell/doshelpers.h"

namespace velkor {

void ShowDosErrorMessage(int row, const std::string& text) {
    std::string message = text.substr(0, 78);
    std::string prompt = "...strike a key when ready...";
    const std::size_t w = std::max(message.size(), prompt.size());
    message.resize(w, ' ');
    prompt.resize(w, ' ');
    const int col = static_cast<int>(pc::RoundHalfEven(40.0 - static_cast<double>(w) / 2.0));
    const int right = col + static_cast<int>(w) - 1;
    ScreenSaveBuffer saved{};
    SaveRegion(row, col, row + 1, right, saved);
    ClearWindow(row, col, row + 1, right, 78);
    pc::Locate(row, col);
    PrintAttr(message, pc::MakeAttr(14, 4));
    pc::Locate(row + 1, col);
    PrintAttr(prompt, pc::MakeAttr(27 & 15, 4) | 0x80);
    pc::FlushKeys();
    pc::WaitKey();
    pc::Color(15, 1);
    RestoreRegion(row, col, row + 1, right, saved);
}

}  // namespace velkor
