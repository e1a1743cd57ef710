// The prototype screen: the digital order and its sections, the prototype's
// poles and zeros, its constants and the attenuation it reaches at the
// band edges.
#pragma once

#include <string>
#include <vector>

#include "companions/pravok/state.h"

namespace velkor::pravok {

// Every line the screen lists under its headings, in order.
std::vector<std::string> PrototypeLines(const PravokState& s);
// Lists them 15 rows a page; true when the user goes on to the realization
// (Enter), false to go back to the order (Esc).
bool PrototypeScreen(PravokState& s);

}  // namespace velkor::pravok
