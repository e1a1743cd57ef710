// Fixed-point FIR kernel, direct form. The sum runs from the oldest tap down
// to the newest, and the delay line shifts in the same pass. Flag (1,1)
// reports an accumulator overflow anywhere in the sum, flag (2,1) an overflow
// of the output after the placement factor.
#include "time_response/compfxfp/kernel_views.h"

namespace velkor::detail {

bool FixedFirSample(FirView& v, const FixedModel& m, float input, float& output) {
    *v.flag1 = 0;
    *v.flag2 = 0;
    bool accOverflow = false;
    float* d = v.delay;
    const int last = v.n - 1;
    d[0] = RoundScaled(input, m.scale);
    if (!m.doubleLength) {
        const float* h = v.h;
        float acc = 0.0f;
        for (int n = last; n >= 1; --n) {
            acc = acc + Quantize(h[n] * d[n], m);
            accOverflow |= OverflowSingle(acc, m);
            d[n] = d[n - 1];
        }
        acc = acc + Quantize(h[0] * d[0], m);
        accOverflow |= OverflowSingle(acc, m);
        output = acc * v.pf;
    } else {
        const double* h = v.hd;
        double a = 0.0;
        for (int n = last; n >= 1; --n) {
            a = static_cast<double>(d[n]) * h[n] + a;
            accOverflow |= OverflowDouble(a, m);
            d[n] = d[n - 1];
        }
        a = static_cast<double>(d[0]) * h[0] + a;
        accOverflow |= OverflowDouble(a, m);
        output = QuantizeWide(static_cast<double>(v.pf) * a, m);
    }
    bool outOverflow = OverflowSingle(output, m);
    if (accOverflow) *v.flag1 = -1;
    if (outOverflow) *v.flag2 = -1;
    return accOverflow || outOverflow;
}

}  // namespace velkor::detail
