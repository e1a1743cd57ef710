// FIR sums of a block without the per-term overflow handling.
//
// Single length. The one-at-a-time sum (SumSingle) adds the quantized
// products in float and saturates or wraps a sum that leaves -S..S-1. Until
// the first sum that leaves the range, that handling changes nothing; so the
// same additions, with each sum only compared with the limits (through the
// running largest and smallest sum of the block), give the same bits when
// no sum left the range, and a block where one did keeps the one-at-a-time
// sum. A NaN term makes its sum NaN for good, which no comparison sees, so a
// NaN result also keeps the one-at-a-time sum (its NaN is the reference's to
// choose).
// The AVX2 terms are formed with fewer operations, equal to QuantizeAs but
// for the sign of a zero term from a product -0: "RD" as
// trunc(p / S + copysign(1/2, p)) (rounding is symmetric, so this is
// sign(p) floor(|p| / S + 1/2) with the same float sum), "SM" as
// trunc(p / S), "TR" with the sign of p put back by its sign bit. A zero's
// sign matters only when added to -0, and the sum is never -0 before its
// first overflow: it starts at +0, and a float sum is -0 only if both
// addends are.
//
// Double length, any values: as for single length, the products and sums of
// SumDouble in their order, each sum only compared with the limits.
//
// Double length, every value in 16 bits: sums in 32-bit integers, two taps
// at a time.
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
// each pair, a(0) included, over all outputs of the block.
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
#include "time_response/compfxfp/fixed_fir_clear.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velkor::detail {

namespace {

constexpr int kChunk = 32;
constexpr int kLanes = DoubleFirSums::kLanes;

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
// Eight outputs to a register; one vpmaddwd forms two terms of each. The
// running values are named one by one so that they stay in registers; the
// largest and smallest sums are kept over all the block's outputs at once.
__attribute__((target("avx2"))) bool PairSumsAvx2(const uint32_t* hp, int pairs, const uint32_t* xp,
                                                  int p, PairBounds b, double* acc) {
    static_assert(kLanes == 32);
    __m256i s0 = _mm256_setzero_si256(), s1 = s0, s2 = s0, s3 = s0, top = s0, bottom = s0;
    for (int k = pairs - 1; k >= 0; --k) {
        const __m256i hk = _mm256_set1_epi32(static_cast<int32_t>(hp[k]));
        const __m256i* xk = reinterpret_cast<const __m256i*>(xp + p - 2 * k);
        s0 = _mm256_add_epi32(s0, _mm256_madd_epi16(hk, _mm256_loadu_si256(xk)));
        s1 = _mm256_add_epi32(s1, _mm256_madd_epi16(hk, _mm256_loadu_si256(xk + 1)));
        s2 = _mm256_add_epi32(s2, _mm256_madd_epi16(hk, _mm256_loadu_si256(xk + 2)));
        s3 = _mm256_add_epi32(s3, _mm256_madd_epi16(hk, _mm256_loadu_si256(xk + 3)));
        top = _mm256_max_epi32(
            top, _mm256_max_epi32(_mm256_max_epi32(s0, s1), _mm256_max_epi32(s2, s3)));
        bottom = _mm256_min_epi32(
            bottom, _mm256_min_epi32(_mm256_min_epi32(s0, s1), _mm256_min_epi32(s2, s3)));
    }
    const __m256i outside =
        _mm256_or_si256(_mm256_cmpgt_epi32(top, _mm256_set1_epi32(b.top)),
                        _mm256_cmpgt_epi32(_mm256_set1_epi32(b.bottom), bottom));
    alignas(32) int32_t out[kLanes];
    _mm256_store_si256(reinterpret_cast<__m256i*>(out), s0);
    _mm256_store_si256(reinterpret_cast<__m256i*>(out + 8), s1);
    _mm256_store_si256(reinterpret_cast<__m256i*>(out + 16), s2);
    _mm256_store_si256(reinterpret_cast<__m256i*>(out + 24), s3);
    for (int q = 0; q < kLanes; ++q) acc[q] = out[q];
    return _mm256_testz_si256(outside, outside) != 0;
}
#else
constexpr auto PairSumsAvx2 = PairSumsPortable;
#endif

// The one-at-a-time sums of a block by `step` (the sum after one more term),
// each only compared with the limits: the running largest and smallest,
// std::max(top, a) keeping top when a is NaN.
template <class Real, class Step>
bool ClearPortable(const Real* h, int taps, const Real* x, int p, Real high, Real low, Real* acc,
                   Step step) {
    Real top[kLanes] = {};
    Real bottom[kLanes] = {};
    for (int q = 0; q < kLanes; ++q) acc[q] = 0;
    for (int n = taps - 1; n >= 0; --n) {
        const Real hn = h[n];
        const Real* xn = x + p - n;
        for (int q = 0; q < kLanes; ++q) {
            acc[q] = step(acc[q], hn, xn[q]);
            top[q] = std::max(top[q], acc[q]);
            bottom[q] = std::min(bottom[q], acc[q]);
        }
    }
    bool inside = true;
    for (int q = 0; q < kLanes; ++q)
        inside = inside && top[q] <= high && bottom[q] >= low && acc[q] == acc[q];
    return inside;
}

template <QuantMode kMode>
bool SingleClearPortable(const float* h, int taps, const float* x, int p, const FixedModel& m,
                         float* acc) {
    const float inverse = m.inverse;
    return ClearPortable(h, taps, x, p, m.high, m.low, acc, [inverse](float a, float hn, float xn) {
        return a + QuantizeAs<kMode>(hn * xn, inverse);
    });
}

#if defined(__x86_64__) && defined(__GNUC__)
// The quantized product of the AVX2 single-length sums.
template <QuantMode kMode>
__attribute__((target("avx2"), always_inline)) inline __m256 TermAvx2(__m256 prod, __m256 inverse) {
    constexpr int kDown = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;
    constexpr int kToZero = _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC;
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    if constexpr (kMode == QuantMode::kRound) {
        const __m256 signedHalf = _mm256_or_ps(_mm256_and_ps(prod, signBit), _mm256_set1_ps(0.5f));
        return _mm256_round_ps(_mm256_add_ps(_mm256_mul_ps(prod, inverse), signedHalf), kToZero);
    } else if constexpr (kMode == QuantMode::kSignMagnitude) {
        return _mm256_round_ps(_mm256_mul_ps(prod, inverse), kToZero);
    } else {
        const __m256 v = _mm256_mul_ps(_mm256_andnot_ps(signBit, prod), inverse);
        const __m256 f = _mm256_round_ps(v, kDown);
        const __m256 up = _mm256_round_ps(_mm256_add_ps(v, _mm256_set1_ps(1.0f)), kDown);
        const __m256 bump = _mm256_and_ps(_mm256_cmp_ps(prod, _mm256_setzero_ps(), _CMP_LT_OQ),
                                          _mm256_cmp_ps(v, f, _CMP_NEQ_UQ));
        return _mm256_xor_ps(_mm256_blendv_ps(f, up, bump), _mm256_and_ps(prod, signBit));
    }
}

// Eight outputs to a register, the running values named one by one so that
// they stay in registers; the largest and smallest sums are kept over all
// the block's outputs at once. A NaN sum may hide other outputs from the
// extremes (vmaxps and vminps give their second operand when either is NaN),
// but it stays NaN to the end, where the block is refused. WideClearAvx2
// likewise.
template <QuantMode kMode>
__attribute__((target("avx2"))) bool SingleClearAvx2(const float* h, int taps, const float* x,
                                                     int p, const FixedModel& m, float* acc) {
    static_assert(kLanes == 32);
    const __m256 inverse = _mm256_set1_ps(m.inverse);
    __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0, top = s0, bottom = s0;
    for (int n = taps - 1; n >= 0; --n) {
        const __m256 hn = _mm256_set1_ps(h[n]);
        const float* xn = x + p - n;
        const __m256 p0 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn));
        const __m256 p1 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn + 8));
        const __m256 p2 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn + 16));
        const __m256 p3 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn + 24));
        s0 = _mm256_add_ps(s0, TermAvx2<kMode>(p0, inverse));
        s1 = _mm256_add_ps(s1, TermAvx2<kMode>(p1, inverse));
        s2 = _mm256_add_ps(s2, TermAvx2<kMode>(p2, inverse));
        s3 = _mm256_add_ps(s3, TermAvx2<kMode>(p3, inverse));
        top = _mm256_max_ps(_mm256_max_ps(_mm256_max_ps(s0, s1), _mm256_max_ps(s2, s3)), top);
        bottom = _mm256_min_ps(_mm256_min_ps(_mm256_min_ps(s0, s1), _mm256_min_ps(s2, s3)), bottom);
    }
    __m256 outside = _mm256_or_ps(_mm256_cmp_ps(top, _mm256_set1_ps(m.high), _CMP_GT_OQ),
                                  _mm256_cmp_ps(bottom, _mm256_set1_ps(m.low), _CMP_LT_OQ));
    const __m256 sums[4] = {s0, s1, s2, s3};
    for (int g = 0; g < 4; ++g) {
        outside = _mm256_or_ps(outside, _mm256_cmp_ps(sums[g], sums[g], _CMP_UNORD_Q));
        _mm256_storeu_ps(acc + 8 * g, sums[g]);
    }
    return _mm256_movemask_ps(outside) == 0;
}
#else
template <QuantMode kMode>
constexpr auto SingleClearAvx2 = SingleClearPortable<kMode>;
#endif

template <QuantMode kMode>
bool SingleClear(const float* h, int taps, const float* x, int p, const FixedModel& m, bool avx2,
                 float* acc) {
    return avx2 ? SingleClearAvx2<kMode>(h, taps, x, p, m, acc)
                : SingleClearPortable<kMode>(h, taps, x, p, m, acc);
}

// The double-length sums of SumDouble, each only compared with the limits.
bool WideClearPortable(const double* h, int taps, const double* x, int p, double high, double low,
                       double* acc) {
    return ClearPortable(h, taps, x, p, high, low, acc,
                         [](double a, double hn, double xn) { return xn * hn + a; });
}

#if defined(__x86_64__) && defined(__GNUC__)
// Four outputs to a register, named one by one as in SingleClearAvx2.
__attribute__((target("avx2"))) bool WideClearAvx2(const double* h, int taps, const double* x,
                                                   int p, double high, double low, double* acc) {
    static_assert(kLanes == 32);
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0, s7 = s0,
            top = s0, bottom = s0;
    for (int n = taps - 1; n >= 0; --n) {
        const __m256d hn = _mm256_set1_pd(h[n]);
        const double* xn = x + p - n;
        s0 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn), hn), s0);
        s1 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 4), hn), s1);
        s2 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 8), hn), s2);
        s3 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 12), hn), s3);
        s4 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 16), hn), s4);
        s5 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 20), hn), s5);
        s6 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 24), hn), s6);
        s7 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(xn + 28), hn), s7);
        const __m256d up =
            _mm256_max_pd(_mm256_max_pd(_mm256_max_pd(s0, s1), _mm256_max_pd(s2, s3)),
                          _mm256_max_pd(_mm256_max_pd(s4, s5), _mm256_max_pd(s6, s7)));
        const __m256d down =
            _mm256_min_pd(_mm256_min_pd(_mm256_min_pd(s0, s1), _mm256_min_pd(s2, s3)),
                          _mm256_min_pd(_mm256_min_pd(s4, s5), _mm256_min_pd(s6, s7)));
        top = _mm256_max_pd(up, top);
        bottom = _mm256_min_pd(down, bottom);
    }
    __m256d outside = _mm256_or_pd(_mm256_cmp_pd(top, _mm256_set1_pd(high), _CMP_GT_OQ),
                                   _mm256_cmp_pd(bottom, _mm256_set1_pd(low), _CMP_LT_OQ));
    const __m256d sums[8] = {s0, s1, s2, s3, s4, s5, s6, s7};
    for (int g = 0; g < 8; ++g) {
        outside = _mm256_or_pd(outside, _mm256_cmp_pd(sums[g], sums[g], _CMP_UNORD_Q));
        _mm256_storeu_pd(acc + 4 * g, sums[g]);
    }
    return _mm256_movemask_pd(outside) == 0;
}
#else
constexpr auto WideClearAvx2 = WideClearPortable;
#endif

}  // namespace

bool SingleSumsClear(const float* h, int taps, const float* x, int p, const FixedModel& m,
                     bool avx2, float* acc) {
    switch (m.quant) {
        case QuantMode::kRound:
            return SingleClear<QuantMode::kRound>(h, taps, x, p, m, avx2, acc);
        case QuantMode::kTruncate:
            return SingleClear<QuantMode::kTruncate>(h, taps, x, p, m, avx2, acc);
        case QuantMode::kSignMagnitude:
            break;
    }
    return SingleClear<QuantMode::kSignMagnitude>(h, taps, x, p, m, avx2, acc);
}

void DoubleFirSums::Prepare(const double* h, int taps, const float* x, int length,
                            const FixedModel& m) {
    h_ = h;
    taps_ = taps;
    high_ = m.saturate ? m.satHigh : m.wideHigh;
    low_ = m.saturate ? m.satLow : m.wideLow;
    wideInput_.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) wideInput_[static_cast<std::size_t>(i)] = x[i];
    narrowTaps_ = std::isfinite(high_) && std::isfinite(low_) && taps >= 1;
    largestTap_ = 0;
    for (int n = 0; n < taps && narrowTaps_; ++n) {
        narrowTaps_ = Narrow(h[n]);
        largestTap_ = std::max(largestTap_, std::fabs(h[n]));
    }
    if (!narrowTaps_) return;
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

bool DoubleFirSums::NarrowSums(int p, bool avx2, double* acc) const {
    if (!narrowTaps_) return false;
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

bool DoubleFirSums::WideSums(int p, bool avx2, double* acc) const {
    // Limits that are not numbers (a restored state) keep the one-at-a-time sum.
    if (!(std::isfinite(high_) && std::isfinite(low_))) return false;
    return (avx2 ? WideClearAvx2 : WideClearPortable)(h_, taps_, wideInput_.data(), p, high_, low_,
                                                      acc);
}

}  // namespace velkor::detail
