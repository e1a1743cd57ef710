#include "spectrum/morbelk/startup.h"

#include "lib/plot_display.h"
#include "spectrum/morbelk/handover_io.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"
#include "suite/codes.h"

namespace velkor::morbelk {

void CheckDisplayAdapter(MorbelkState& s) {
    s.spectrum.GraphicsClass = kFalse;
    switch (PlotDisplayFor(VideoDetect())) {
        case PlotDisplay::Refused:
            ShowMessage(s, kUnsupportedAdapterText, 21);
            ReturnToShell(s);
        case PlotDisplay::Cga:
            s.spectrum.GraphicsClass = kFalse;
            break;
        case PlotDisplay::Ega:
            s.spectrum.GraphicsClass = kTrue;
            break;
        case PlotDisplay::EgaUnidentified:
            ShowMessage(s, kUnidentifiedAdapterText, 21);
            s.spectrum.GraphicsClass = kTrue;
            break;
    }
}

void SetTitles(MorbelkState& s) { s.spectrum.SourceText = SourceTextFor(s.dataFileName); }

}  // namespace velkor::morbelk
