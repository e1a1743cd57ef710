#include "spectrum/morbelk/screen_parts.h"

#include "platform/screen.h"

namespace velkor::morbelk {

void PutAt(int row, int col, std::string_view text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

int Choose(MorbelkState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           BoxOptions options) {
    pc::Locate(row, col);
    return ChoiceBox(items, s.save,
                     {.centre = true,
                      .allowEsc = options.allowEsc,
                      .close = options.close,
                      .background = 4,
                      .choice = opensOn});
}

void ShowMessage(MorbelkState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::ShiftedLeft});
}

}  // namespace velkor::morbelk
