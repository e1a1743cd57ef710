// The range check of the fixed-point set-up: what the working coefficients
// need before they go onto the grid.
#pragma once

#include "suite/private_state.h"

namespace velkor::galunder {

struct CoefficientRange {
    bool a1TooLarge = false;  // an |A1| of the first form exceeds 1 after placement
    float maximum = 0;        // the largest magnitude after placement
};

// IIR: A1 (first form), A2, A2D, A2E and C of every section and B of every
// second-order section (the first-order section's B is a placeholder no
// kernel uses), divided by PlacementFactor.
CoefficientRange CheckCoefficientRange(const TimeResponseState& st);

// FIR: the largest |h(n)| divided by PlacementFactor.
float FirCoefficientMaximum(const TimeResponseState& st);

// What the IIR check asks of the user.
enum class RangeVerdict {
    kA1TooLarge,        // refused: choose the second form or a longer word
    kAboveTwo,          // refused: some coefficient above 2
    kScalingOptional,   // all below 1: scaling may be chosen
    kNoScaling,         // nothing to scale (lower placement, no second-order section)
    kScalingRequired,   // 1 to 2: one of the scalings must be applied
    kScalingImpossible  // 1 to 2 but scaling cannot help: refused
};
RangeVerdict JudgeCoefficientRange(const TimeResponseState& st, const CoefficientRange& r);

}  // namespace velkor::galunder
