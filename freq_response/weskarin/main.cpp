// WESKARIN, the frequency-response program: one stored design evaluated,
// plotted, listed and saved, then back to the shell.
#include "freq_response/weskarin/handover_io.h"
#include "freq_response/weskarin/menu.h"
#include "freq_response/weskarin/startup.h"
#include "shell/program.h"
#include "suite/codes.h"

int main() {
    using namespace velkor::weskarin;
    WeskarinState s;
    velkor::StartSuiteProgram(velkor::kWeskarin, s.block);
    ReadHandOver(s);
    CheckDisplayAdapter(s);
    ReadFilterFile(s);
    ResponseMenuLoop(s);
    ReturnToShell(s);
}
