// A small program of the test suite: it reads the hand-over block, shows a
// field of it and chains back to the shell on a key.
#include <string>

#include "lib/lowlevel.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/program.h"

int main() {
    velkor::HandOver block;
    velkor::StartSuiteProgram("CHAINDEMO", block);
    velkor::ClearWindow(8, 20, 12, 60, 78);
    pc::Locate(9, 22);
    velkor::PrintAttr("CHAIN DEMO", 78);
    pc::Locate(10, 22);
    velkor::PrintAttr("LastMenuColumn = " + std::to_string(block.LastMenuColumn), 78);
    pc::Locate(11, 22);
    velkor::PrintAttr("...strike a key when ready...", 78);
    pc::WaitKey();
    velkor::ChainTo("velkor25", block);
}
