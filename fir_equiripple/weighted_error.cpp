#include "fir_equiripple/weighted_error.h"

#include <cmath>
#include <numbers>

#include "fir_equiripple/equiripple_sizes.h"

namespace velkor {
namespace {

// The grid of an even length holds D / cos(pi f) and W cos(pi f): undone
// here. At f = 1/2 the response of an even symmetric filter is 0 by
// construction and the point carries no information: false.
bool FilterPoint(bool odd, double f, double& desired, double& weight) {
    if (odd) return true;
    const double c = std::cos(std::numbers::pi * f);
    if (!(c > 0.0)) return false;
    desired *= c;
    weight /= c;
    return true;
}

// The grid maxima of the taps' error: the weighted one, and with plain the
// plain one too (left 0 without it).
template <bool plain>
TapErrors Measure(const EquirippleExtension& ext, int firLength, int gridPoints) {
    const int m = CosineTermCount(firLength);
    const bool odd = firLength % 2 != 0;
    const float* h = ext.HalfImpulseResponse.data();
    double worst = 0.0;
    double worstPlain = 0.0;
    for (int i = 1; i <= gridPoints; ++i) {
        const double f = static_cast<double>(ext.GridFrequency(i));
        const double theta = 2.0 * std::numbers::pi * f;
        const double twoCos = 2.0 * std::cos(theta);
        // Tap j (1-based, outermost first) sits at distance M - j from the
        // centre (odd) or M - j + 1/2 (even); walk from the centre outward so
        // one recurrence c(k+1) = 2 cos(theta) c(k) - c(k-1) serves all taps.
        double response = 0.0;
        double prev, cur;
        if (odd) {
            response = static_cast<double>(h[m]);
            prev = 1.0;               // cos(0)
            cur = std::cos(theta);    // cos(theta)
            for (int j = m - 1; j >= 1; --j) {
                response += 2.0 * static_cast<double>(h[j]) * cur;
                const double next = twoCos * cur - prev;
                prev = cur;
                cur = next;
            }
        } else {
            prev = std::cos(-0.5 * theta);  // cos(-theta/2)
            cur = std::cos(0.5 * theta);    // cos(theta/2)
            for (int j = m; j >= 1; --j) {
                response += 2.0 * static_cast<double>(h[j]) * cur;
                const double next = twoCos * cur - prev;
                prev = cur;
                cur = next;
            }
        }
        double desired = static_cast<double>(ext.GridDesired(i));
        double weight = static_cast<double>(ext.GridWeight(i));
        if (!FilterPoint(odd, f, desired, weight)) continue;
        const double e = std::fabs(weight * (response - desired));
        if (e > worst) worst = e;
        if constexpr (plain) {
            const double p = std::fabs(response - desired);
            if (p > worstPlain) worstPlain = p;
        }
    }
    return {worst, worstPlain};
}

}  // namespace

double MeasureWeightedError(const EquirippleExtension& ext, int firLength, int gridPoints) {
    return Measure<false>(ext, firLength, gridPoints).weighted;
}

TapErrors MeasureTapErrors(const EquirippleExtension& ext, int firLength, int gridPoints) {
    return Measure<true>(ext, firLength, gridPoints);
}

TapErrors ZeroTapsErrors(const EquirippleExtension& ext, int firLength, int gridPoints) {
    const bool odd = firLength % 2 != 0;
    TapErrors worst;
    for (int i = 1; i <= gridPoints; ++i) {
        double desired = static_cast<double>(ext.GridDesired(i));
        double weight = static_cast<double>(ext.GridWeight(i));
        if (!FilterPoint(odd, static_cast<double>(ext.GridFrequency(i)), desired, weight))
            continue;
        const double e = std::fabs(weight * desired);
        if (e > worst.weighted) worst.weighted = e;
        if (std::fabs(desired) > worst.plain) worst.plain = std::fabs(desired);
    }
    return worst;
}

}  // namespace velkor
