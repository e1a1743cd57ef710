// The specification and coefficient listing, on the screen or the printer,
// and the pole/zero displays of the cascade.
#pragma once

#include <string>
#include <vector>

#include "iir_realize/holvanik/state.h"
#include "plot/pole_zero_display.h"

namespace velkor::holvanik {

// The listing's lines up to the first coefficient line (screen-free): title
// with the date at column 69, file line with the time, sampling frequency,
// band edges, attenuations and the heading of the coefficient table.
std::vector<std::string> SpecListingHead(const HolvanikState& s, const std::string& date,
                                         const std::string& time);
// The coefficient line of position p.
std::string CoefficientLine(const SectionCascade& c, int p);
// The first-order block, ending with the line of its two values.
std::vector<std::string> FirstOrderBlock(const HolvanikState& s);

// Writes the listing to s.channel, opened on "SCRN:" (screen) or "LPT1:",
// and closes it. False when the printer took not every byte.
bool ListSpecsAndCoefficients(HolvanikState& s, bool screen);

// The cascade in position order, as the pole/zero displays walk it.
PoleZeroSections CascadeSections(const HolvanikState& s);
// The title line of the file stored in this run, "" when none.
std::string StoredFileLine(const HolvanikState& s);

}  // namespace velkor::holvanik
