// JUSKELAN's screens: the result screen, the stored message, the menu and
// the listing.
#pragma once

#include "fir_equiripple/juskelan/state.h"

namespace velkor::juskelan {

// The whole run; leaves only by a chain or the end of the suite.
[[noreturn]] void ResultsMain(JuskelanState& s);

}  // namespace velkor::juskelan
