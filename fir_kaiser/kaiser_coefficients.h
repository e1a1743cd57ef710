// Windowed-sinc coefficients of a Kaiser-window design: the ideal impulse
// response of the band type, truncated to N taps and multiplied by the Kaiser
// window. Sine and cosine terms are 64-bit, the taps 32-bit.
#pragma once

#include <string>
#include <vector>

#include "fir_kaiser/kaiser_types.h"
#include "suite/status.h"

namespace velkor {

// Fills h(0) .. h(M), M = (N - 1) / 2, h(M) the centre tap; tap n and tap
// N - 1 - n of the filter are equal. Sets every band weight of the table to 1.
// N must be odd, 3 to 8191.
Status ComputeKaiserCoefficients(int bandType, int N, const KaiserEdges& edges,
                                                   float fs, float beta, std::vector<float>& h,
                                                   KaiserBandTable& table);

}  // namespace velkor
