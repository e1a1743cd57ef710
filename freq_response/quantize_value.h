// Rounding of coefficients to a fixed-point wordlength, shared by the
// response, quantizer and time-response programs.
#pragma once

#include <cstdint>

#include "freq_response/freq_status.h"
#include "freq_response/response_state.h"

namespace velkor {

inline constexpr const char* kZeroGainMessage =
    " Wordlength is too short...zero-valued gain coefficient => no filter response ";

// x rounded to the grid 1/s (s = 2^b for b bits plus sign), halves away from
// zero. Magnitudes up to 1 stay within (s-1)/s, larger ones within (2s-1)/s;
// exactly 1 and 2 (and their negatives) are kept as they are.
float QuantizeValue(float x, float s);

// Replaces the working coefficients by the design coefficients rounded to
// wordlength bits plus sign (24: the design values themselves), then marks
// the current response as stale (LastIndex, LowFreq, HighFreq 0, Available
// false) and records the wordlength. All or nothing: when a section gain
// would become 0 (ZeroGain) or the wordlength is outside 2..24 or the design
// does not fit (InvalidInput), neither the design nor the response changes.
FreqStatus QuantizeWorkingCoefficients(LoadedDesign& design, ResponseSet& r, int16_t wordlength);

}  // namespace velkor
