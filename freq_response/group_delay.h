// Group delay of an IIR response, in samples, from its phase on a linear grid.
#pragma once

#include <cstdint>
#include <span>

#include "freq_response/freq_status.h"

namespace velkor {

// delay[i] = |-(phase[i] - phase[i-1]) Fs / (360 step)| for i = 1..lastIndex,
// phase in degrees and step in Hz. A phase step more than twice the one before
// is taken as a jump (an angle wrap, a zero on the unit circle) and repeats the
// previous delay. Points 0 and 1, which the jump rule cannot judge, take the
// delay of point 2; a grid of one interval shows that interval's delay at both
// points. Pre: lastIndex >= 1, step != 0, fs > 0, both spans hold lastIndex+1
// points; otherwise refused and delay untouched.
FreqStatus GroupDelayFromPhase(std::span<const float> phase, std::span<float> delay,
                               int16_t lastIndex, double step, float fs);

}  // namespace velkor
