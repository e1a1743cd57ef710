// Item 1 by its source; the plot comes in a later change.
#include "spectrum/morbelk/input.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/program_texts.h"

namespace velkor::morbelk {

void InputItem(MorbelkState& s) {
    if (IsKeyboardSource(s.dataFileName))
        KeyboardInput(s);
    else
        FileInput(s);
}

void PlotItem(MorbelkState& s) { RequireSpectrum(s); }

}  // namespace velkor::morbelk
