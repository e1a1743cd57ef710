// Scaling the cascade for 0 dB transmissions, and the table of the peak
// transmission up to every position.
#pragma once

#include <string>

#include "iir_realize/holvanik/state.h"
#include "iir_realize/peak_scaling.h"

namespace velkor::holvanik {

// One table line (screen-free), from column 13.
std::string PeakRowText(const PeakRow& row);

// Scales the position gains and shows the table, 15 lines a page.
void ScaleSections(HolvanikState& s);

}  // namespace velkor::holvanik
