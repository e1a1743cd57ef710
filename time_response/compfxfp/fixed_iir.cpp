// Fixed-point IIR kernels: canonic-form and merged second-order sections and
// the first-order section, in single- and double-length accumulation, plain or
// with the FACT2BD doubling of the halved B and A2D products.
//
// Single-length: every product is rounded to a float and quantized, every
// partial sum is checked (overflow handling, then stored as a partial term).
// Double-length: one accumulator runs through the section unquantized; at each
// check it is saturated or wrapped in place and its quantized value is stored
// as the partial term.
//
// A whole buffer runs its second-order sections in AVX2 lanes where the
// processor has them (fixed_iir_lanes.h), else as the scalar wavefront below;
// both leave every output, state, term and flag as the sample steps do.
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "time_response/compfxfp/fixed_iir.h"
#include "time_response/compfxfp/kernel_views.h"
#include "time_response/compfxfp/kernels.h"
// Last: compiled for AVX2, entered after the processor check.
#include "time_response/compfxfp/fixed_iir_lanes.h"

namespace velkor::detail {

float WrapSingleLane(float x, const FixedModel& m) {
    return WrapInto(x, m.wrapStep, m.high, m.low);
}

double WrapWideLane(double x, const FixedModel& m) {
    return WrapInto(x, m.wideStep, m.wideHigh, m.wideLow);
}

namespace {

// Four QuantizeAs<Mode> at once, each lane with the scalar operations (SSE2
// is part of every x86-64 processor; elsewhere the scalar loop).
template <QuantMode Mode>
inline void Quantize4(const float* p, float inverse, float* q) {
#if defined(__SSE2__)
    const __m128 x = _mm_loadu_ps(p);
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 s = _mm_or_ps(_mm_and_ps(_mm_cmpgt_ps(x, zero), one),
                               _mm_and_ps(_mm_cmplt_ps(x, zero), _mm_set1_ps(-1.0f)));
    const __m128 big = _mm_set1_ps(8388608.0f);
    auto floorNonNegative = [big](__m128 m) {
        __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(m));
        __m128 small = _mm_cmplt_ps(m, big);
        return _mm_or_ps(_mm_and_ps(small, whole), _mm_andnot_ps(small, m));
    };
    __m128 a = _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)));
    a = _mm_mul_ps(a, _mm_set1_ps(inverse));
    if constexpr (Mode == QuantMode::kRound) {
        a = _mm_add_ps(a, _mm_set1_ps(0.5f));
    } else if constexpr (Mode == QuantMode::kTruncate) {
        __m128 up = _mm_and_ps(_mm_cmplt_ps(x, zero), _mm_cmpneq_ps(a, floorNonNegative(a)));
        a = _mm_add_ps(a, _mm_and_ps(up, one));
    }
    _mm_storeu_ps(q, _mm_mul_ps(s, floorNonNegative(a)));
#else
    for (int j = 0; j < 4; ++j) q[j] = QuantizeAs<Mode>(p[j], inverse);
#endif
}

// The modes are template arguments, so that a buffer runs one loop per mode
// combination with no per-operation dispatch.
template <QuantMode Mode, bool Sat>
struct Checker {
    IirView& v;
    const FixedModel& m;
    double wideInverse;  // 1/S in double
    bool any = false;

    // Single-length check i of section k: handle the overflow, store, go on
    // with the handled value.
    float Single(int i, int k, float t) {
        if (OverflowSingleAs<Sat>(t, m)) {
            v.flag[i][k] = -1;
            any = true;
        }
        v.term[i][k] = t;
        return t;
    }
    // Double-length check i: the accumulator changes in place; the term is its
    // quantized value. Rounding an accumulator just below S^2 gives S, one
    // beyond the largest word: that word is handled (and flagged) like a
    // single-length sum, so every stored term stays within -S..S-1.
    float Wide(int i, int k, double& a) {
        if (OverflowDoubleAs<Sat>(a, m)) {
            v.flag[i][k] = -1;
            any = true;
        }
        float t = QuantizeWideAs<Mode>(a, wideInverse);
        if (OverflowSingleAs<Sat>(t, m)) {
            v.flag[i][k] = -1;
            any = true;
        }
        v.term[i][k] = t;
        return t;
    }
    float Q(float p) const { return QuantizeAs<Mode>(p, m.inverse); }
    void Q4(const float* p, float* q) const { Quantize4<Mode>(p, m.inverse, q); }
};

void ClearFlags(IirView& v) {
    for (int i = 1; i <= 6; ++i)
        for (int k = 1; k <= v.sc; ++k) v.flag[i][k] = 0;
}

inline double W(float x) { return static_cast<double>(x); }

// Second-order section k of the canonic form, one sample.
template <bool wide, bool fact2bd, class Ck>
[[gnu::always_inline]] inline void CanonicSection(IirView& v, Ck& ck, int k) {
    float* x = v.x;
    const float f = v.f;
    {
        v.wnm2[k] = v.wnm1[k];
        v.wnm1[k] = v.wn[k];
        const float wnm1 = v.wnm1[k];
        const float wnm2 = v.wnm2[k];
        if constexpr (!wide && !fact2bd) {
            const float p[4] = {v.a1[k] * x[k - 1], v.b[k] * wnm1, v.a2e[k] * wnm2,
                                v.a2d[k] * wnm1};
            float q[4];
            ck.Q4(p, q);
            float t = q[0] - q[1];
            t = ck.Single(1, k, t);
            t = ck.Single(2, k, t - ck.Q(v.c[k] * wnm2));
            t = ck.Single(3, k, t * f);
            v.wn[k] = t;
            t = ck.Single(4, k, q[2] + q[3]);
            t = ck.Single(5, k, t + ck.Q(v.a2[k] * v.wn[k]));
            x[k] = ck.Single(6, k, t * f);
        } else if constexpr (!wide) {
            float t = ck.Single(1, k, ck.Q(v.a1[k] * x[k - 1]) - ck.Q(v.b[k] * wnm1));
            t = ck.Single(2, k, t - ck.Q(v.b[k] * wnm1));
            v.wn[k] = ck.Single(3, k, t - ck.Q(v.c[k] * wnm2));
            t = ck.Single(4, k, ck.Q(v.a2e[k] * wnm2) + ck.Q(v.a2d[k] * wnm1));
            t = ck.Single(5, k, t + ck.Q(v.a2d[k] * wnm1));
            x[k] = ck.Single(6, k, t + ck.Q(v.a2[k] * v.wn[k]));
        } else if constexpr (!fact2bd) {
            double a = W(x[k - 1]) * v.a1w[k] - W(wnm1) * v.bw[k];
            ck.Wide(1, k, a);
            a = a - W(wnm2) * v.cw[k];
            ck.Wide(2, k, a);
            a = W(f) * a;
            v.wn[k] = ck.Wide(3, k, a);
            a = W(wnm2) * v.a2ew[k] + W(wnm1) * v.a2dw[k];
            ck.Wide(4, k, a);
            a = W(v.wn[k]) * v.a2w[k] + a;
            ck.Wide(5, k, a);
            a = W(f) * a;
            x[k] = ck.Wide(6, k, a);
        } else {
            double a = W(x[k - 1]) * v.a1w[k] - W(wnm1) * v.bw[k];
            ck.Wide(1, k, a);
            a = a - W(wnm1) * v.bw[k];
            ck.Wide(2, k, a);
            a = a - W(wnm2) * v.cw[k];
            v.wn[k] = ck.Wide(3, k, a);
            a = W(wnm2) * v.a2ew[k] + W(wnm1) * v.a2dw[k];
            ck.Wide(4, k, a);
            a = W(wnm1) * v.a2dw[k] + a;
            ck.Wide(5, k, a);
            a = W(v.wn[k]) * v.a2w[k] + a;
            x[k] = ck.Wide(6, k, a);
        }
    }
}

template <bool wide, bool fact2bd, class Ck>
[[gnu::always_inline]] inline void CanonicFirstOrder(IirView& v, Ck& ck) {
    const int k = v.ns + 1;
    float* x = v.x;
    const float g = v.g;
    v.wnm1[k] = v.wn[k];
    const float wnm1 = v.wnm1[k];
    if constexpr (!wide) {
        float t = ck.Single(1, k, ck.Q(v.a1[k] * x[k - 1]) - ck.Q(v.c[k] * wnm1));
        v.wn[k] = ck.Single(3, k, t * g);
        t = ck.Single(4, k, ck.Q(v.a2[k] * v.wn[k]) + ck.Q(v.a2e[k] * wnm1));
        x[k] = ck.Single(6, k, t * g);
    } else {
        double a = W(x[k - 1]) * v.a1w[k] - W(wnm1) * v.cw[k];
        ck.Wide(1, k, a);
        a = W(g) * a;
        v.wn[k] = ck.Wide(3, k, a);
        a = W(v.wn[k]) * v.a2w[k] + W(wnm1) * v.a2ew[k];
        ck.Wide(4, k, a);
        a = W(g) * a;
        x[k] = ck.Wide(6, k, a);
    }
}

// Second-order section k of the merged form, one sample; it also moves the
// history of its input node k-1.
template <bool wide, bool fact2bd, class Ck>
[[gnu::always_inline]] inline void MergedSection(IirView& v, Ck& ck, int k) {
    float* x = v.x;
    const float f = v.f;
    {
        const float in1 = v.ynm1[k - 1];  // input history of the section: node k-1
        const float in2 = v.ynm2[k - 1];
        const float out1 = v.ynm1[k];  // its own output history: node k
        const float out2 = v.ynm2[k];
        if constexpr (!wide && !fact2bd) {
            const float p[4] = {v.a2e[k] * in2, v.a2d[k] * in1, v.a2[k] * x[k - 1], v.c[k] * out2};
            float q[4];
            ck.Q4(p, q);
            float t = ck.Single(1, k, q[0] + q[1]);
            t = ck.Single(2, k, t + q[2]);
            t = ck.Single(3, k, t - q[3]);
            t = ck.Single(4, k, t - ck.Q(v.b[k] * out1));
            x[k] = ck.Single(5, k, t * f);
        } else if constexpr (!wide) {
            float t = ck.Single(1, k, ck.Q(v.a2e[k] * in2) + ck.Q(v.a2d[k] * in1));
            t = ck.Single(2, k, t + ck.Q(v.a2d[k] * in1));
            t = ck.Single(3, k, t + ck.Q(v.a2[k] * x[k - 1]));
            t = ck.Single(4, k, t - ck.Q(v.c[k] * out2));
            t = ck.Single(5, k, t - ck.Q(v.b[k] * out1));
            x[k] = ck.Single(6, k, t - ck.Q(v.b[k] * out1));
        } else if constexpr (!fact2bd) {
            double a = W(in2) * v.a2ew[k] + W(in1) * v.a2dw[k];
            ck.Wide(1, k, a);
            a = W(x[k - 1]) * v.a2w[k] + a;
            ck.Wide(2, k, a);
            a = a - W(out2) * v.cw[k];
            ck.Wide(3, k, a);
            a = a - W(out1) * v.bw[k];
            ck.Wide(4, k, a);
            a = W(f) * a;
            x[k] = ck.Wide(5, k, a);
        } else {
            double a = W(in2) * v.a2ew[k] + W(in1) * v.a2dw[k];
            ck.Wide(1, k, a);
            a = W(in1) * v.a2dw[k] + a;
            ck.Wide(2, k, a);
            a = W(x[k - 1]) * v.a2w[k] + a;
            ck.Wide(3, k, a);
            a = a - W(out2) * v.cw[k];
            ck.Wide(4, k, a);
            a = a - W(out1) * v.bw[k];
            ck.Wide(5, k, a);
            a = a - W(out1) * v.bw[k];
            x[k] = ck.Wide(6, k, a);
        }
        v.ynm2[k - 1] = v.ynm1[k - 1];
        v.ynm1[k - 1] = x[k - 1];
    }
}

template <bool wide, bool fact2bd, class Ck>
[[gnu::always_inline]] inline void MergedFirstOrder(IirView& v, Ck& ck) {
    const int k = v.ns + 1;
    float* x = v.x;
    const float g = v.g;
    const float in1 = v.ynm1[k - 1];
    const float out1 = v.ynm1[k];
    if constexpr (!wide) {
        float t = ck.Single(1, k, ck.Q(v.a2e[k] * in1) + ck.Q(v.a2[k] * x[k - 1]));
        t = ck.Single(2, k, t - ck.Q(v.c[k] * out1));
        x[k] = ck.Single(3, k, t * g);
    } else {
        double a = W(in1) * v.a2ew[k] + W(x[k - 1]) * v.a2w[k];
        ck.Wide(1, k, a);
        a = a - W(out1) * v.cw[k];
        ck.Wide(2, k, a);
        a = W(g) * a;
        x[k] = ck.Wide(3, k, a);
    }
    v.ynm1[k] = x[k];
    // The input history of this section is node k-1: the previous section's
    // output, or the filter input when this is the only section.
    if (v.ns != 0) v.ynm2[k - 1] = v.ynm1[k - 1];
    v.ynm1[k - 1] = x[k - 1];
}

// Section k (second- or first-order) of the cascade, one sample. Merged
// sections: the last one also moves the history of the output node when no
// first-order section follows.
template <bool Wide, bool Fact2bd, bool Canonic, class Ck>
[[gnu::always_inline]] inline void SectionAs(IirView& v, Ck& ck, int k) {
    if constexpr (Canonic) {
        if (k <= v.ns)
            CanonicSection<Wide, Fact2bd>(v, ck, k);
        else
            CanonicFirstOrder<Wide, Fact2bd>(v, ck);
    } else {
        if (k <= v.ns) {
            MergedSection<Wide, Fact2bd>(v, ck, k);
            if (k == v.sc) {
                v.ynm2[k] = v.ynm1[k];
                v.ynm1[k] = v.x[k];
            }
        } else {
            MergedFirstOrder<Wide, Fact2bd>(v, ck);
        }
    }
}

// One sample through the cascade, the flags cleared first.
template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
bool SampleAs(IirView& v, const FixedModel& m, float input) {
    Checker<Mode, Sat> ck{v, m, static_cast<double>(m.inverse)};
    ClearFlags(v);
    v.x[0] = RoundScaled(input, m.scale);
    for (int k = 1; k <= v.sc; ++k) SectionAs<Wide, Fact2bd, Canonic>(v, ck, k);
    return ck.any;
}

// A whole buffer, computed as a wavefront: in one step section k works on
// sample n while section k+1 works on sample n-1, and so on, so that the
// sections' work overlaps instead of waiting on each other. The sections are
// taken from the last to the first within a step: each one then reads its
// input node (and, merged, the histories) before the section ahead moves them
// on, exactly as the sample-by-sample order leaves them. Each section's own
// operations keep their order; its flags are cleared before each of its
// samples (when they may be set) and end as the last sample leaves them.
constexpr int kRing = 64;  // samples in flight at most: sections + 1

template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
int BlockAs(IirView& v, const FixedModel& m, const float* input, float* output, int count) {
    const int sc = v.sc;
    if (sc + 1 > kRing) {
        int overflows = 0;
        for (int n = 0; n < count; ++n) {
            overflows += SampleAs<Mode, Sat, Wide, Fact2bd, Canonic>(v, m, input[n]) ? 1 : 0;
            output[n] = v.x[sc];
        }
        return overflows;
    }
    Checker<Mode, Sat> ck{v, m, static_cast<double>(m.inverse)};
    bool sampleAny[kRing] = {};
    bool dirty[kRing];  // the section's flags may be set
    for (bool& d : dirty) d = true;
    int overflows = 0;
    for (int d = 0; d < count + sc; ++d) {
        const int hi = d < sc ? d : sc;
        const int lo = d - count + 1 > 0 ? d - count + 1 : 0;
        for (int k = hi; k >= lo; --k) {
            const int n = d - k;
            if (k == 0) {
                v.x[0] = RoundScaled(input[n], m.scale);
                sampleAny[n % kRing] = false;
                continue;
            }
            if (dirty[k])
                for (int i = 1; i <= 6; ++i) v.flag[i][k] = 0;
            ck.any = false;
            SectionAs<Wide, Fact2bd, Canonic>(v, ck, k);
            dirty[k] = ck.any;
            sampleAny[n % kRing] = sampleAny[n % kRing] || ck.any;
            if (k == sc) {
                output[n] = v.x[sc];
                overflows += sampleAny[n % kRing] ? 1 : 0;
            }
        }
    }
    return overflows;
}

// The first-order section (ns + 1) alone, one sample from v.x[ns], its flags
// cleared first: the step that follows the vector lanes.
template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
struct FirstOrderAs {
    static bool Step(IirView& v, const FixedModel& m) {
        Checker<Mode, Sat> ck{v, m, static_cast<double>(m.inverse)};
        const int k = v.ns + 1;
        for (int i = 1; i <= 6; ++i) v.flag[i][k] = 0;
        SectionAs<Wide, Fact2bd, Canonic>(v, ck, k);
        return ck.any;
    }
};

using SampleFn = bool (*)(IirView&, const FixedModel&, float);
using BlockFn = int (*)(IirView&, const FixedModel&, const float*, float*, int);

struct Pair {
    SampleFn sample;
    BlockFn block;
    BlockFn lanes;  // the vector path, or null
};

template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
Pair PairAs() {
#if VELKOR_FIXED_IIR_LANES
    BlockFn lanes = &lanes::RunLanes<Mode, Sat, Wide, Fact2bd, Canonic,
                                     FirstOrderAs<Mode, Sat, Wide, Fact2bd, Canonic>>;
#else
    BlockFn lanes = nullptr;
#endif
    return {&SampleAs<Mode, Sat, Wide, Fact2bd, Canonic>,
            &BlockAs<Mode, Sat, Wide, Fact2bd, Canonic>, lanes};
}

template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd>
Pair PickTopology(bool canonic) {
    return canonic ? PairAs<Mode, Sat, Wide, Fact2bd, true>()
                   : PairAs<Mode, Sat, Wide, Fact2bd, false>();
}

template <QuantMode Mode, bool Sat, bool Wide>
Pair PickFact(bool fact2bd, bool canonic) {
    return fact2bd ? PickTopology<Mode, Sat, Wide, true>(canonic)
                   : PickTopology<Mode, Sat, Wide, false>(canonic);
}

template <QuantMode Mode, bool Sat>
Pair PickWide(const FixedModel& m, bool fact2bd, bool canonic) {
    return m.doubleLength ? PickFact<Mode, Sat, true>(fact2bd, canonic)
                          : PickFact<Mode, Sat, false>(fact2bd, canonic);
}

template <QuantMode Mode>
Pair PickSat(const FixedModel& m, bool fact2bd, bool canonic) {
    return m.saturate ? PickWide<Mode, true>(m, fact2bd, canonic)
                      : PickWide<Mode, false>(m, fact2bd, canonic);
}

Pair Pick(const FixedModel& m, bool fact2bd, bool canonic) {
    switch (m.quant) {
        case QuantMode::kRound:
            return PickSat<QuantMode::kRound>(m, fact2bd, canonic);
        case QuantMode::kTruncate:
            return PickSat<QuantMode::kTruncate>(m, fact2bd, canonic);
        case QuantMode::kSignMagnitude:
            break;
    }
    return PickSat<QuantMode::kSignMagnitude>(m, fact2bd, canonic);
}

}  // namespace

bool FixedCanonicSample(IirView& v, const FixedModel& m, float input) {
    return Pick(m, v.fact2bd, true).sample(v, m, input);
}

bool FixedMergedSample(IirView& v, const FixedModel& m, float input) {
    return Pick(m, v.fact2bd, false).sample(v, m, input);
}

namespace {

bool HasAvx2() {
#if VELKOR_FIXED_IIR_LANES
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

}  // namespace

bool FixedIirLanesApply(const IirView& v) {
    return v.ns >= 1 && v.ns <= 16 && HasAvx2();
}

int FixedIirBlockPath(IirView& v, const FixedModel& m, bool canonic, const float* input,
                      float* output, int count, bool vector) {
    const Pair p = Pick(m, v.fact2bd, canonic);
    if (vector && count > 0 && p.lanes != nullptr && FixedIirLanesApply(v))
        return p.lanes(v, m, input, output, count);
    return p.block(v, m, input, output, count);
}

int FixedIirBlock(IirView& v, const FixedModel& m, bool canonic, const float* input, float* output,
                  int count) {
    return FixedIirBlockPath(v, m, canonic, input, output, count, true);
}

#if VELKOR_FIXED_IIR_LANES
namespace {

template <class L>
bool QuantizeLanesAs(QuantMode mode, const typename L::T* x, int n, float inverse, float* q) {
    if (!HasAvx2()) return false;
    switch (mode) {
        case QuantMode::kRound:
            lanes::QuantizeAll<L, QuantMode::kRound>(x, n, inverse, q);
            return true;
        case QuantMode::kTruncate:
            lanes::QuantizeAll<L, QuantMode::kTruncate>(x, n, inverse, q);
            return true;
        case QuantMode::kSignMagnitude:
            break;
    }
    lanes::QuantizeAll<L, QuantMode::kSignMagnitude>(x, n, inverse, q);
    return true;
}

}  // namespace

bool QuantizeLanesSingle(QuantMode mode, const float* x, int n, float inverse, float* q) {
    return QuantizeLanesAs<lanes::F8>(mode, x, n, inverse, q);
}

bool QuantizeLanesWide(QuantMode mode, const double* x, int n, float inverse, float* q) {
    return QuantizeLanesAs<lanes::D4>(mode, x, n, inverse, q);
}
#else
bool QuantizeLanesSingle(QuantMode, const float*, int, float, float*) { return false; }
bool QuantizeLanesWide(QuantMode, const double*, int, float, float*) { return false; }
#endif

}  // namespace velkor::detail
