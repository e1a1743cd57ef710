// The equiripple FIR length estimate of a tolerance specification.
#include "iir_spec/fir_length_estimate.h"

#include <cmath>

#include "iir_spec/float32_math.h"
#include "iir_spec/spec_check.h"
#include "platform/numbers.h"

namespace velkor {

namespace {

// Constants of the Herrmann-Rabiner-Chan formula.
constexpr float kA1 = 0.005309f;
constexpr float kA2 = 0.07114f;
constexpr float kA3 = -0.4761f;
constexpr float kA4 = -0.00266f;
constexpr float kA5 = -0.5941f;
constexpr float kA6 = -0.4278f;
constexpr float kB1 = 11.01217f;
constexpr float kB2 = 0.51244f;

// Two transition widths (Hz) count as equal below this difference.
constexpr float kEqualWidthTolerance = 0.001f;

}  // namespace

// The passband swings between 1 - d and 1 + d, so p = (1 - d) / (1 + d) is solved for d. With amax
// 0.5 and amin 60, p is about 0.9441, the passband deviation 0.0288 and the stopband deviation
// 1.0288 x 0.001 = 0.00103.
FirDeviations DeviationsFromAttenuations(float amax, float amin) {
    const float p = f32::Pow10(-amax / 20.0f);
    FirDeviations d;
    d.passband = (1.0f - p) / (1.0f + p);
    d.stopband = (1.0f + d.passband) * f32::Pow10(-amin / 20.0f);
    return d;
}

// The logarithms are to base 10, taken as quotients of natural ones. For the deviations 0.0288 and
// 0.00103, d is about 2.19 and f about 11.75; a deltaF of 0.05 then gives 43.9 - 0.6 + 1, about
// 44.3.
float FirLengthFormula(float deltaF, const FirDeviations& dev) {
    const float ln10 = f32::Log(10.0f);
    const float l1 = f32::Log(dev.passband) / ln10;
    const float l2 = f32::Log(dev.stopband) / ln10;
    const float d = (kA1 * (l1 * l1) + kA2 * l1 + kA3) * l2 + (kA4 * (l1 * l1) + kA5 * l1 + kA6);
    const float f = kB1 + kB2 * (l1 - l2);
    return d / deltaF - f * deltaF + 1.0f;
}

float EstimateFilterLength(float deltaF, float amax, float amin) {
    float length = FirLengthFormula(deltaF, DeviationsFromAttenuations(amax, amin));
    // A NaN fails both comparisons and passes through unchanged, so the caller can still detect
    // it; an infinite length is cut to the limit.
    if (length > kMaxFirLength) length = kMaxFirLength;
    if (length < kMinFirLength) length = kMinFirLength;
    return length;
}

EstimateResult EstimateFirLength(const SpecExtension& spec, int16_t bandType, OrderEstimate& out,
                                 OrderEvaluation& eval) {
    // Cleared before the check, so a failed, lowpass or highpass specification leaves no flag from
    // an earlier one. The two widths are not cleared.
    eval.EqualTransitionWidths = 0;
    if (const char* problem = CheckToleranceSpec(spec, bandType)) {
        eval.OrderErrorFlag = -1;
        return EstimateOutcome(EstimateStatus::Failed, problem);
    }
    const float fs = spec.SamplingFrequency;
    float width = 0.0f;
    switch (bandType) {
        case kBandLowpass:
            width = spec.FA - spec.FP;
            break;
        case kBandHighpass:
            width = spec.FP - spec.FA;
            break;
        default: {
            const bool bandpass = bandType == kBandBandpass;
            const float lower = bandpass ? spec.FP1 - spec.FA1 : spec.FA1 - spec.FP1;
            const float upper = bandpass ? spec.FA2 - spec.FP2 : spec.FP2 - spec.FA2;
            eval.LowerTransitionWidth = lower;
            eval.UpperTransitionWidth = upper;
            // The narrower transition needs the longer filter, so meeting it covers the other one
            // too.
            width = upper < lower ? upper : lower;
            if (std::fabs(lower - upper) < kEqualWidthTolerance) eval.EqualTransitionWidths = -1;
            break;
        }
    }
    const float deltaF = width / fs;
    // A positive width can still round to a deltaF of 0; NAN then leads to the failure below
    // instead of a division by zero.
    const float length = deltaF > 0.0f ? EstimateFilterLength(deltaF, spec.Amax, spec.Amin) : NAN;
    if (!std::isfinite(length)) {
        eval.OrderErrorFlag = -1;
        return EstimateOutcome(EstimateStatus::Failed,
                "the transition width gives no length in 32-bit arithmetic");
    }
    OrderEstimate result;
    result.Nominal = length;
    // A length of 44.3 gets the bounds 44 and 45; a whole length gets the same number twice.
    result.Minimum = pc::CInt(pc::Int(length));
    result.Maximum = pc::CInt(std::ceil(length));
    out = result;
    // The estimate has already been cut, so reaching the limit is the only sign left; the result
    // is written and counts as valid.
    if (length >= kMaxFirLength) return EstimateOutcome(EstimateStatus::Limited, "length limited to 9999");
    return {};
}

}  // namespace velkor
