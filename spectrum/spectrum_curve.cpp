/*
 * Finds where a curve starts, folds phases and limits magnitudes for the plot.
 */
#include "spectrum/spectrum_curve.h"

#include <algorithm>
#include <cmath>

namespace velkor {

int CurveFirstIndex(double x0, double fl, double df, int n) {
    if (!(df > 0) || n < 0) return 0;
    // Clamped before the conversion to int, which a far-off edge could overflow.
    const double q = std::clamp((x0 - fl) / df, 0.0, static_cast<double>(n));
    int k = static_cast<int>(std::floor(q));
    while (k >= 1 && fl + k * df > x0) --k;
    return k;
}

// Odd multiples of 180 need one more half turn: 270 gives q = 1 and ends at -90.
float FoldPhase(float p) {
    const float q = std::trunc(p / 180.0f);
    if (std::fmod(q, 2.0f) == 0.0f) return p - 180.0f * q;
    return p - 180.0f * q - 180.0f * (q > 0 ? 1.0f : -1.0f);
}

CurveClip MagnitudeClip(double bottom, double top) {
    constexpr float k = 1.1f;
    CurveClip c;
    // Multiplying or dividing by sign moves each end outwards: 10 to 50 becomes about 9.09 to 55.
    c.lo = bottom <= 0 ? bottom * k : bottom / k;
    c.hi = top > 0 ? top * k : top / k;
    return c;
}

}  // namespace velkor
