// GALUNDER, the time-response program: a filter's impulse, step, sine or
// forced response computed in floating or fixed point, shown, printed and
// saved, then back to the shell.
#include "shell/program.h"
#include "suite/codes.h"
#include "time_response/galunder/program_flow.h"
#include "time_response/galunder/state.h"

int main() {
    using namespace velkor::galunder;
    static GalunderState s;  // the block holds a 16384-sample buffer: not on the stack
    velkor::StartSuiteProgram(velkor::kGalunder, s.block);
    StartProgram(s);
    MainMenuLoop(s);
}
