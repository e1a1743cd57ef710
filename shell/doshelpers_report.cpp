// The message box of the error report, in the shell's form.
#include <string>

#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "shell/doshelpers.h"

namespace velkor {

void ShowDosErrorMessage(int row, const std::string& text) {
    ScreenSaveBuffer saved{};
    MessageBox(text, saved, {.row = row, .form = MessageBoxForm::Shell});
}

}  // namespace velkor
