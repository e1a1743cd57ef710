// Length estimate of a linear-phase equiripple FIR filter for a tolerance
// specification, by the empirical formula of Herrmann, Rabiner and Chan: a
// function of the passband and stopband deviations divided by the normalised
// transition width, less a small correction term. All arithmetic is 32-bit.
#pragma once

#include "iir_spec/order_estimate.h"

namespace velkor {

// The length estimate is kept between this and kMaxFirLength.
inline constexpr float kMinFirLength = 5;

// The passband and stopband deviations of the attenuations amax and amin
// (dB): the stopband deviation is counted from the passband peak.
struct FirDeviations {
    float passband = 0;
    float stopband = 0;
};
FirDeviations DeviationsFromAttenuations(float amax, float amin);

// The formula alone, without limits: the length for the normalised
// transition width deltaF and the two deviations.
float FirLengthFormula(float deltaF, const FirDeviations& d);

// Equiripple FIR length for the normalised transition width deltaF (fraction
// of the sampling frequency), kept between 5 and 9999. Pre: deltaF > 0,
// 0 < amax < amin.
float EstimateFilterLength(float deltaF, float amax, float amin);

// FIR length of the specification from its narrower transition band. For
// bandpass and bandstop sets the two widths and EqualTransitionWidths of
// `eval`. Writes `out` only on success; a specification that gives no length
// sets the flag. Unlike the IIR estimate it runs whatever the flag holds.
EstimateResult EstimateFirLength(const SpecExtension& spec, int16_t bandType, OrderEstimate& out,
                                 OrderEvaluation& eval);

}  // namespace velkor
