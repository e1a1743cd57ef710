#include "freq_response/weskarin/screen_parts.h"

#include "lib/dialogs.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::weskarin {

void PutAt(int row, int col, std::string_view text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

void PutColoured(std::string_view text, int fg, int bg) {
    pc::Color(fg, bg);
    pc::PrintItem(text);
}

int Choose(WeskarinState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           BoxOptions options) {
    pc::Locate(row, col);
    return ChoiceBox(items, s.save,
                     {.centre = true,
                      .skipBlanks = options.skipBlanks,
                      .allowEsc = options.allowEsc,
                      .close = options.close,
                      .background = 4,
                      .choice = opensOn});
}

void ShowMessage(WeskarinState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row});
}

void ShowComputing() {
    pc::Locate(25, 1);
    PutColoured("...computing...", 30, 4);
    pc::Color(15, 1);
}

std::string IntPrintForm(int value) { return pc::PrintForm(static_cast<float>(value)); }

std::string WordlengthText(int16_t wordlength) {
    if (wordlength == 24) return " floating point";
    return IntPrintForm(wordlength) + " bits plus sign";
}

}  // namespace velkor::weskarin
