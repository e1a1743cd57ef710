// Fixed-point IIR kernels: canonic-form and merged second-order sections and
// the first-order section, in single- and double-length accumulation, plain or
// with the FACT2BD doubling of the halved B and A2D products.
//
// Single-length: every product is rounded to a float and quantized, every
// partial sum is checked (overflow handling, then stored as a partial term).
// Double-length: one accumulator runs through the section unquantized; at each
// check it is saturated or wrapped in place and its quantized value is stored
// as the partial term.
#include <cmath>

#include "time_response/compfxfp/kernel_views.h"
#include "time_response/compfxfp/kernels.h"

namespace velkor::detail {

namespace {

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
};

void ClearFlags(IirView& v) {
    for (int i = 1; i <= 6; ++i)
        for (int k = 1; k <= v.sc; ++k) v.flag[i][k] = 0;
}

inline double W(float x) { return static_cast<double>(x); }

template <bool wide, bool fact2bd, class Ck>
void CanonicSections(IirView& v, Ck& ck) {
    float* x = v.x;
    const float f = v.f;
    for (int k = 1; k <= v.ns; ++k) {
        v.wnm2[k] = v.wnm1[k];
        v.wnm1[k] = v.wn[k];
        const float wnm1 = v.wnm1[k];
        const float wnm2 = v.wnm2[k];
        if constexpr (!wide && !fact2bd) {
            float t = ck.Q(v.a1[k] * x[k - 1]) - ck.Q(v.b[k] * wnm1);
            t = ck.Single(1, k, t);
            t = ck.Single(2, k, t - ck.Q(v.c[k] * wnm2));
            t = ck.Single(3, k, t * f);
            v.wn[k] = t;
            t = ck.Single(4, k, ck.Q(v.a2e[k] * wnm2) + ck.Q(v.a2d[k] * wnm1));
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
void CanonicFirstOrder(IirView& v, Ck& ck) {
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

template <bool wide, bool fact2bd, class Ck>
void MergedSections(IirView& v, Ck& ck) {
    float* x = v.x;
    const float f = v.f;
    for (int k = 1; k <= v.ns; ++k) {
        const float in1 = v.ynm1[k - 1];  // input history of the section: node k-1
        const float in2 = v.ynm2[k - 1];
        const float out1 = v.ynm1[k];  // its own output history: node k
        const float out2 = v.ynm2[k];
        if constexpr (!wide && !fact2bd) {
            float t = ck.Single(1, k, ck.Q(v.a2e[k] * in2) + ck.Q(v.a2d[k] * in1));
            t = ck.Single(2, k, t + ck.Q(v.a2[k] * x[k - 1]));
            t = ck.Single(3, k, t - ck.Q(v.c[k] * out2));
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
void MergedFirstOrder(IirView& v, Ck& ck) {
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

// One sample through the cascade. The flags are cleared first unless the
// caller knows them clear (no overflow since the last clearing).
template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
bool SampleAs(IirView& v, const FixedModel& m, float input, bool clear) {
    Checker<Mode, Sat> ck{v, m, static_cast<double>(m.inverse)};
    if (clear) ClearFlags(v);
    v.x[0] = RoundScaled(input, m.scale);
    if constexpr (Canonic) {
        CanonicSections<Wide, Fact2bd>(v, ck);
        if (v.firstOrder) CanonicFirstOrder<Wide, Fact2bd>(v, ck);
    } else {
        MergedSections<Wide, Fact2bd>(v, ck);
        if (v.firstOrder) {
            MergedFirstOrder<Wide, Fact2bd>(v, ck);
        } else {
            v.ynm2[v.ns] = v.ynm1[v.ns];
            v.ynm1[v.ns] = v.x[v.ns];
        }
    }
    return ck.any;
}

template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
int BlockAs(IirView& v, const FixedModel& m, const float* input, float* output, int count) {
    const float* out = v.x + v.sc;
    int overflows = 0;
    bool clear = true;  // flags left by an earlier call
    for (int n = 0; n < count; ++n) {
        bool any = SampleAs<Mode, Sat, Wide, Fact2bd, Canonic>(v, m, input[n], clear);
        overflows += any ? 1 : 0;
        clear = any;
        output[n] = *out;
    }
    return overflows;
}

using SampleFn = bool (*)(IirView&, const FixedModel&, float, bool);
using BlockFn = int (*)(IirView&, const FixedModel&, const float*, float*, int);

struct Pair {
    SampleFn sample;
    BlockFn block;
};

template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic>
Pair PairAs() {
    return {&SampleAs<Mode, Sat, Wide, Fact2bd, Canonic>,
            &BlockAs<Mode, Sat, Wide, Fact2bd, Canonic>};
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
    return Pick(m, v.fact2bd, true).sample(v, m, input, true);
}

bool FixedMergedSample(IirView& v, const FixedModel& m, float input) {
    return Pick(m, v.fact2bd, false).sample(v, m, input, true);
}

int FixedIirBlock(IirView& v, const FixedModel& m, bool canonic, const float* input, float* output,
                  int count) {
    return Pick(m, v.fact2bd, canonic).block(v, m, input, output, count);
}

}  // namespace velkor::detail
