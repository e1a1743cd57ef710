// Internal to the fixed-point FIR: the sums of a block of outputs taken
// without the per-term overflow handling, where it is shown that the
// one-at-a-time sum does not overflow in the block, so that both give the
// same bits (the proofs are in fixed_fir_clear.cpp). Other blocks keep the
// one-at-a-time sum.
#pragma once

#include <cstdint>
#include <vector>

#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/compfxfp/kernel_views.h"

namespace velkor::detail {

// The blocks of a buffer each way summed, for tests and measurements.
struct FirPathCounts {
    int definedOrder = 0;  // term by term with the overflow handling
    int clear = 0;         // the same sums only compared (SingleSumsClear, WideSums)
    int narrow = 0;        // double length in 32-bit integers (NarrowSums)
};

// FixedFirBlock, also counting in counts (when not null) the blocks of
// kFixedLanes outputs each way summed.
int FixedFirBlockCounted(FirView& v, const FixedModel& m, const float* input, float* output,
                         int count, float* history, bool vector, FirPathCounts* counts);

// The single-length sums of the 32 outputs whose first input is x[p], the
// terms and sums of the one-at-a-time sum, each sum only compared with the
// limits, true when none left them; false, acc undefined, when some did or
// a sum is not a number. avx2 where the processor has it.
bool SingleSumsClear(const float* h, int taps, const float* x, int p, const FixedModel& m,
                     bool avx2, float* acc);

// The double-length sums of a buffer without the overflow handling,
// prepared once per buffer.
class DoubleFirSums {
  public:
    static constexpr int kLanes = 32;

    // h: the taps on the grid (FirCoefficientDouble), x: the forward history
    // of scaled inputs, length values. Keeps h and a copy of x.
    void Prepare(const double* h, int taps, const float* x, int length, const FixedModel& m);
    // Each: the accumulators of the kLanes outputs whose first input is x[p],
    // as the one-at-a-time sum leaves them, true; or false, acc undefined,
    // when the way cannot show that they are. avx2 where the processor has it.
    // Pre: Prepare ran; p >= taps - 1 and p + kLanes <= length.
    // In 32-bit integers, when every value of the block's window is a whole
    // number in 16 bits and no partial sum comes near the limits.
    bool NarrowSums(int p, bool avx2, double* acc) const;
    // The one-at-a-time sums themselves, true when none left the limits.
    bool WideSums(int p, bool avx2, double* acc) const;

  private:
    const double* h_ = nullptr;
    int taps_ = 0;
    bool narrowTaps_ = false;  // every tap a whole number in 16 bits, finite limits
    double largestTap_ = 0;    // largest |h|
    double high_ = 0;          // the limits of the addition mode
    double low_ = 0;
    std::vector<double> wideInput_;     // x in double
    std::vector<uint32_t> tapPairs_;    // h(2k) in the low half, h(2k + 1) in the high
    std::vector<uint32_t> inputPairs_;  // x(i) in the low half, x(i - 1) in the high
    std::vector<float> chunkMax_;       // largest |x| of each chunk
    std::vector<uint8_t> chunkNarrow_;  // every x of the chunk a whole number in 16 bits
};

}  // namespace velkor::detail
