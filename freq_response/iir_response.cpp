// All intermediate values (the frequency in radians, sines and cosines, the
// section sums, the running product and phase) are double; results are float.
#include "freq_response/iir_response.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "freq_response/group_delay.h"
#include "freq_response/log10_floor.h"
#include "freq_response/response_grid.h"

namespace velkor {

namespace {

// Real or imaginary parts smaller than this count as zero when SectionAngle picks an angle.
constexpr double kAxisZero = static_cast<double>(6e-8f);
// Limit on the squared ratio of a single section, so it corresponds to a section magnitude of 1e7,
// or 140 dB.
constexpr double kRatioLimit = static_cast<double>(1e14f);
// Floor of the running squared product. A zero on the unit circle therefore yields a magnitude of
// about 1e-15, not 0, and later sections still have something to multiply.
constexpr double kProductFloor = static_cast<double>(1e-30f);

// Depends on the frequency alone, so one set serves all sections at a grid point.
struct Trig {
    double c1, c2, s1, s2;  // cos w, cos 2w, sin w, sin 2w
};

// The checked evaluation plan of a section range.
struct CascadePlan {
    int firstBiquad = 0;  // 0-based, inclusive
    int endBiquad = 0;    // 0-based, exclusive
    bool firstOrder = false;
    double sign = 1.0;  // numerator sign of the first-order section
};

// Checks the 1-based inclusive range and converts it to a 0-based half-open one. With three
// biquads and one first-order section, range 2 to 4 gives biquads 1 and 2 plus the first-order
// section, which is stored last.
FreqStatus PlanCascade(const LoadedDesign& d, int16_t first, int16_t last, CascadePlan& plan) {
    if (d.BiquadCount < 0 || (d.FirstOrderCount != 0 && d.FirstOrderCount != 1) ||
        d.SectionCount != d.BiquadCount + d.FirstOrderCount)
        return FreqRefused("Section counts do not agree");
    if (d.WorkSections.size() < static_cast<std::size_t>(d.SectionCount))
        return FreqRefused("Fewer working sections than the design has");
    if (first < 1 || last < first || last > d.SectionCount)
        return FreqRefused("Section range outside the cascade");
    if (!(d.RadianFactor > 0.0) || !std::isfinite(d.RadianFactor))
        return FreqRefused("Sampling frequency must be positive");
    for (int k = first - 1; k < last; ++k)
        if (!IsFinite(d.WorkSections[static_cast<std::size_t>(k)]))
            return FreqRefused("A section coefficient is not a finite number");
    plan.firstBiquad = first - 1;
    plan.endBiquad = last < d.BiquadCount ? last : d.BiquadCount;
    if (plan.endBiquad < plan.firstBiquad) plan.endBiquad = plan.firstBiquad;
    plan.firstOrder = d.FirstOrderCount == 1 && (d.SectionCount == first || d.SectionCount == last);
    // The type name matters only when the first-order section takes part. Sign +1 puts its zero at
    // z = -1, half the sampling rate; sign -1 puts it at z = 1, 0 Hz.
    if (plan.firstOrder) {
        if (d.TypeName == "LOWPASS" || d.TypeName == "BANDPASS") {
            plan.sign = 1.0;
        } else if (d.TypeName == "HIGHPASS" || d.TypeName == "BANDSTOP") {
            plan.sign = -1.0;
        } else {
            return FreqRefused(
                "First-order section needs a lowpass, highpass, bandpass or bandstop type");
        }
    }
    return FreqOk();
}

// One section a0 z^2 + a1 z + a2 over b0 z^2 + b1 z + b2 at z = e^jw:
// multiplies its squared-magnitude ratio into p and adds its phase to phi.
// Returns false when the denominator vanishes or the ratio exceeds the limit;
// a vanishing denominator leaves p as it was.
bool SectionStep(const Trig& t, double a0, double a1, double a2, double b0, double b1, double b2,
                 double& p, double& phi) {
    const double nr = a0 * t.c2 + a1 * t.c1 + a2;
    const double ni = a0 * t.s2 + a1 * t.s1;
    const double dr = b0 * t.c2 + b1 * t.c1 + b2;
    const double di = b0 * t.s2 + b1 * t.s1;
    const double n2 = nr * nr + ni * ni;
    const double d2 = dr * dr + di * di;
    bool stable = true;
    if (d2 == 0.0) {
        stable = false;
    } else {
        const double ratio = n2 / d2;
        if (ratio > kRatioLimit) stable = false;
        p = p * ratio;
        if (p < kProductFloor) p = kProductFloor;
    }
    // Numerator angle minus denominator angle. The sum is not reduced to one turn, so the phase
    // can exceed 360 degrees and can jump by a full turn between neighbouring frequencies.
    phi = phi + SectionAngle(nr, ni) - SectionAngle(dr, di);
    return stable;
}

// Fills out even when it returns false, because the sections after an unstable one are still
// evaluated.
bool EvaluateCascade(const LoadedDesign& d, const CascadePlan& plan, float f, IirPoint& out) {
    const double w = static_cast<double>(f) * d.RadianFactor;
    const Trig t{std::cos(w), std::cos(2.0 * w), std::sin(w), std::sin(2.0 * w)};
    double p = 1.0;
    double phi = 0.0;
    bool stable = true;
    for (int k = plan.firstBiquad; k < plan.endBiquad; ++k) {
        const Section& s = d.WorkSections[static_cast<std::size_t>(k)];
        const double a = s.A;
        // A biquad is A (z^2 + D z + E) / (z^2 + B z + C), so the gain is multiplied into all
        // three numerator terms.
        stable &= SectionStep(t, a, a * s.D, a * s.E, 1.0, s.B, s.C, p, phi);
    }
    if (plan.firstOrder) {
        const Section& s = d.WorkSections[static_cast<std::size_t>(d.SectionCount - 1)];
        const double a = s.A;
        // The first-order section A (z + sign) / (z + C) passes through the same step with both
        // z^2 coefficients set to 0.
        stable &= SectionStep(t, 0.0, a, a * plan.sign, 0.0, 1.0, s.C, p, phi);
    }
    // p is a product of squared magnitudes, hence the root.
    out.magnitude = static_cast<float>(std::sqrt(p));
    out.db = 20.0f * Log10Floor(out.magnitude);
    float phase = static_cast<float>(phi * 180.0 / std::numbers::pi);
    // Phases under a hundredth of a degree are shown as exactly 0.
    if (std::fabs(phase) < 0.01f) phase = 0.0f;
    out.phase = phase;
    return stable;
}

FreqStatus Unstable() { return FreqFail(FreqCode::UnstablePole, kUnstablePoleMessage); }

}  // namespace

// Angle of re + j im, counted from 0 up to a full turn rather than from -pi to pi. The point (-1,
// -1) gives atan(1) + pi, 225 degrees, and (1, -1) gives 315 degrees.
double SectionAngle(double re, double im) {
    // On the imaginary axis the quotient im / re is unusable, so the angle is set directly; a
    // point near the origin has no direction and counts as 0.
    if (std::fabs(re) < kAxisZero) {
        if (std::fabs(im) < kAxisZero) return 0.0;
        return im > 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    }
    double a = std::atan(im / re);
    if (re < 0.0) {
        a = a + std::numbers::pi;
    } else if (im < 0.0) {
        a = a + 2.0 * std::numbers::pi;
    }
    return a;
}

// A refusal leaves out untouched, whereas an UnstablePole status comes after out has been filled.
FreqStatus IirResponseAt(const LoadedDesign& design, int16_t firstSection, int16_t lastSection,
                         float f, IirPoint& out) {
    CascadePlan plan;
    if (FreqStatus st = PlanCascade(design, firstSection, lastSection, plan); !st.ok) return st;
    if (!std::isfinite(f)) return FreqRefused("Frequency is not a finite number");
    return EvaluateCascade(design, plan, f, out) ? FreqOk() : Unstable();
}

FreqStatus IirResponseGrid(const LoadedDesign& design, ResponseSet& r, float low, float high,
                           int16_t lastIndex) {
    double step = 0.0;
    if (FreqStatus st = CheckResponseGrid(low, high, lastIndex, step); !st.ok) return st;
    CascadePlan plan;
    if (FreqStatus st = PlanCascade(design, r.FirstSection, r.LastSection, plan); !st.ok)
        return st;
    // Tested here because the delay step needs a positive rate but runs only after the arrays have
    // been overwritten.
    if (!(design.Fs > 0.0f)) return FreqRefused("Sampling frequency must be positive");

    const auto points = static_cast<std::size_t>(lastIndex) + 1;
    r.Magnitude.assign(points, 0.0f);
    r.Db.assign(points, 0.0f);
    r.Phase.assign(points, 0.0f);
    r.Delay.assign(points, 0.0f);
    r.LowFreq = low;
    r.HighFreq = high;
    r.LastIndex = lastIndex;
    for (std::size_t i = 0; i < points; ++i) {
        const auto f = static_cast<float>(static_cast<double>(low) + static_cast<double>(i) * step);
        IirPoint pt;
        const bool stable = EvaluateCascade(design, plan, f, pt);
        r.Magnitude[i] = pt.magnitude;
        r.Db[i] = pt.db;
        r.Phase[i] = pt.phase;
        // The arrays keep their full size with values up to and including this point, the delays
        // are still 0, and LastIndex = 0 marks that no grid is complete.
        if (!stable) {
            r.LastIndex = 0;
            return Unstable();
        }
    }
    // The delay is taken from phase differences, so it has to wait until the whole phase array is
    // filled.
    return GroupDelayFromPhase(r.Phase, r.Delay, lastIndex, step, design.Fs);
}

}  // namespace velkor
