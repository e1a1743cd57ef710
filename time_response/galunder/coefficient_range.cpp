/*
 * Finds the largest working coefficient after division by PlacementFactor and turns it into a
 * verdict on whether scaling is needed, optional or of no use.
 */
#include "time_response/galunder/coefficient_range.h"

#include <algorithm>
#include <cmath>

namespace velkor::galunder {

CoefficientRange CheckCoefficientRange(const TimeResponseState& st) {
    CoefficientRange r;
    float m = 0;
    for (int k = 1; k <= st.SectionCount; ++k) {
        if (st.AForm == 1) {
            m = std::max(m, std::fabs(st.WorkA1(k)));
            if (std::fabs(st.WorkA1(k)) / st.PlacementFactor > 1) r.a1TooLarge = true;
        }
        m = std::max({m, std::fabs(st.WorkA2(k)), std::fabs(st.WorkA2D(k)), std::fabs(st.WorkA2E(k)),
                      std::fabs(st.WorkC(k))});
        if (k <= st.SecondOrderCount) m = std::max(m, std::fabs(st.WorkB(k)));
    }
    r.maximum = m / st.PlacementFactor;
    return r;
}

float FirCoefficientMaximum(const TimeResponseState& st) {
    float h = 0;
    for (int n = 0; n < st.FirTapCount; ++n) h = std::max(h, std::fabs(st.FirCoefficient(n)));
    return h / st.PlacementFactor;
}

// The order of the tests matters: an A1 of 1.5 is refused at once, although its maximum would
// otherwise ask for scaling. Both limits belong to the middle range, so a maximum of exactly 1 or
// exactly 2 gives kScalingRequired, or kScalingImpossible when cannotScale holds.
RangeVerdict JudgeCoefficientRange(const TimeResponseState& st, const CoefficientRange& r) {
    if (r.a1TooLarge) return RangeVerdict::kA1TooLarge;
    if (r.maximum > 2) return RangeVerdict::kAboveTwo;
    const bool cannotScale = st.PlacementFactor > 1 || st.SecondOrderCount == 0;
    if (r.maximum < 1) return cannotScale ? RangeVerdict::kNoScaling : RangeVerdict::kScalingOptional;
    return cannotScale ? RangeVerdict::kScalingImpossible : RangeVerdict::kScalingRequired;
}

}  // namespace velkor::galunder
