// Radix-2 transform of a real sequence into the first half of its discrete
// Fourier transform, in place, in single precision. Shared by the frequency
// response (FIR magnitude over the whole band) and the spectrum program.
#pragma once

#include <cstdint>
#include <span>

#include "freq_response/freq_status.h"

namespace velkor {

// Transforms the real sequence x[0..2n-1] (the span may be longer; the rest
// is untouched) into H(k) = sum_m x(m) e^(-j 2 pi k m / 2n), unscaled:
//   x[0] = H(0), x[1] = H(n) (both real),
//   x[2k] = Re H(k), x[2k+1] = Im H(k) for k = 1..n-1.
// Pre: n = 2^m with n >= 2, x.size() >= 2n. Otherwise refused, x untouched.
// The butterflies run four at a time where the processor has AVX2; Portable
// asks for the one-at-a-time build. Both give the same bits.
enum class FftBuild { Best, Portable };
FreqStatus Fft(std::span<float> x, int16_t n, int16_t m, FftBuild build = FftBuild::Best);

}  // namespace velkor
