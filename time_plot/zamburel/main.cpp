// ZAMBUREL, the time-sample plotter: one sequence of samples from a filter
// data file or an excitation file, plotted on chosen axes and printed, then
// back to the shell.
#include "lib/lowlevel.h"
#include "lib/plot_display.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "suite/codes.h"
#include "time_plot/zamburel/handover_io.h"
#include "time_plot/zamburel/plotting.h"
#include "time_plot/zamburel/reading.h"
#include "time_plot/zamburel/screens.h"

// Settles the graphics adapter, then loops: MainPass chooses and reads samples, PlotLoop plots
// them, and a question decides on another pass. One state object lives through the loop, so
// earlier answers come back as preselections. ReturnToShell and ErrorExit do not come back, which
// is why their cases need no break.
int main() {
    using namespace velkor;
    using namespace velkor::zamburel;
    ZamburelState s;
    StartSuiteProgram(kZamburel, s.block);
    switch (PlotDisplayFor(VideoDetect())) {
        case PlotDisplay::Refused:
            ShowMessage(s, kUnsupportedAdapterText, 21);
            ReturnToShell(s);
        case PlotDisplay::Cga:
            s.egaGraphics = false;
            break;
        case PlotDisplay::Ega:
            s.egaGraphics = true;
            break;
        case PlotDisplay::EgaUnidentified:
            ShowMessage(s, kUnidentifiedAdapterText, 21);
            s.egaGraphics = true;
            break;
    }
    for (;;) {
        switch (MainPass(s)) {
            case PassOutcome::Again:
                continue;
            case PassOutcome::NormalExit:
                ReturnToShell(s);
            case PassOutcome::ErrorExit:
                ErrorExit(s);
            case PassOutcome::Read:
                break;
        }
        PlotLoop(s);
        pc::SetScreenMode(pc::GraphicsMode::Text);
        ShowPassHeading(s, false);
        // NO (2) and Esc (0) both end the program; YES starts a pass that loads the file again.
        if (YesNo(s, " Plot more from this file ? ", 10, 24, true) != 1) ReturnToShell(s);
    }
}
