// Fixed-point FIR kernel, direct form. The sum runs from the oldest tap down
// to the newest, and the delay line shifts in the same pass. Flag (1,1)
// reports an accumulator overflow anywhere in the sum, flag (2,1) an overflow
// of the output after the placement factor.
#include <cmath>

#include "time_response/compfxfp/kernel_views.h"

namespace velkor::detail {

namespace {

template <QuantMode kMode>
inline float QuantizeAs(float x, float inverse) {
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

}  // namespace velkor::detail
