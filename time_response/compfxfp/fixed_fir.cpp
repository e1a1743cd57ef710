// Fixed-point FIR kernel, direct form. The sum runs from the oldest tap down
// to the newest, and the delay line shifts in the same pass. Flag (1,1)
// reports an accumulator overflow anywhere in the sum, flag (2,1) an overflow
// of the output after the placement factor.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "time_response/compfxfp/fixed_fir_clear.h"
#include "time_response/compfxfp/kernel_views.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velkor::detail {

namespace {

template <QuantMode kMode>
inline __attribute__((always_inline)) float QuantizeAs(float x, float inverse) {
    float s = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    float q = std::fabs(x) * inverse;
    if constexpr (kMode == QuantMode::kRound) q = q + 0.5f;
    if constexpr (kMode == QuantMode::kTruncate) {
        if (s < 0.0f && q != FloorNonNegative(q)) q = q + 1.0f;
    }
    return s * FloorNonNegative(q);
}

// The single-length sum from the oldest tap down, with the delay line shift.
// The model is copied so that the stores into the delay line cannot alias it.
template <QuantMode kMode>
float SumSingle(const float* h, float* d, int last, const FixedModel& model, bool& overflow) {
    const FixedModel m = model;
    float acc = 0.0f;
    bool any = false;
    for (int n = last; n >= 1; --n) {
        acc = acc + QuantizeAs<kMode>(h[n] * d[n], m.inverse);
        any |= OverflowSingle(acc, m);
        d[n] = d[n - 1];
    }
    acc = acc + QuantizeAs<kMode>(h[0] * d[0], m.inverse);
    any |= OverflowSingle(acc, m);
    overflow = any;
    return acc;
}

double SumDouble(const double* h, float* d, int last, const FixedModel& model, bool& overflow) {
    const FixedModel m = model;
    double a = 0.0;
    bool any = false;
    for (int n = last; n >= 1; --n) {
        a = static_cast<double>(d[n]) * h[n] + a;
        any |= OverflowDouble(a, m);
        d[n] = d[n - 1];
    }
    a = static_cast<double>(d[0]) * h[0] + a;
    any |= OverflowDouble(a, m);
    overflow = any;
    return a;
}

}  // namespace

bool FixedFirSample(FirView& v, const FixedModel& m, float input, float& output) {
    *v.flag1 = 0;
    *v.flag2 = 0;
    bool accOverflow = false;
    float* d = v.delay;
    const int last = v.n - 1;
    d[0] = RoundScaled(input, m.scale);
    if (!m.doubleLength) {
        float acc;
        switch (m.quant) {
            case QuantMode::kRound:
                acc = SumSingle<QuantMode::kRound>(v.h, d, last, m, accOverflow);
                break;
            case QuantMode::kTruncate:
                acc = SumSingle<QuantMode::kTruncate>(v.h, d, last, m, accOverflow);
                break;
            default:
                acc = SumSingle<QuantMode::kSignMagnitude>(v.h, d, last, m, accOverflow);
                break;
        }
        output = acc * v.pf;
    } else {
        double a = SumDouble(v.hd, d, last, m, accOverflow);
        output = QuantizeWide(static_cast<double>(v.pf) * a, m);
    }
    bool outOverflow = OverflowSingle(output, m);
    if (accOverflow) *v.flag1 = -1;
    if (outOverflow) *v.flag2 = -1;
    return accOverflow || outOverflow;
}

namespace {

// kFixedLanes consecutive samples of the FIR at once over the forward history
// x of scaled inputs (x[p] the first sample's, x[p - n] the one n samples
// earlier): each lane is SumSingle or SumDouble of its sample, term by term
// in the same order; a lane whose sum leaves the range is saturated or
// wrapped at that term as the one-at-a-time sum does, and remembers it.
constexpr int kFixedLanes = 32;

#define VELKOR_LANES_INLINE inline __attribute__((always_inline))

template <QuantMode kMode>
VELKOR_LANES_INLINE void FixedLanesSingle(const float* h, int taps, const float* x, int p,
                                          const FixedModel& m, float* acc, bool* any) {
    const float high = m.high;
    const float low = m.low;
    const float inverse = m.inverse;
    for (int q = 0; q < kFixedLanes; ++q) {
        acc[q] = 0.0f;
        any[q] = false;
    }
    for (int n = taps - 1; n >= 0; --n) {
        const float hn = h[n];
        const float* xn = x + p - n;
        int out = 0;
        for (int q = 0; q < kFixedLanes; ++q) {
            acc[q] = acc[q] + QuantizeAs<kMode>(hn * xn[q], inverse);
            out |= static_cast<int>(acc[q] > high) | static_cast<int>(acc[q] < low);
        }
        if (out != 0)
            for (int q = 0; q < kFixedLanes; ++q) any[q] |= OverflowSingle(acc[q], m);
    }
}

VELKOR_LANES_INLINE void FixedLanesDouble(const double* h, int taps, const float* x, int p,
                                          const FixedModel& m, double* acc, bool* any) {
    const double high = m.saturate ? m.satHigh : m.wideHigh;
    const double low = m.saturate ? m.satLow : m.wideLow;
    for (int q = 0; q < kFixedLanes; ++q) {
        acc[q] = 0.0;
        any[q] = false;
    }
    for (int n = taps - 1; n >= 0; --n) {
        const double hn = h[n];
        const float* xn = x + p - n;
        int out = 0;
        for (int q = 0; q < kFixedLanes; ++q) {
            acc[q] = static_cast<double>(xn[q]) * hn + acc[q];
            out |= static_cast<int>(acc[q] > high) | static_cast<int>(acc[q] < low);
        }
        if (out != 0)
            for (int q = 0; q < kFixedLanes; ++q) any[q] |= OverflowDouble(acc[q], m);
    }
}

// One block of kFixedLanes samples: their outputs and how many of them
// overflowed; the flags are left as the last sample of the block sets them.
struct LaneResult {
    int overflows = 0;
    bool lastAcc = false;
    bool lastOut = false;
};

// The outputs of a block from its accumulators, with the overflow test after
// the placement factor; any[q] says the sum of output q overflowed.
template <class Acc>
VELKOR_LANES_INLINE LaneResult FinishLanes(const FirView& v, const FixedModel& m, const Acc* acc,
                                           const bool* any, float* output) {
    LaneResult r;
    for (int q = 0; q < kFixedLanes; ++q) {
        if constexpr (std::is_same_v<Acc, float>)
            output[q] = acc[q] * v.pf;
        else
            output[q] = QuantizeWide(static_cast<double>(v.pf) * acc[q], m);
        const bool out = OverflowSingle(output[q], m);
        r.overflows += any[q] || out ? 1 : 0;
        r.lastAcc = any[q];
        r.lastOut = out;
    }
    return r;
}

VELKOR_LANES_INLINE LaneResult FixedLanes(const FirView& v, const FixedModel& m, const float* x,
                                          int p, float* output) {
    bool any[kFixedLanes];
    if (!m.doubleLength) {
        float acc[kFixedLanes];
        switch (m.quant) {
            case QuantMode::kRound:
                FixedLanesSingle<QuantMode::kRound>(v.h, v.n, x, p, m, acc, any);
                break;
            case QuantMode::kTruncate:
                FixedLanesSingle<QuantMode::kTruncate>(v.h, v.n, x, p, m, acc, any);
                break;
            default:
                FixedLanesSingle<QuantMode::kSignMagnitude>(v.h, v.n, x, p, m, acc, any);
                break;
        }
        return FinishLanes(v, m, acc, any, output);
    }
    double acc[kFixedLanes];
    FixedLanesDouble(v.hd, v.n, x, p, m, acc, any);
    return FinishLanes(v, m, acc, any, output);
}

LaneResult FixedLanesPortable(const FirView& v, const FixedModel& m, const float* x, int p,
                              float* output) {
    return FixedLanes(v, m, x, p, output);
}

#if defined(__x86_64__) && defined(__GNUC__)
// QuantizeAs of eight products at once, for processors with AVX2: the sign
// as 1, -1 or 0, |h x| / S (plus 1/2 when rounding), its floor, the product.
template <QuantMode kMode>
__attribute__((target("avx2"), always_inline)) inline __m256 QuantizeAvx2(__m256 prod,
                                                                          __m256 inverse) {
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 s =
        _mm256_or_ps(_mm256_and_ps(_mm256_cmp_ps(prod, zero, _CMP_GT_OQ), one),
                     _mm256_and_ps(_mm256_cmp_ps(prod, zero, _CMP_LT_OQ), _mm256_set1_ps(-1.0f)));
    __m256 v = _mm256_mul_ps(_mm256_and_ps(prod, absMask), inverse);
    if constexpr (kMode == QuantMode::kRound) v = _mm256_add_ps(v, _mm256_set1_ps(0.5f));
    __m256 f = _mm256_round_ps(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    if constexpr (kMode == QuantMode::kTruncate) {
        const __m256 up =
            _mm256_round_ps(_mm256_add_ps(v, one), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        const __m256 bump =
            _mm256_and_ps(_mm256_cmp_ps(s, zero, _CMP_LT_OQ), _mm256_cmp_ps(v, f, _CMP_NEQ_UQ));
        f = _mm256_blendv_ps(f, up, bump);
    }
    return _mm256_mul_ps(s, f);
}

// The single-length sums eight lanes to a register, the operations of
// SumSingle: the quantized product added, the test against the limits after
// every term, the overflowing lanes handled one by one. The sums are named
// one by one so that they stay in registers; the test runs over all lanes at
// once as in DoubleLanesAvx2.
template <QuantMode kMode>
__attribute__((target("avx2"))) void SingleLanesAvx2(const float* h, int taps, const float* x,
                                                     int p, const FixedModel& m, float* acc,
                                                     bool* any) {
    static_assert(kFixedLanes == 32);
    const __m256 inverse = _mm256_set1_ps(m.inverse);
    const __m256 high = _mm256_set1_ps(m.high);
    const __m256 low = _mm256_set1_ps(m.low);
    __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
    for (int q = 0; q < kFixedLanes; ++q) any[q] = false;
    for (int n = taps - 1; n >= 0; --n) {
        const __m256 hn = _mm256_set1_ps(h[n]);
        const float* xn = x + p - n;
        const __m256 p0 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn));
        const __m256 p1 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn + 8));
        const __m256 p2 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn + 16));
        const __m256 p3 = _mm256_mul_ps(hn, _mm256_loadu_ps(xn + 24));
        s0 = _mm256_add_ps(s0, QuantizeAvx2<kMode>(p0, inverse));
        s1 = _mm256_add_ps(s1, QuantizeAvx2<kMode>(p1, inverse));
        s2 = _mm256_add_ps(s2, QuantizeAvx2<kMode>(p2, inverse));
        s3 = _mm256_add_ps(s3, QuantizeAvx2<kMode>(p3, inverse));
        // vmaxps and vminps give their second operand when either is NaN: a
        // NaN lane (which never overflows) is passed over, never the others.
        __m256 top = _mm256_max_ps(s0, low), bottom = _mm256_min_ps(s0, high);
        top = _mm256_max_ps(s1, top), bottom = _mm256_min_ps(s1, bottom);
        top = _mm256_max_ps(s2, top), bottom = _mm256_min_ps(s2, bottom);
        top = _mm256_max_ps(s3, top), bottom = _mm256_min_ps(s3, bottom);
        const __m256 out = _mm256_or_ps(_mm256_cmp_ps(top, high, _CMP_GT_OQ),
                                        _mm256_cmp_ps(bottom, low, _CMP_LT_OQ));
        if (_mm256_movemask_ps(out) != 0) {
            _mm256_storeu_ps(acc, s0);
            _mm256_storeu_ps(acc + 8, s1);
            _mm256_storeu_ps(acc + 16, s2);
            _mm256_storeu_ps(acc + 24, s3);
            for (int q = 0; q < kFixedLanes; ++q) any[q] |= OverflowSingle(acc[q], m);
            s0 = _mm256_loadu_ps(acc);
            s1 = _mm256_loadu_ps(acc + 8);
            s2 = _mm256_loadu_ps(acc + 16);
            s3 = _mm256_loadu_ps(acc + 24);
        }
    }
    _mm256_storeu_ps(acc, s0);
    _mm256_storeu_ps(acc + 8, s1);
    _mm256_storeu_ps(acc + 16, s2);
    _mm256_storeu_ps(acc + 24, s3);
}

__attribute__((target("avx2"), always_inline)) inline void StoreSums(double* at, __m256d s0,
                                                                     __m256d s1, __m256d s2,
                                                                     __m256d s3, __m256d s4,
                                                                     __m256d s5, __m256d s6,
                                                                     __m256d s7) {
    const __m256d all[8] = {s0, s1, s2, s3, s4, s5, s6, s7};
    for (int g = 0; g < 8; ++g) _mm256_storeu_pd(at + 4 * g, all[g]);
}

// The double-length sums four lanes to a register, the operations of
// SumDouble: x h + a and the test against the limits after every term, the
// overflowing lanes handled one by one. The sums are named one by one so
// that they stay in registers.
__attribute__((target("avx2"))) void DoubleLanesAvx2(const double* h, int taps, const float* x,
                                                     int p, const FixedModel& m, double* acc,
                                                     bool* any) {
    static_assert(kFixedLanes == 32);
    const __m256d high = _mm256_set1_pd(m.saturate ? m.satHigh : m.wideHigh);
    const __m256d low = _mm256_set1_pd(m.saturate ? m.satLow : m.wideLow);
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0, s7 = s0;
    for (int q = 0; q < kFixedLanes; ++q) any[q] = false;
    for (int n = taps - 1; n >= 0; --n) {
        const __m256d hn = _mm256_set1_pd(h[n]);
        const float* xn = x + p - n;
        s0 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn)), hn), s0);
        s1 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 4)), hn), s1);
        s2 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 8)), hn), s2);
        s3 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 12)), hn), s3);
        s4 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 16)), hn), s4);
        s5 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 20)), hn), s5);
        s6 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 24)), hn), s6);
        s7 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(xn + 28)), hn), s7);
        // vmaxpd and vminpd give their second operand when either is NaN: a
        // NaN lane (which never overflows) is passed over, never the others.
        __m256d top = _mm256_max_pd(s0, low), bottom = _mm256_min_pd(s0, high);
        top = _mm256_max_pd(s1, top), bottom = _mm256_min_pd(s1, bottom);
        top = _mm256_max_pd(s2, top), bottom = _mm256_min_pd(s2, bottom);
        top = _mm256_max_pd(s3, top), bottom = _mm256_min_pd(s3, bottom);
        top = _mm256_max_pd(s4, top), bottom = _mm256_min_pd(s4, bottom);
        top = _mm256_max_pd(s5, top), bottom = _mm256_min_pd(s5, bottom);
        top = _mm256_max_pd(s6, top), bottom = _mm256_min_pd(s6, bottom);
        top = _mm256_max_pd(s7, top), bottom = _mm256_min_pd(s7, bottom);
        const __m256d out = _mm256_or_pd(_mm256_cmp_pd(top, high, _CMP_GT_OQ),
                                         _mm256_cmp_pd(bottom, low, _CMP_LT_OQ));
        if (_mm256_movemask_pd(out) != 0) {
            StoreSums(acc, s0, s1, s2, s3, s4, s5, s6, s7);
            for (int q = 0; q < kFixedLanes; ++q) any[q] |= OverflowDouble(acc[q], m);
            s0 = _mm256_loadu_pd(acc);
            s1 = _mm256_loadu_pd(acc + 4);
            s2 = _mm256_loadu_pd(acc + 8);
            s3 = _mm256_loadu_pd(acc + 12);
            s4 = _mm256_loadu_pd(acc + 16);
            s5 = _mm256_loadu_pd(acc + 20);
            s6 = _mm256_loadu_pd(acc + 24);
            s7 = _mm256_loadu_pd(acc + 28);
        }
    }
    StoreSums(acc, s0, s1, s2, s3, s4, s5, s6, s7);
}

__attribute__((target("avx2"))) LaneResult FixedLanesAvx2(const FirView& v, const FixedModel& m,
                                                          const float* x, int p, float* output) {
    bool any[kFixedLanes];
    if (m.doubleLength) {
        double wide[kFixedLanes];
        DoubleLanesAvx2(v.hd, v.n, x, p, m, wide, any);
        return FinishLanes(v, m, wide, any, output);
    }
    float acc[kFixedLanes];
    switch (m.quant) {
        case QuantMode::kRound:
            SingleLanesAvx2<QuantMode::kRound>(v.h, v.n, x, p, m, acc, any);
            break;
        case QuantMode::kTruncate:
            SingleLanesAvx2<QuantMode::kTruncate>(v.h, v.n, x, p, m, acc, any);
            break;
        default:
            SingleLanesAvx2<QuantMode::kSignMagnitude>(v.h, v.n, x, p, m, acc, any);
            break;
    }
    return FinishLanes(v, m, acc, any, output);
}
bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#else
constexpr auto FixedLanesAvx2 = FixedLanesPortable;
bool HasAvx2() { return false; }
#endif

}  // namespace

int FixedFirBlockCounted(FirView& v, const FixedModel& m, const float* input, float* output,
                         int count, float* history, bool vector, FirPathCounts* counts) {
    if (count <= 0) return 0;
    const int taps = v.n;
    float* d = v.delay;
    const int past = taps - 1;
    for (int n = 1; n <= past; ++n) history[past - n] = d[n];
    for (int i = 0; i < count; ++i) history[past + i] = RoundScaled(input[i], m.scale);
    const bool avx2 = vector && HasAvx2();
    const auto lanes = avx2 ? FixedLanesAvx2 : FixedLanesPortable;
    // Blocks whose sums do not overflow are summed without the overflow
    // handling (fixed_fir_clear.cpp).
    static_assert(DoubleFirSums::kLanes == kFixedLanes);
    DoubleFirSums sums;
    if (m.doubleLength && count >= kFixedLanes) sums.Prepare(v.hd, taps, history, past + count, m);
    int overflows = 0;
    // After a block that had to be summed again term by term, the next ones
    // go term by term at once, for a span that doubles with each such block
    // (up to kMaxSkip) and is reset by one that stays clear.
    constexpr int kMaxSkip = 64;
    int skip = 0;
    int span = 1;
    int i = 0;
    for (; i + kFixedLanes <= count; i += kFixedLanes) {
        LaneResult r;
        const bool none[kFixedLanes] = {};
        float single[kFixedLanes];
        double wide[kFixedLanes];
        bool clear = false;
        bool narrow = false;
        if (skip > 0) {
            --skip;
        } else {
            if (!m.doubleLength)
                clear = SingleSumsClear(v.h, taps, history, past + i, m, avx2, single);
            else if (sums.NarrowSums(past + i, avx2, wide))
                narrow = true;
            else
                clear = sums.WideSums(past + i, avx2, wide);
            if (clear || narrow) {
                span = 1;
            } else {
                skip = span;
                span = std::min(2 * span, kMaxSkip);
            }
        }
        if (clear || narrow) {
            r = m.doubleLength ? FinishLanes(v, m, wide, none, output + i)
                               : FinishLanes(v, m, single, none, output + i);
            if (counts != nullptr) ++(narrow ? counts->narrow : counts->clear);
        } else {
            r = lanes(v, m, history, past + i, output + i);
            if (counts != nullptr) ++counts->definedOrder;
        }
        overflows += r.overflows;
        *v.flag1 = r.lastAcc ? -1 : 0;
        *v.flag2 = r.lastOut ? -1 : 0;
    }
    // The rest one at a time, through the delay line as the sample step runs.
    const int last = past + i - 1;
    if (i > 0) {
        for (int n = 1; n <= past; ++n) d[n] = history[last - n + 1];
        d[0] = history[last];
    }
    for (; i < count; ++i) {
        float out = 0.0f;
        overflows += FixedFirSample(v, m, input[i], out) ? 1 : 0;
        output[i] = out;
    }
    return overflows;
}

int FixedFirBlock(FirView& v, const FixedModel& m, const float* input, float* output, int count,
                  float* history, bool vector) {
    return FixedFirBlockCounted(v, m, input, output, count, history, vector, nullptr);
}

}  // namespace velkor::detail
