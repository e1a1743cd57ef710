// The boxed main menu and the items it runs.
#pragma once

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

// Runs the menu until the user leaves it with Esc.
void SpectrumMenuLoop(MorbelkState& s);

// The items; each returns to the menu.
void InputItem(MorbelkState& s);     // 1
void ComputeItem(MorbelkState& s);   // 2
void PlotItem(MorbelkState& s);      // 3
void ListItem(MorbelkState& s);      // 4
void StoreItem(MorbelkState& s);     // 5
void StatusReport(MorbelkState& s);  // 6

// The refusals of items 2 to 5 without their preconditions (on row 10):
// false after the message.
bool RequireData(MorbelkState& s);
bool RequireSpectrum(MorbelkState& s);

}  // namespace velkor::morbelk
