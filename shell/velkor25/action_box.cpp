#include "shell/velkor25/action_box.h"

#include <array>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "platform/screen.h"
#include "platform/shell_out.h"
#include "shell/text_util.h"

namespace velkor::velkor25 {
namespace {

constexpr const char* kReturnNotice = "..type EXIT to return to VELKOR";

int Choose(ShellState& s, std::span<const std::string> items, int centre) {
    int background = 4, choice = 1;
    ChoiceBox(items, centre, 0, -1, 1, background, choice, s.save);
    return choice;
}

void ClearForShell() {
    pc::Color(15, 1);
    pc::Cls();
    pc::PrintLine(kReturnNotice);
}

}  // namespace

int SelectAction(ShellState& s) {
    static const std::array<std::string, 4> actions = {
        " SELECT ACTION ", "CHAIN to TAMBIC module -- for 'code generation'",
        "          SHELL to DOS -- and return to VELKOR", "SHELL to a DOS program -- and return to VELKOR"};
    pc::Locate(16, 14);
    const int c = Choose(s, actions, 0);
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
    std::string program;
    int len = 8, key = 0;
    EditField(len, program, -1, key);
    if (key == 27) {
        ClearWindow(18, 1, 23, 80, 31);
        return kActionCancelled;
    }
    program = Trim(program);
    const std::array<std::string, 4> files = {
        " SELECT FILE NAME TO PASS ON COMMAND LINE ",
        "(Latest design file):   " + NameOrNone(s.block.LatestDesignFile),
        "(Last referenced file): " + NameOrNone(s.block.LastReferencedFile),
        "Do not pass a file name"};
    pc::Locate(18, 17);
    const int f = Choose(s, files, -1);
    if (f == 0) return kActionCancelled;
    std::string argument;
    if (f == 1 || f == 2) {
        argument = NamePart(f == 1 ? s.block.LatestDesignFile : s.block.LastReferencedFile);
        if (argument.empty()) {
            RejectionTone();
            return kActionCancelled;
        }
    }
    // Only a plain program name is run, with the file name as its one argument.
    if (!pc::ProgramNameAllowed(program)) {
        RejectionTone();
        int k = 0;
        MessageBox(" **ERROR.. A program name has 1 to 8 letters, digits or underscores.. ", 20, k, s.save,
                   MessageBoxForm::Shell);
        ClearWindow(18, 1, 24, 80, 31);
        return kActionCancelled;
    }
    ClearForShell();
    if (pc::RunNamedProgram(program, argument, kReturnNotice) < 0) {
        int k = 0;
        MessageBox(" Bad command or file name ", 12, k, s.save, MessageBoxForm::Shell);
    }
    return kActionShelled;
}

}  // namespace velkor::velkor25
