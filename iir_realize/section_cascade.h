// The cascade of digital sections that the realization program works on:
// section coefficients (fixed once made), the order of the sections in the
// cascade, and the gain used at each position.
//
// A second-order section is A (1 + D z^-1 + E z^-2) / (1 + B z^-1 + C z^-2);
// a first-order section is A (1 + E z^-1) / (1 + C z^-1), with B = D = 1 unused.
// Every array is indexed from 1; index 0 is not used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "suite/status.h"

namespace velkor {

struct SectionCascade {
    int BiquadCount = 0;         // second-order sections
    bool HasFirstOrder = false;  // a first-order section follows as section BiquadCount + 1
    int TotalSections = 0;
    bool AllPole = false;                    // every zero at z = 1 or z = -1
    std::vector<float> A, D, E, B, C;        // by section number
    std::vector<int16_t> DesiredPosition;    // section i stands at position DesiredPosition[i]
    std::vector<int16_t> SectionAtPosition;  // inverse of DesiredPosition
    std::vector<float> PositionGain;         // gain used at position p
    std::vector<float> PeakAngle;            // angle (0..pi) of the peak transmission up to p
};

}  // namespace velkor
