// Order estimates of a tolerance specification: the order that each of the
// classical IIR approximations (Butterworth, Chebyshev types 1 and 2,
// elliptic) needs, and the length of an equiripple FIR filter, as the
// specification form previews them and the category table lists them.
//
// The IIR estimate prewarps every band edge by the bilinear transformation,
// reduces the band type to a lowpass selectivity k and applies the closed-form
// order formula of the approximation; bandpass and bandstop orders are doubled
// and made even. The arithmetic is 32-bit except the tangents of the
// prewarping and the complementary modulus and nome of the elliptic order,
// which are 64-bit steps rounded to 32 bits.
//
// Every function checks its input first. A specification that cannot give an
// order (edges out of order or outside the band, attenuations not increasing,
// a selectivity that rounds to 1 or 0, a non-finite result) sets the error
// flag and leaves the outputs as they were; nothing is ever converted from a
// NaN or an out-of-range value.
#pragma once

#include <cstdint>
#include <string_view>

#include "suite/codes.h"
#include "suite/spec_extension.h"

namespace velkor {

// "LP", "HP", "BP", "BS" (the form's band type texts) to 1..4; 0 for any other text.
int16_t BandTypeCode(std::string_view text);

// One row of the order table: the nominal order or length and its integer bounds.
struct OrderEstimate {
    float Nominal = 0;
    int16_t Minimum = 0;
    int16_t Maximum = 0;
    bool operator==(const OrderEstimate&) const = default;
};

// The values one evaluation leaves beside the table. The caller clears
// OrderErrorFlag before each evaluation; once set, later estimates of the same
// evaluation compute nothing.
struct OrderEvaluation {
    int16_t OrderErrorFlag = 0;  // -1: the specification gave no order
    float LowerTransitionRatio =
        0;  // bandpass, bandstop: tangent ratio of the lower transition band
    float UpperTransitionRatio = 0;  // ... and of the upper one
    float LowerTransitionWidth = 0;  // bandpass, bandstop: width of the lower transition band (Hz)
    float UpperTransitionWidth = 0;  // ... and of the upper one
    int16_t EqualTransitionWidths = 0;  // -1 when the two widths agree within 0.001 Hz
};

enum class EstimateStatus : int16_t {
    Ok = 0,
    Limited,      // the order or length was cut to its largest value; the bounds are valid
    NotComputed,  // unknown approximation code, or the flag was already set: outputs untouched
    Failed,       // the specification gives no order: flag set, outputs untouched
};

// The outcome of an estimate: its code, and as for every checked result
// ok (the outputs are valid: Ok or Limited) and the message.
struct EstimateResult {
    EstimateStatus code = EstimateStatus::Ok;
    bool ok = true;
    const char* message = "";
};
inline EstimateResult EstimateOutcome(EstimateStatus code, const char* message) {
    return {code, code == EstimateStatus::Ok || code == EstimateStatus::Limited, message};
}

// Prewarped edge: tan(pi * f / fs) with a 64-bit pi and tangent, stored as float.
float PrewarpEdge(float f, float fs);

// ln(x + sqrt(x*x - 1)) in 32-bit arithmetic.
float ArcCosh(float x);
// q0 * (1 + q0^4 * (2 + q0^4 * (15 + 150 * q0^4))) in 32-bit arithmetic: the
// nome q from the first nome approximation q0 and its fourth power.
float EllipticNome(float q0, float q0pow4);

// Order of one approximation for the lowpass selectivity k (0 < k < 1) and the
// attenuations amax < amin (dB). On failure: flag := -1, n unchanged.
void ButterworthOrder(float k, float amax, float amin, float& n, int16_t& orderErrorFlag);
// Both Chebyshev types. Gives 0 when the stopband ripple factor is below the passband one.
void ChebyshevOrder(float k, float amax, float amin, float& n, int16_t& orderErrorFlag);
void EllipticOrder(float k, float amax, float amin, float& n, int16_t& orderErrorFlag);

// Cuts a nominal order to what a file name holds and derives its bounds:
// minimum = floor, maximum = ceiling; for bandpass and bandstop an odd
// minimum is lowered and an odd maximum raised by 1. Returns true when the
// order was cut. Pre: order finite and >= 0.
bool LimitOrder(bool bandpassOrBandstop, float& order, int16_t& minimum, int16_t& maximum);

// Order of the approximation `code` ("BUTTR", "CHEBY" for either Chebyshev
// type, "ELLIP") for the specification: lowpass and highpass read FP and FA,
// bandpass and bandstop FA1, FP1, FP2, FA2; all read Amax, Amin and
// SamplingFrequency. bandType is 1..4. Writes `out` only on success; for
// bandpass and bandstop also sets the two transition ratios of `eval`.
EstimateResult EstimateIirOrder(const SpecExtension& spec, int16_t bandType, std::string_view code,
                                OrderEstimate& out, OrderEvaluation& eval);

// The estimate code of an IIR approximation index 1..4: its design code,
// "CHEBY" for both Chebyshev types (they need the same order); "" otherwise.
constexpr const char* EstimateCode(int approximation) {
    if (approximation == 3) return kCodeChebyshev1;
    return approximation >= 1 && approximation <= kIirApproximationCount ? DesignCode(approximation) : "";
}

}  // namespace velkor
