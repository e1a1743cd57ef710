// VELKOR25, the menu shell: the only program a user starts.
#include "shell/velkor25/handover_io.h"
#include "shell/velkor25/main_loop.h"
#include "shell/velkor25/setup.h"
#include "shell/velkor25/state.h"

int main() {
    using namespace velkor::velkor25;
    ShellState s;
    ReadHandOver(s);
    for (;;) {
        DisplayStart(s);
        if (FreshStart(s)) RunSetUp(s);
        MainLoop(s);  // back here only after a shell-out
    }
}
