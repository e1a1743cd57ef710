// What the prototype screen reports, without a screen: the section counts
// of the digital filter, the attenuation the prototype reaches at its band
// edges, and the lines of the pole and zero table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "suite/prototype_extension.h"

namespace velkor::pravok {

struct SectionCounts {
    int secondOrder = 0;
    int firstOrder = 0;
};
SectionCounts SectionsOf(const PrototypeExtension& p);

// Attenuation (dB) of the prototype in the block at the frequency w, from
// its poles, zeros, real pole and gain at s = 0.
double PrototypeAttenuation(const PrototypeExtension& p, double w);

// The prototype's passband edge: 1 (Butterworth, Chebyshev 1), k (Chebyshev
// 2), sqrt(k) (elliptic); its stopband edge is that divided by k.
struct EdgeCheck {
    double passEdge = 0, stopEdge = 0;
    double passAttenuation = 0, stopAttenuation = 0;
    bool met = true;  // neither misses its limit by more than 0.01 dB
};
EdgeCheck CheckEdges(const PrototypeExtension& p, double selectivity, float amax, float amin);

// One line per pole pair: its number, sigma +- j omega and, for the
// approximations with zeros, the zero pair +- j Omega.
std::vector<std::string> PoleZeroLines(const PrototypeExtension& p);

}  // namespace velkor::pravok
