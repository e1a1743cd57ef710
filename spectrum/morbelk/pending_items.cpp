// Items whose screens come in later changes: each checks its preconditions.
#include "spectrum/morbelk/menu.h"

namespace velkor::morbelk {

void InputItem(MorbelkState&) {}
void ComputeItem(MorbelkState& s) { RequireData(s); }
void PlotItem(MorbelkState& s) { RequireSpectrum(s); }
void ListItem(MorbelkState& s) { RequireSpectrum(s); }
void StoreItem(MorbelkState& s) { RequireSpectrum(s); }

}  // namespace velkor::morbelk
