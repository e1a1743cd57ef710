// Peak search and 0 dB scaling of a section cascade: the position gains are
// set so that the peak transmission from the filter input to the output of
// every position is at most 1, while the overall gain stays as designed. Only
// PositionGain (and PeakAngle) change; the coefficients stay as made.
#pragma once

#include <array>
#include <vector>

#include "iir_realize/section_cascade.h"

namespace velkor {

inline constexpr int kPeakGridLast = 500;  // grid angles i 2 pi / 1000, i = 0..500 (0 to pi)

// Work of one scaling run.
struct ScalingWork {
    std::array<double, kPeakGridLast + 1> ResponseCache{};  // partial cascade magnitude on the grid
    float RunningFactor = 1;  // gain reductions applied and not yet given back
};

struct SectionPeak {
    float peak = 0;
    float angle = 0;
};

struct ScalingResult {
    bool restored = false;  // the overall gain had to be restored at the end
    int restoreIterations = 0;
    bool firstPositionTookRest = false;  // position 1 took the remaining factor
    float runningFactor = 1;             // after the last position, before the restoration
};

struct PeakRow {
    int position = 0;
    float frequency = 0;  // Hz
    float peakDb = 0;     // peak transmission up to the position
};

// |H(e^jw)| of the cascade of positions 1..k with the position gains
// (64-bit evaluation, 32-bit result). k = 0 gives 1.
float PartialCascadeMagnitude(const SectionCascade& s, int k, float w);

// Magnitude of one section with gain a at w (64-bit).
double SectionMagnitude(float a, float b, float c, float d, float e, bool firstOrder, float w);

// Peak of the transmission up to position k, whose section has gain `gain`
// and coefficients b, c, d, e: a grid search that multiplies the section into
// work.ResponseCache, three refinement passes and the pole angle.
SectionPeak FindSectionPeak(const SectionCascade& s, ScalingWork& work, int k, float gain, float b,
                            float c, float d, float e, bool firstOrder);

// The new gain of a position with peak `peak` and unscaled gain a0 for the
// target transmission; updates work.RunningFactor and work.ResponseCache.
float AdjustSectionGain(ScalingWork& work, float peak, float a0, float target);

// Scales the cascade (target 1) from the unscaled gains.
ScalingResult FindPeakTransmission(SectionCascade& s);

// The peak transmission up to each position over the angles PeakAngle(1..),
// with the gains in force, as the scaling table lists it.
std::vector<PeakRow> PeakTransmissionTable(const SectionCascade& s, float samplingFrequency);

}  // namespace velkor
