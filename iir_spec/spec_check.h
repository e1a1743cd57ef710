// Input check shared by the order and length estimates: a tolerance
// specification they can evaluate without meeting a NaN, an infinity or a
// negative width.
#pragma once

#include <cstdint>

#include "suite/spec_extension.h"

namespace velkor {

// nullptr when the specification is usable for band type 1..4: a finite
// positive sampling frequency; 0 < Amax < Amin, both finite; the edges of the
// band type strictly increasing inside (0, fs/2) (lowpass FP < FA, highpass
// FA < FP, bandpass FA1 < FP1 < FP2 < FA2, bandstop FP1 < FA1 < FA2 < FP2).
// Otherwise a short message saying what is wrong.
const char* CheckToleranceSpec(const SpecExtension& spec, int16_t bandType);

}  // namespace velkor
