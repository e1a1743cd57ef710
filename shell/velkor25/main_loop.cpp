/*
 * Runs the menu shell: shows the menu, looks up the code of the chosen item and carries out its
 * action. Items that start a program pass through up to three steps, the action box, the file
 * selection and the chain, and any of them can send the user back to the menu. The column and row
 * last used live in ShellState, so the menu reopens where it was left.
 */
#include "shell/velkor25/main_loop.h"

#include "lib/dialogs.h"
#include "platform/dos_errors.h"
#include "platform/machine.h"
#include "platform/runtime_file.h"
#include "platform/screen.h"
#include "shell/velkor25/action_box.h"
#include "shell/velkor25/file_selection.h"
#include "shell/velkor25/handover_io.h"
#include "shell/velkor25/help_viewer.h"
#include "shell/velkor25/menu.h"
#include "shell/velkor25/menu_tables.h"
#include "shell/velkor25/setup.h"
#include "shell/velkor25/shell_files.h"

namespace velkor::velkor25 {
namespace {

// The result also reaches ChainToMenuItem, which sets a design code just for items that take no
// file.
bool TakesFile(const std::string& code) {
    for (const char* c : {"FCP", "IR", "TR", "RC", "PT", "FSE", "FSP", "EX", "MOD"})
        if (code == c) return true;
    return false;
}

// An unreadable file is reported as a DOS error, a malformed one by name with the parser's
// message.
void ShowHelp(ShellState& s, const std::string& code) {
    const std::string name = HelpFileOf(code);
    std::string bytes, message;
    HelpText help;
    if (!ReadShellFile(name, bytes)) {
        s.dos.lastError = pc::kErrFileNotFound;
        ReportDosError(s.dos);
        return;
    }
    if (!ParseHelpFile(bytes, help, message)) {
        MessageBox(" **ERROR.. " + name + ": " + message + ".. ", s.save,
                   {.row = 20, .form = MessageBoxForm::Shell});
        return;
    }
    TextFileViewer(help, s.save);
}

}  // namespace

// Codes not listed here get the general fallback, HELPG.TXT.
const char* HelpFileOf(const std::string& code) {
    if (code == "HD") return "HELPD.TXT";
    if (code == "HC") return "HELPC.TXT";
    if (code == "HF") return "HELPF.TXT";
    if (code == "HT") return "HELPT.TXT";
    if (code == "HS") return "HELPS.TXT";
    return "HELPG.TXT";
}

void MainLoop(ShellState& s) {
    for (;;) {
        DrawStatusLine();
        int column = s.lastMenuColumn == 0 ? 1 : s.lastMenuColumn;  // the column used last
        int row = s.lastMenuRow;
        MainMenu(column, row, s.save);
        s.lastMenuColumn = column;
        s.lastMenuRow = row;
        // Row 0 means the menu was left with Esc, which counts as choosing exit.
        const std::string code =
            row == 0 ? "X" : Tables().code[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        // Tested first, so column 6 items go to ConfigAction whatever their code. The row test
        // lets Esc in that column still reach ConfirmExit.
        if (column == 6 && row != 0) {
            ConfigAction(s, code);
        } else if (code == "X") {
            ConfirmExit(s);
        } else if (code[0] == 'H') {
            ShowHelp(s, code);
        } else {
            bool chain = true;
            if (code == "EX") {
                const int action = SelectAction(s);
                // Returning makes main run DisplayStart again before the menu comes back.
                if (action == kActionShelled) return;
                chain = action == kActionChain;
            }
            const bool takesFile = TakesFile(code);
            if (chain && takesFile) chain = SelectDataFile(s, code);
            if (chain) ChainToMenuItem(s, code, takesFile, row, column);
        }
        ClearWindow(18, 1, 24, 80, 31);
        // CheckChosenFile tests this field, so an error left from one item must not carry over to
        // the next.
        s.dos.rememberedError = 0;
    }
}

}  // namespace velkor::velkor25
