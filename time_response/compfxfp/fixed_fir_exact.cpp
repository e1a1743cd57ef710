// Double-length FIR sums in 32-bit integers, two taps at a time.
//
// The one-at-a-time sum (SumDouble) adds the terms t = h(n) x(p - n) from the
// oldest tap down, a(j) = a(j - 1) + t(j), a(0) = 0, and tests every a(j)
// against the limits L- < 0 < L+ of the addition mode. Why a block may skip
// those tests:
//
// Let every tap and every input of the block's window be a whole number in
// -2^15..2^15 - 1, and M = (largest |h|) (largest |x| of the window), so that
// |t| <= M <= 2^30. Take the limits within 32 bits, H = min(L+, 2^31 - 1) and
// Lo = max(L-, -2^31), and require Lo + M <= 0 <= H - M. The block adds the
// terms two at a time (consecutive terms of the defined order; a zero term
// in front when the count is odd) in 32-bit two's complement, which gives
// every sum modulo 2^32, and keeps the largest and smallest of the sums after
// each pair, a(0) included.
//
// If these all lie in Lo + M..H - M, every a(j) was computed true and lies in
// Lo..H. By induction over the pairs: while the sums so far are true and in
// Lo + M..H - M, the next term gives a true a(j + 1) in Lo..H, and the pair
// (|t + t'| <= 2M) a true a(j + 2) in Lo - M..H + M. Its 32-bit value is
// a(j + 2) itself when that fits 32 bits; else a(j + 2) > 2^31 - 1 and its
// value a(j + 2) - 2^32 <= M - 2^31 - 1 lies below Lo + M, or a(j + 2) < -2^31
// and its value a(j + 2) + 2^32 >= 2^31 - M lies above H - M. So the first
// sum to leave Lo + M..H - M is seen to leave it, and such a block keeps the
// one-at-a-time sum. In a block that passes, no a(j) leaves L-..L+: nothing
// is flagged, saturated or wrapped; every product and sum of the one-at-a-
// time sum is a whole number below 2^53, which double holds exactly; and its
// accumulator is the exact a(N), which the 32-bit sum gives. (It is never
// -0: it starts at +0, and a sum of two values is -0 only if both are.)
//
// M is a product of two whole numbers at most 2^15 each, exact in double; the
// largest |x| is taken over chunks of 32 inputs that cover the window, which
// only makes M larger.
#include "time_response/compfxfp/fixed_fir_exact.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velkor::detail {

namespace {

constexpr int kChunk = 32;
constexpr int kLanes = ExactFirSums::kLanes;

bool Narrow(double v) { return v >= -32768.0 && v <= 32767.0 && v == std::floor(v); }

// A value known to be Narrow, as its 16-bit two's complement pattern.
uint32_t Bits16(double v) {
    return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int32_t>(v)));
}
uint32_t Pair(double low, double high) { return Bits16(low) | (Bits16(high) << 16); }
int32_t LowHalf(uint32_t u) { return static_cast<int16_t>(static_cast<uint16_t>(u & 0xffffu)); }
int32_t HighHalf(uint32_t u) { return static_cast<int16_t>(static_cast<uint16_t>(u >> 16)); }

// The window's sums may be taken when the sums after each pair stay within
// bottom..top.
struct PairBounds {
    int32_t top = 0;
    int32_t bottom = 0;
};

// Output q of the block takes, for tap pair k, element p + q - 2k of the
// input pairs: h(2k) x(p + q - 2k) + h(2k + 1) x(p + q - 2k - 1). The pairs
// run from the oldest taps down. Unsigned sums: a lane that leaves the range
// may wrap without undefined behaviour; it is refused at the end.
bool PairSumsPortable(const uint32_t* hp, int pairs, const uint32_t* xp, int p, PairBounds b,
                      double* acc) {
    uint32_t s[kLanes] = {};
    int32_t top[kLanes] = {};
    int32_t bottom[kLanes] = {};
    for (int k = pairs - 1; k >= 0; --k) {
        const int32_t h0 = LowHalf(hp[k]);
        const int32_t h1 = HighHalf(hp[k]);
        const uint32_t* xk = xp + p - 2 * k;
        for (int q = 0; q < kLanes; ++q) {
            s[q] += static_cast<uint32_t>(h0 * LowHalf(xk[q])) +
                    static_cast<uint32_t>(h1 * HighHalf(xk[q]));
            const int32_t a = static_cast<int32_t>(s[q]);
            top[q] = std::max(top[q], a);
            bottom[q] = std::min(bottom[q], a);
        }
    }
    bool inside = true;
    for (int q = 0; q < kLanes; ++q) {
        inside = inside && top[q] <= b.top && bottom[q] >= b.bottom;
        acc[q] = static_cast<int32_t>(s[q]);
    }
    return inside;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight outputs to a register; one vpmaddwd forms two terms of each.
__attribute__((target("avx2"))) bool PairSumsAvx2(const uint32_t* hp, int pairs, const uint32_t* xp,
                                                  int p, PairBounds b, double* acc) {
    constexpr int kGroups = kLanes / 8;
    __m256i s[kGroups], top[kGroups], bottom[kGroups];
    for (int g = 0; g < kGroups; ++g) s[g] = top[g] = bottom[g] = _mm256_setzero_si256();
    for (int k = pairs - 1; k >= 0; --k) {
        const __m256i hk = _mm256_set1_epi32(static_cast<int32_t>(hp[k]));
        const uint32_t* xk = xp + p - 2 * k;
        for (int g = 0; g < kGroups; ++g) {
            const __m256i xv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xk + 8 * g));
            s[g] = _mm256_add_epi32(s[g], _mm256_madd_epi16(hk, xv));
            top[g] = _mm256_max_epi32(top[g], s[g]);
            bottom[g] = _mm256_min_epi32(bottom[g], s[g]);
        }
    }
    const __m256i limitTop = _mm256_set1_epi32(b.top);
    const __m256i limitBottom = _mm256_set1_epi32(b.bottom);
    __m256i outside = _mm256_setzero_si256();
    alignas(32) int32_t out[kLanes];
    for (int g = 0; g < kGroups; ++g) {
        outside = _mm256_or_si256(outside, _mm256_cmpgt_epi32(top[g], limitTop));
        outside = _mm256_or_si256(outside, _mm256_cmpgt_epi32(limitBottom, bottom[g]));
        _mm256_store_si256(reinterpret_cast<__m256i*>(out + 8 * g), s[g]);
    }
    for (int q = 0; q < kLanes; ++q) acc[q] = out[q];
    return _mm256_testz_si256(outside, outside) != 0;
}
#else
constexpr auto PairSumsAvx2 = PairSumsPortable;
#endif

}  // namespace

void ExactFirSums::Prepare(const double* h, int taps, const float* x, int length,
                           const FixedModel& m) {
    taps_ = taps;
    high_ = m.saturate ? m.satHigh : m.wideHigh;
    low_ = m.saturate ? m.satLow : m.wideLow;
    usable_ = std::isfinite(high_) && std::isfinite(low_) && taps >= 1;
    largestTap_ = 0;
    for (int n = 0; n < taps && usable_; ++n) {
        usable_ = Narrow(h[n]);
        largestTap_ = std::max(largestTap_, std::fabs(h[n]));
    }
    if (!usable_) return;
    const int pairs = (taps + 1) / 2;
    tapPairs_.resize(static_cast<std::size_t>(pairs));
    for (int k = 0; k < pairs; ++k)
        tapPairs_[static_cast<std::size_t>(k)] =
            Pair(h[2 * k], 2 * k + 1 < taps ? h[2 * k + 1] : 0);
    const int chunks = (length + kChunk - 1) / kChunk;
    chunkMax_.assign(static_cast<std::size_t>(chunks), 0.0f);
    chunkNarrow_.assign(static_cast<std::size_t>(chunks), 1);
    // A value outside 16 bits is held as 0: it lies outside every window
    // that takes this way, where it only meets the zero of the padding tap.
    inputPairs_.resize(static_cast<std::size_t>(length));
    double previous = 0;
    for (int i = 0; i < length; ++i) {
        const std::size_t c = static_cast<std::size_t>(i / kChunk);
        double v = x[i];
        if (Narrow(v)) {
            chunkMax_[c] = std::max(chunkMax_[c], static_cast<float>(std::fabs(v)));
        } else {
            chunkNarrow_[c] = 0;
            v = 0;
        }
        inputPairs_[static_cast<std::size_t>(i)] = Pair(v, previous);
        previous = v;
    }
}

bool ExactFirSums::Sum(int p, bool avx2, double* acc) const {
    if (!usable_) return false;
    float largest = 0;
    for (int c = (p - (taps_ - 1)) / kChunk; c <= (p + kLanes - 1) / kChunk; ++c) {
        if (chunkNarrow_[static_cast<std::size_t>(c)] == 0) return false;
        largest = std::max(largest, chunkMax_[static_cast<std::size_t>(c)]);
    }
    const double most = largestTap_ * static_cast<double>(largest);  // M
    const double high = std::min(high_, 2147483647.0);
    const double low = std::max(low_, -2147483648.0);
    const double top = std::floor(high - most);
    const double bottom = std::ceil(low + most);
    if (!(top >= 0 && bottom <= 0)) return false;
    const PairBounds b{static_cast<int32_t>(top), static_cast<int32_t>(bottom)};
    const int pairs = static_cast<int>(tapPairs_.size());
    return (avx2 ? PairSumsAvx2 : PairSumsPortable)(tapPairs_.data(), pairs, inputPairs_.data(), p,
                                                    b, acc);
}

}  // namespace velkor::detail
