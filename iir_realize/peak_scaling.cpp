/*
 * Sets the gains of a section cascade so that the peak up to each position is brought to at most
 * 1, then restores the designed overall gain. Positions are taken in signal order, because each
 * peak search builds on a cached grid product of the positions before it. The search multiplies
 * the new section in, and the gain adjustment then corrects the cache to the gain finally chosen.
 * Reductions collect in a running factor that later positions use up where they have room, and an
 * iterative step returns what is left. Positions and sections are indexed from 1.
 */
#include "iir_realize/peak_scaling.h"

#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

constexpr double kGridStep = 0.00628318530717958;  // 2 pi / 1000
constexpr double kTwoPi = 6.28318530717958;
constexpr float kCeiling = 0.999999f;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Both ends are included, and an empty range gives 1.
double Product(const std::vector<float>& v, int first, int last) {
    double g = 1;
    for (int i = first; i <= last; ++i) g *= v[At(i)];
    return g;
}

}  // namespace

// With z = e^jw, a second-order section is a (z^2 + d z + e) / (z^2 + b z + c) and a first-order
// one a (z + e) / (z + c). For a = 1, d = 2, e = 1 and b = c = 0, w = 0 gives 4.
double SectionMagnitude(float a, float b, float c, float d, float e, bool firstOrder, float w) {
    const double wd = w, c1 = std::cos(wd), s1 = std::sin(wd);
    double nr, ni, dr, di;
    if (firstOrder) {
        nr = e + c1, ni = s1, dr = c + c1, di = s1;
    } else {
        const double c2 = std::cos(2.0 * wd), s2 = std::sin(2.0 * wd);
        nr = d * c1 + c2 + e, ni = d * s1 + s2, dr = b * c1 + c2 + c, di = b * s1 + s2;
    }
    const double ad = a;
    return std::sqrt(ad * ad * (nr * nr + ni * ni) / (dr * dr + di * di));
}

float PartialCascadeMagnitude(const SectionCascade& s, int k, float w) {
    const double wd = w;
    const double c1 = std::cos(wd), c2 = std::cos(2.0 * wd), s1 = std::sin(wd),
                 s2 = std::sin(2.0 * wd);
    // Squared magnitudes are multiplied, so one square root at the end is enough. Gains are read
    // by position, coefficients by the section placed there.
    double product = 1;
    const int last = std::min(k, s.BiquadCount);
    for (int p = 1; p <= last; ++p) {
        const std::size_t j = At(s.SectionAtPosition[At(p)]);
        const double g = s.PositionGain[At(p)];
        const double nr = s.D[j] * c1 + c2 + s.E[j], ni = s.D[j] * s1 + s2;
        const double dr = s.B[j] * c1 + c2 + s.C[j], di = s.B[j] * s1 + s2;
        product *= g * g * (nr * nr + ni * ni) / (dr * dr + di * di);
    }
    // The first-order section stands after all biquads, so it counts only when k goes past them.
    if (k > s.BiquadCount && s.HasFirstOrder) {
        const std::size_t j = At(s.SectionAtPosition[At(s.BiquadCount + 1)]);
        const double g = s.PositionGain[At(s.BiquadCount + 1)];
        const double nr = s.E[j] + c1, ni = s1, dr = s.C[j] + c1, di = s1;
        product *= g * g * (nr * nr + ni * ni) / (dr * dr + di * di);
    }
    return static_cast<float>(std::sqrt(product));
}

// On entry the cache must hold positions 1 to k - 1 with their final gains. The call multiplies
// this section in, so a second call for the same k would count it twice.
SectionPeak FindSectionPeak(const SectionCascade& s, ScalingWork& work, int k, float gain, float b,
                            float c, float d, float e, bool firstOrder) {
    double peak = 0;
    float angle = 0;
    for (int i = 0; i <= kPeakGridLast; ++i) {
        const float w = static_cast<float>(i * kGridStep);
        work.ResponseCache[At(i)] *= SectionMagnitude(gain, b, c, d, e, firstOrder, w);
        if (work.ResponseCache[At(i)] > peak) {
            peak = work.ResponseCache[At(i)];
            angle = w;
        }
    }
    // The exact transmission up to k at one angle.
    auto transmission = [&](float w) {
        // Earlier gains come from the cascade, while this section uses the gain passed in.
        const double before = k > 1 ? PartialCascadeMagnitude(s, k - 1, w) : 1.0;
        return before * SectionMagnitude(gain, b, c, d, e, firstOrder, w);
    };
    // Ten steps to either side cover one step of the pass before: 10 * 2 pi / 10000 is the grid
    // step. The centre stays fixed during a pass while angle follows the best value.
    for (double divisor : {10000.0, 100000.0, 1000000.0}) {
        const float step = static_cast<float>(kTwoPi / divisor);
        const float centre = angle;
        for (int i = -10; i <= 10; ++i) {
            float w = centre + static_cast<float>(i) * step;
            if (w < 0) w = 0;
            const double t = transmission(w);
            if (t > peak) {
                peak = t;
                angle = w;
            }
        }
    }
    // A negative discriminant means a complex pole pair, whose sharp resonance can lie between the
    // sampled angles, so its angle is tried directly.
    if (!firstOrder && b * b - 4.0f * c < 0) {
        const float re = -b / 2.0f, im = std::sqrt(4.0f * c - b * b) / 2.0f;
        float w = 1.57079632679490f;
        if (std::fabs(re) >= 1e-7f) {
            // The arctangent is negative when re is, and adding pi moves the angle into the upper
            // half plane. With re near zero the preset pi / 2 avoids the division.
            w = std::atan(im / re);
            if (re < 0) w += 3.14159265358979f;
        }
        const double t = transmission(w);
        if (t > peak) {
            peak = t;
            angle = w;
        }
    }
    return {static_cast<float>(peak), angle};
}

// The peak must have been measured with gain a0. Both branches keep gain times F equal to a0 times
// the old F, so no overall gain is lost.
float AdjustSectionGain(ScalingWork& work, float peak, float a0, float target) {
    float& F = work.RunningFactor;
    float gain = a0;
    // The negated test also catches a NaN peak. Factor and cache stay as they were.
    if (!(peak > 0) || !std::isfinite(peak) || a0 == 0) return a0;  // nothing to scale by
    if (peak > target) {
        // A peak of 2 with a0 = 0.5 and target 1 gives gain 0.25 and doubles F.
        gain = a0 * target / peak;
        F = F * peak / target;
    } else if (peak < target && F != 1.0f) {
        // Here reductions are given back up to the target. With F = 2, peak 0.25 and a0 = 0.4, m
        // is 0.5, the gain becomes 0.8 and F returns to 1.
        const float m = std::min(peak * F, target);
        gain = std::min(a0 * m / peak, 0.99f);
        F = F * a0 / gain;
    }
    // The cache still contains a0, and this ratio brings it to the new gain before the next
    // position uses it.
    const double ratio = static_cast<double>(gain) / a0;
    for (double& r : work.ResponseCache) r *= ratio;
    return gain;
}

ScalingResult FindPeakTransmission(SectionCascade& s) {
    ScalingResult result;
    ScalingWork work;
    work.RunningFactor = 1;
    work.ResponseCache.fill(1.0);
    // Every position starts from the designed gain of its section, so results of an earlier run
    // have no influence.
    for (int p = 1; p <= s.TotalSections; ++p)
        s.PositionGain[At(p)] = s.A[At(s.SectionAtPosition[At(p)])];
    for (int k = 1; k <= s.TotalSections; ++k) {
        const std::size_t j = At(s.SectionAtPosition[At(k)]);
        const bool firstOrder = k > s.BiquadCount;
        const SectionPeak sp = FindSectionPeak(s, work, k, s.PositionGain[At(k)], s.B[j], s.C[j],
                                               s.D[j], s.E[j], firstOrder);
        s.PeakAngle[At(k)] = sp.angle;
        s.PositionGain[At(k)] = AdjustSectionGain(work, sp.peak, s.A[j], 1.0f);
    }
    result.runningFactor = work.RunningFactor;
    if (work.RunningFactor == 1.0f) return result;

    // Give the reductions back where the gains have room below 1.
    const double ga = Product(s.A, 1, s.TotalSections);
    if (ga == 0) return result;
    bool exhausted = true;  // all ten iterations used
    for (int it = 1; it <= 10; ++it) {
        result.restoreIterations = it;
        const double gs = Product(s.PositionGain, 1, s.TotalSections);
        if (std::fabs(ga - gs) / std::fabs(ga) <= 1e-6) {
            exhausted = false;
            break;
        }
        result.restored = true;
        int below = 0;
        for (int p = 1; p <= s.TotalSections; ++p) below += s.PositionGain[At(p)] < 1.0f ? 1 : 0;
        // With no gain below 1 there is nothing to raise (and no share 1/below
        // to take); the ceiling below still brings every gain under 1, so
        // the next iteration has positions to share the factor.
        if (below > 0) {
            // The missing factor is shared evenly among the gains below 1. If it is 4 and two
            // gains are below 1, each is doubled.
            const double g = std::pow(ga / gs, 1.0 / below);
            for (int p = 1; p <= s.TotalSections; ++p)
                if (s.PositionGain[At(p)] < 1.0f)
                    s.PositionGain[At(p)] = static_cast<float>(s.PositionGain[At(p)] * g);
        }
        bool clamped = false;
        for (int p = 1; p <= s.TotalSections; ++p)
            if (s.PositionGain[At(p)] > kCeiling) {
                s.PositionGain[At(p)] = kCeiling;
                clamped = true;
            }
        // A clamp loses part of the factor and calls for another pass; without one the product has
        // reached its goal.
        if (!clamped) {
            exhausted = false;
            break;
        }
    }
    if (exhausted) {
        const double gs = Product(s.PositionGain, 1, s.TotalSections);
        if (gs != 0 && std::fabs(ga - gs) / std::fabs(ga) > 0.001) {
            result.restored = true;
            // Position 1 takes the whole remainder and no ceiling is applied afterwards, so the
            // overall gain has priority over the limit.
            s.PositionGain[1] = static_cast<float>(s.PositionGain[1] * (ga / gs));
            result.firstPositionTookRest = true;
        }
    }
    return result;
}

// PeakAngle must already be filled by FindPeakTransmission. There is no new search: each row takes
// the largest magnitude found at those stored angles.
std::vector<PeakRow> PeakTransmissionTable(const SectionCascade& s, float samplingFrequency) {
    std::vector<PeakRow> rows;
    rows.reserve(static_cast<std::size_t>(s.TotalSections));
    for (int k = 1; k <= s.TotalSections; ++k) {
        // Starting below zero lets a magnitude of 0 still select an angle, and equal magnitudes
        // keep the first one.
        float best = -1, bestAngle = 0;
        for (int p = 1; p <= s.TotalSections; ++p) {
            const float m = PartialCascadeMagnitude(s, k, s.PeakAngle[At(p)]);
            if (m > best) {
                best = m;
                bestAngle = s.PeakAngle[At(p)];
            }
        }
        PeakRow r;
        r.position = k;
        // An angle of pi / 2 at a sampling frequency of 8000 gives 2000.
        r.frequency =
            static_cast<float>(bestAngle * static_cast<double>(samplingFrequency) / 6.28318530718);
        r.peakDb = static_cast<float>(20.0 * std::log10(static_cast<double>(best)));
        rows.push_back(r);
    }
    return rows;
}

}  // namespace velkor
