// The printer test, the printer-not-ready dialog and the title line.
#include <algorithm>
#include <string>

#include "lib/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace velkor {

// Returns -1 for ready and 0 otherwise, also for any printer number but 1. The status is asked
// only after both test characters were accepted.
int PrinterReady(int printerNumber) {
    if (printerNumber != 1) return 0;
    // A blank and a backspace: the print head ends where it was.
    if (!pc::PrinterWrite(" ") || !pc::PrinterWrite("\b")) return 0;
    return pc::PrinterReady() ? -1 : 0;
}

// Returns 27 when the user cancels and 0 to continue. A printer found ready gives -1 in the
// ReadyMinusOne form, so that caller can tell it from a user's choice to continue; in other forms
// both are 0.
int PrinterNotReadyDialog(ScreenSaveBuffer& save, PrinterDialogForm form) {
    const bool minusOne = form == PrinterDialogForm::ReadyMinusOne;
    if (PrinterReady(1)) return minusOne ? -1 : 0;
    RejectionTone();
    pc::Locate(16, minusOne ? 23 : 22);
    const std::string items[] = {"LINE PRINTER MAY NOT BE ONLINE", "Cancel printing operation",
                                 "Continue printing"};
    const int choice = ChoiceBox(items, save, {.centre = true, .background = 3});
    return choice == 1 ? 27 : 0;
}

std::string MakeTitleLine(std::string_view fileName, TitleLineForm form) {
    const std::size_t len = fileName.size();
    // Keeps the end of a long path, where the file name is; the line is then 78 characters.
    if (len > 73) return "FILE " + std::string(fileName.substr(len - 73));
    const double width = form == TitleLineForm::Narrow ? 73 : 75;
    // A 12-character name gets 30 blanks in the narrow form (30.5 to even) and 32 otherwise (31.5
    // to even).
    const int blanks = static_cast<int>(pc::RoundHalfEven((width - static_cast<double>(len)) / 2));
    return std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') + "FILE " +
           std::string(fileName);
}

}  // namespace velkor
