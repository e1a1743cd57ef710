// KESTAVIN, the quantizer: one stored design rounded to a fixed-point
// wordlength, listed, shown as poles and zeros and stored as a block.
#include "quantize/kestavin/main_loop.h"
#include "quantize/kestavin/state.h"
#include "shell/program.h"
#include "suite/codes.h"

int main() {
    velkor::kestavin::KestavinState s;
    velkor::StartSuiteProgram(velkor::kKestavin, s.block);
    velkor::kestavin::StartUp(s);
    velkor::kestavin::MainLoop(s);
}
