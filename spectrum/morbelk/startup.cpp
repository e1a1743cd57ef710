/*
 * Turns the outcome of the shared adapter check into the graphics class kept in the spectrum
 * state, where only CGA gives kFalse, and fills the source text shown for the data file.
 */
#include "spectrum/morbelk/startup.h"

#include "lib/plot_display.h"
#include "spectrum/morbelk/handover_io.h"
#include "spectrum/program_texts.h"
#include "suite/codes.h"

namespace velkor::morbelk {

void CheckDisplayAdapter(MorbelkState& s) {
    const PlotDisplay d = velkor::CheckDisplayAdapter(s.save, MessageBoxForm::ShiftedLeft);
    if (d == PlotDisplay::Refused) ReturnToShell(s);
    s.spectrum.GraphicsClass = d == PlotDisplay::Cga ? kFalse : kTrue;
}

void SetTitles(MorbelkState& s) { s.spectrum.SourceText = SourceTextFor(s.dataFileName); }

}  // namespace velkor::morbelk
