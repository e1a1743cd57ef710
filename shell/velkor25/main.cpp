// VELKOR25, the menu shell: the only program a user starts.
#include "shell/program.h"
#include "shell/start_fixups.h"
#include "shell/velkor25/main_loop.h"
#include "shell/velkor25/setup.h"
#include "suite/codes.h"

int main() {
    velkor::shell::ShellState s;
    velkor::StartSuiteProgram(velkor::kVelkor25, s.block);
    for (;;) {
        velkor::shell::DisplayStart(s);
        if (velkor::NeedsSetUp(s.block)) velkor::shell::RunSetUp(s);
        velkor::shell::MainLoop(s);  // back here only after a shell-out
    }
}
