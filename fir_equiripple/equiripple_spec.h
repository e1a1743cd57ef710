// The equiripple specification before the design: the length estimate with
// its band weights, the checks of a tolerance specification and of a
// multiband table, the band table of a tolerance specification and the
// equal-transition candidates of a bandpass or bandstop one. Edges of the
// tolerance fields are in Hz; band edges are fractions of the sampling
// frequency once the band table is built.
#pragma once

#include <array>
#include <string>

#include "suite/spec_extension.h"

namespace velkor {

// Attenuation limits of a tolerance specification (dB).
inline constexpr float kMinPassbandAttenuation = 0.001f;
inline constexpr float kMaxPassbandAttenuation = 50.0f;
inline constexpr float kMaxStopbandAttenuation = 300.0f;
// Two transition widths closer than this (Hz) need no adjustment.
inline constexpr float kEqualTransitionTolerance = 0.001f;
// Transition widths further apart than this ratio may make the design fail.
inline constexpr float kDissimilarTransitionRatio = 1.4f;
inline constexpr int kMinEquirippleBands = 2;

struct EquirippleLengthEstimate {
    float nominal = 0;  // the formula's value, 32000 above 32767
    int length = 0;     // nominal rounded, halves to even
    float passWeight = 1;
    float stopWeight = 1;
};

// The length and the band weights for the normalised transition width deltaF
// and the attenuations (dB): the band with the larger deviation gets weight 1,
// the other the ratio of the deviations. Pre: deltaF > 0, 0 < amax < amin.
EquirippleLengthEstimate EstimateEquirippleLength(float deltaF, float amax, float amin);

// The error text of attenuations outside the limits or amax >= amin (both
// taken as magnitudes); "" when usable.
std::string CheckEquirippleAttenuations(float amax, float amin);
// True when the edges of band type 1-4 are in order and below fs/2.
bool ToleranceEdgesInOrder(int bandType, const SpecExtension& spec);

// The two transition widths (Hz) of a bandpass or bandstop specification:
// lower and upper.
struct TransitionWidths {
    float lower = 0;
    float upper = 0;
};
TransitionWidths ToleranceTransitionWidths(int bandType, const SpecExtension& spec);

// Fills BandCount, BandEdges (fractions) and BandDesired from the tolerance
// fields of band type 1-4; returns the narrower transition width as a
// fraction of fs.
float FillToleranceBandTable(int bandType, SpecExtension& spec);
// BandWeights from the estimate: the pass weight for bands of desired value
// 1, the stop weight for the others.
void SetToleranceWeights(const EquirippleLengthEstimate& e, SpecExtension& spec);

// The three ways of equalising the transitions of a bandpass or bandstop
// specification: the outer edges that move (Hz), which are allowed (inside
// 0 .. fs/2) and the equal width (Hz) each gives.
struct TransitionAdjustment {
    float option1 = 0;       // lower outer edge
    float option2 = 0;       // upper outer edge
    float option3Lower = 0;  // both edges to the mean width
    float option3Upper = 0;
    std::array<bool, 4> allowed{};  // [1] .. [3]
    std::array<float, 4> width{};   // [1] .. [3]
};
TransitionAdjustment ProposeTransitionAdjustment(int bandType, const SpecExtension& spec);
// Applies an allowed option 1-3 to the tolerance fields; false (nothing
// changed) for any other.
bool ApplyTransitionAdjustment(int bandType, int option, const TransitionAdjustment& a,
                               SpecExtension& spec);

// True when the two transition widths of a built bandpass or bandstop band
// table are further apart than the dissimilarity ratio.
bool TransitionsTooDissimilar(const SpecExtension& spec);

// The error text of the multiband form's values (already rounded), "" when
// usable.
std::string CheckMultibandForm(float fs, int length, int bandCount);
// The error text of a multiband band table in Hz: a band whose low edge is
// not below its high edge or whose weight is not above 0, then bands that
// overlap or touch; "" when usable.
std::string CheckMultibandTable(const SpecExtension& spec);

}  // namespace velkor
