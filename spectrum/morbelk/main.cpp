// MORBELK, the spectrum program: a block of time samples from the keyboard
// or a file, transformed, plotted, listed and stored, then back to the shell.
#include "shell/program.h"
#include "spectrum/morbelk/handover_io.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/morbelk/startup.h"
#include "suite/codes.h"

int main() {
    using namespace velkor::morbelk;
    MorbelkState s;
    velkor::StartSuiteProgram(velkor::kMorbelk, s.block);
    ReadHandOver(s);
    CheckDisplayAdapter(s);
    SetTitles(s);
    SpectrumMenuLoop(s);
    ReturnToShell(s);
}
