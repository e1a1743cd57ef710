// VELKOR25, the menu shell: the only program a user starts.
#include <string>

#include "lib/lowlevel.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "shell/start_fixups.h"
#include "shell/velkor25/title_screen.h"

namespace {

struct ShellState {
    velkor::HandOver block;
};

void ShowLine(int row, const std::string& text, int attr) {
    velkor::ClearWindow(row, 1, row, 80, 31);
    pc::Locate(row, static_cast<int>((80 - text.size()) / 2) + 1);
    velkor::PrintAttr(text, attr);
}

}  // namespace

int main() {
    ShellState s;
    velkor::StartSuiteProgram("VELKOR25", s.block);
    velkor::DrawTitleScreen();
    velkor::ApplyShellStartFixups(s.block);
    pc::ShowCursor(false);
    if (s.block.ActionCode == "DEMO")
        ShowLine(19, "Back from the demo program; menu column " + std::to_string(s.block.LastMenuColumn), 31);
    // Until the main menu is in place: a digit chains to the demo program
    // with that menu column, M to a program that is not installed, Esc ends.
    ShowLine(21, "Strike 1-6 for the demo program, M for a missing program...Esc to exit", 30);
    for (;;) {
        const int key = pc::WaitKey();
        if (key == pc::kKeyEsc) break;
        if (key >= '1' && key <= '6') {
            s.block.LastMenuColumn = static_cast<int16_t>(key - '0');
            s.block.ActionCode = "DEMO";
            velkor::ChainTo("chaindemo", s.block);
        }
        if (key == 'm' || key == 'M') {
            s.block.ActionCode = "";
            velkor::ChainTo("tambic", s.block);
        }
    }
    pc::Color(7, 0);
    pc::Cls();
    pc::EndProgram(0);
}
