/*
 * Maps an adapter code to a plotting decision and, when that is a refusal or a guess at EGA, tells
 * the user in a message box before returning it. Codes with a known page pass silently.
 */
#include "lib/plot_display.h"

namespace velkor {

PlotDisplay PlotDisplayFor(int adapterCode) {
    switch (adapterCode) {
        case 1: case 2: case 8: case 9: case 10: return PlotDisplay::Refused;
        case 3: return PlotDisplay::Cga;
        case 4: case 5: case 6: case 7: return PlotDisplay::Ega;
        // Code 11 lands here, as does 0 or any code above 11.
        default: return PlotDisplay::EgaUnidentified;
    }
}

PlotDisplay CheckDisplayAdapter(ScreenSaveBuffer& save, MessageBoxForm form) {
    const PlotDisplay d = PlotDisplayFor(VideoDetect());
    if (d == PlotDisplay::Refused) MessageBox(kUnsupportedAdapterText, save, {.row = 21, .form = form});
    if (d == PlotDisplay::EgaUnidentified) MessageBox(kUnidentifiedAdapterText, save, {.row = 21, .form = form});
    return d;
}

}  // namespace velkor
