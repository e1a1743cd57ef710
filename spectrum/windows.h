// The five data windows of the spectrum program, applied over the selected
// samples 0..L-1 of the work array, and the single-precision Bessel function
// their Kaiser members use.
//   1 Hann:    (1 - cos(2 pi i / (L - 1))) / 2, symmetric, zero at both ends;
//   2 Hamming: 0.54 - 0.46 cos(2 pi i / L), periodic (divisor L);
//   3-5 Kaiser, beta 5.5, 6.9, 8.2: I0(beta sqrt(1 - ((i - M) / M)^2)) / I0(beta)
//       with M = L/2 rounded half to even, so it peaks at i = M.
// A single sample (L = 1) is left unchanged by every window: the Hann and
// Kaiser formulas divide by zero there, and a one-sample block has no shape
// to taper.
#pragma once

#include <string>
#include <vector>

#include "suite/status.h"

namespace velkor {

inline constexpr int kWindowCount = 5;

// The modified Bessel function of the first kind, order 0, by its power
// series in float, until a term falls below 1E-6 of the sum.
float BesselI0(float x);

// The window table as the choice box shows it: 0 the title, 1..5 the rows.
const std::vector<std::string>& WindowTable();
// "Raised-Cosine", "Hamming", "Kaiser (B=5.5)", ...; "" outside 1..5.
std::string WindowName(int item);
// The beta of Kaiser window items 3..5 (5.5, 6.9, 8.2), else 0. (The beta of
// a stopband attenuation is fir_kaiser's KaiserBeta.)
float KaiserWindowBeta(int item);
// The weight w(i) of window item for a block of L samples.
float WindowWeight(int item, int i, int count);

// Multiplies work[0..count-1] by the window. Refuses an unknown item or a
// count outside 1..work.size() (then nothing changes).
Status ApplyWindow(std::vector<float>& work, int count, int item);

}  // namespace velkor
