/*
 * Shows the shell's action menu and carries out the choice: it reports a chain request to the
 * caller, opens a command interpreter, or asks for a program and an optional file name and runs
 * that program. The chaining itself is left to the caller, who learns of it from the return code.
 * Cancelled paths return before ClearForShell, so the screen is wiped only when something is about
 * to run.
 */
#include "shell/velkor25/action_box.h"

#include <array>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "platform/screen.h"
#include "platform/shell_out.h"
#include "shell/text_util.h"

namespace velkor::velkor25 {
namespace {

// The word the started shell takes: bash refuses "EXIT".
constexpr const char* kReturnNotice = "..type exit to return to VELKOR";
constexpr const char* kKeyNotice = "..strike a key to return to VELKOR";

int Choose(ShellState& s, std::span<const std::string> items, bool centre) {
    return ChoiceBox(items, s.save, {.centre = centre, .allowEsc = true});
}

void ClearForShell() {
    pc::Color(15, 1);
    pc::Cls();
    pc::PrintLine(kReturnNotice);
}

}  // namespace

int SelectAction(ShellState& s) {
    // The first element is the heading, so the choices below count from 1.
    static const std::array<std::string, 4> actions = {
        " SELECT ACTION ", "CHAIN to TAMBIC module -- for 'code generation'",
        "          SHELL to DOS -- and return to VELKOR", "SHELL to a DOS program -- and return to VELKOR"};
    pc::Locate(16, 14);
    const int c = Choose(s, actions, false);
    if (c == 1) return kActionChain;
    if (c == 2) {
        ClearForShell();
        pc::RunCommandInterpreter(kReturnNotice);
        return kActionShelled;
    }
    if (c != 3) return kActionCancelled;

    pc::Locate(18, 1);
    pc::PrintLine(">> DOS commands are acceptable.");
    pc::PrintLine("   File/program must have .EXE, .COM, or .BAT extension");
    pc::PrintItem("....(do not include the extension)....file/program name ? ");
    const EditFieldResult typed = EditField("", 8);
    if (typed.key == 27) {
        ClearWindow(18, 1, 23, 80, 31);
        return kActionCancelled;
    }
    const std::string program = Trim(typed.text);
    // NameOrNone supplies a placeholder for display only; the argument is taken with NamePart
    // below, so a missing name is still seen as empty.
    const std::array<std::string, 4> files = {
        " SELECT FILE NAME TO PASS ON COMMAND LINE ",
        "(Latest design file):   " + NameOrNone(s.latestDesignFile),
        "(Last referenced file): " + NameOrNone(s.lastReferencedFile),
        "Do not pass a file name"};
    pc::Locate(18, 17);
    const int f = Choose(s, files, true);
    if (f == 0) return kActionCancelled;
    // Stays empty for the third choice, which runs the program without a file name.
    std::string argument;
    if (f == 1 || f == 2) {
        argument = NamePart(f == 1 ? s.latestDesignFile : s.lastReferencedFile);
        if (argument.empty()) {
            RejectionTone();
            return kActionCancelled;
        }
    }
    // Only a plain program name is run, with the file name as its one argument.
    if (!pc::ProgramNameAllowed(program)) {
        RejectionTone();
        MessageBox(" **ERROR.. A program name has 1 to 8 letters, digits or underscores.. ", s.save,
                   {.row = 20, .form = MessageBoxForm::Shell});
        ClearWindow(18, 1, 24, 80, 31);
        return kActionCancelled;
    }
    ClearForShell();
    // In the data directory, so the file name it is passed is found there.
    if (pc::RunNamedProgram(program, argument, kReturnNotice, s.dataPath, kKeyNotice) < 0) {
        MessageBox(" Bad command or file name ", s.save, {.row = 12, .form = MessageBoxForm::Shell});
    }
    return kActionShelled;
}

}  // namespace velkor::velkor25
