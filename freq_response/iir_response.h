// Frequency response of the IIR section cascade (or a consecutive range of its
// sections): magnitude, dB, phase at one frequency and over a linear grid,
// with the group delay derived from the phase on the grid.
#pragma once

#include <cstdint>

#include "freq_response/freq_status.h"
#include "freq_response/response_state.h"

namespace velkor {

inline constexpr const char* kUnstablePoleMessage =
    "ERROR: Filter has unstable pole, or pole at 0 Hz.  Can't compute response";

// The angle of re + j im in [0, 2 pi). Parts below 6E-8 in magnitude count as
// zero, so a value on an axis snaps to 0, pi/2 or 3 pi/2.
double SectionAngle(double re, double im);

struct IirPoint {
    float magnitude = 0.0f;
    float db = 0.0f;
    float phase = 0.0f;  // degrees, the plain sum over the sections (not folded)
};

// Sections firstSection..lastSection (1-based) of design.WorkSections at f Hz.
// UnstablePole when a section's denominator vanishes or its squared-magnitude
// ratio exceeds 1E14; the point's values are still filled in. InvalidInput
// for a section range or design that does not fit (out untouched).
FreqStatus IirResponseAt(const LoadedDesign& design, int16_t firstSection, int16_t lastSection,
                         float f, IirPoint& out);

// Fills r.Magnitude, r.Db, r.Phase, r.Delay (sized anew to points
// 0..lastIndex) for sections r.FirstSection..r.LastSection and records the
// grid in r.LowFreq, r.HighFreq, r.LastIndex. On an unstable pole it stops
// after the point that raised it, computes no delay, sets r.LastIndex := 0
// and returns UnstablePole. A refused call changes nothing.
FreqStatus IirResponseGrid(const LoadedDesign& design, ResponseSet& r, float low, float high,
                           int16_t lastIndex);

}  // namespace velkor
