/*
 * Small helpers through which the menu items place text, open boxes and fields, and save files.
 * They fix the program's colours and box style in one place and hand the shared save area to the
 * library's boxes. Before saving, an item can have a file name checked here; the write itself
 * reports its own failure.
 */
#include "spectrum/morbelk/screen_parts.h"

#include "lib/file_name_check.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "platform/runtime_file.h"
#include "platform/screen.h"
#include <cctype>
#include "shell/datafiles.h"
#include "shell/doshelpers.h"
#include "spectrum/program_texts.h"

namespace velkor::morbelk {

void PutAt(int row, int col, std::string_view text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

void PutColoured(int row, int col, std::string_view text, int fg, int bg) {
    pc::Color(fg, bg);
    PutAt(row, col, text);
    // Puts back the program's normal colours, so callers need not restore them.
    pc::Color(15, 1);
}

// Entry 0 is the heading, so the result counts from 1; callers take 0 as Esc.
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

// Returns 1 for NO and 2 for YES, or 0 after Esc where that is allowed.
int AskYesNo(MorbelkState& s, const std::string& title, int row, int col, int opensOn, BoxOptions options) {
    return Choose(s, {title, "NO", "YES"}, row, col, opensOn, options);
}

void ShowMessage(MorbelkState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::ShiftedLeft});
}

EditFieldResult EditAt(int row, int col, std::string_view text, int length, bool verticalKeysEnd) {
    pc::Locate(row, col);
    return EditField(text, length, {.verticalKeysEnd = verticalKeysEnd});
}

bool NewFileNameAccepted(MorbelkState& s, const std::string& fullName, const std::string& typed,
                         bool askBeforeReplacing) {
    if (ValidFileName(fullName) == 0) {
        ShowMessage(s, " " + typed + " is not a valid file name ", 20);
        return false;
    }
    if (!askBeforeReplacing) return true;
    std::string bytes;
    // The file is read only to learn whether it exists: a nonzero result counts as a free name,
    // and the bytes are not used.
    if (pc::ReadWholeFile(fullName, bytes) != 0) return true;
    std::string upper = typed;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string title = "File " + upper + " exists...replace it ?";
    // Centres the box on its title: for DATA.DAT the title has 35 characters, and 39 - 17.5 = 21.5
    // rounds to the even column 22.
    const int col = static_cast<int>(pc::RoundHalfEven(39 - static_cast<double>(title.size()) / 2));
    // Opens on NO, and only YES accepts the name, so Esc leaves the existing file alone.
    return AskYesNo(s, title, 20, col, 1) == 2;
}

bool WriteWholeFile(MorbelkState& s, const std::string& fullName, const std::string& text) {
    const Status st = CreateDataFile(fullName, text);
    if (st.ok) return true;
    // Cut to 74 characters so that the text with its two blanks fits on an 80-column row.
    ShowMessage(s, " " + st.message.substr(0, 74) + " ", 20);
    return false;
}

std::string Num(int value) { return IntPrint(value); }
std::string Num(float value) { return pc::PrintForm(value); }

}  // namespace velkor::morbelk
