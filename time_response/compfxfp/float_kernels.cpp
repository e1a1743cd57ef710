// Floating-point kernels: the structure and order of terms of the fixed-point
// kernels, in 32-bit real values. Each expression is formed in double (the
// products of two floats are exact there) and rounded to float where it is
// stored. States and outputs below 1E-20 in magnitude are flushed to zero, so
// a decaying response reaches exact zeros instead of running into denormals.
#include <cmath>

#include "time_response/compfxfp/kernel_views.h"

namespace velkor::detail {

namespace {

inline double W(float x) { return static_cast<double>(x); }
inline float Flush(float x) { return std::fabs(x) < 1e-20f ? 0.0f : x; }

}  // namespace

void FloatCanonicSample(IirView& v, float input) {
    float* x = v.x;
    x[0] = input;
    for (int k = 1; k <= v.ns; ++k) {
        v.wnm2[k] = v.wnm1[k];
        v.wnm1[k] = v.wn[k];
        float t1 = static_cast<float>(W(v.a1[k]) * x[k - 1] - W(v.b[k]) * v.wnm1[k]);
        float t2 = static_cast<float>(W(t1) - W(v.c[k]) * v.wnm2[k]);
        v.wn[k] = Flush(t2);
        float t3 = static_cast<float>(W(v.a2[k]) * v.wn[k] + W(v.a2d[k]) * v.wnm1[k]);
        float t4 = static_cast<float>(W(v.a2e[k]) * v.wnm2[k] + t3);
        x[k] = t4;
        v.term[1][k] = t1;
        v.term[2][k] = t2;
        v.term[3][k] = t3;
        v.term[4][k] = t4;
    }
    if (v.firstOrder) {
        const int k = v.ns + 1;
        v.wnm1[k] = v.wn[k];
        v.wn[k] = Flush(static_cast<float>(W(v.a1[k]) * x[k - 1] - W(v.c[k]) * v.wnm1[k]));
        x[k] = static_cast<float>(W(v.a2[k]) * v.wn[k] + W(v.a2e[k]) * v.wnm1[k]);
    }
}

void FloatMergedSample(IirView& v, float input) {
    float* x = v.x;
    x[0] = input;
    for (int k = 1; k <= v.ns; ++k) {
        float t1 = static_cast<float>(W(v.a2e[k]) * v.ynm2[k - 1] + W(v.a2d[k]) * v.ynm1[k - 1]);
        float t2 = static_cast<float>(W(v.a2[k]) * x[k - 1] + t1);
        float t3 = static_cast<float>(W(t2) - W(v.c[k]) * v.ynm2[k]);
        float t4 = static_cast<float>(W(t3) - W(v.b[k]) * v.ynm1[k]);
        x[k] = Flush(t4);
        v.ynm2[k - 1] = v.ynm1[k - 1];
        v.ynm1[k - 1] = x[k - 1];
        v.term[1][k] = t1;
        v.term[2][k] = t2;
        v.term[3][k] = t3;
        v.term[4][k] = t4;
    }
    if (!v.firstOrder) {
        v.ynm2[v.ns] = v.ynm1[v.ns];
        v.ynm1[v.ns] = x[v.ns];
        return;
    }
    const int k = v.ns + 1;
    float t1 = static_cast<float>(W(v.a2e[k]) * v.ynm1[k - 1] + W(v.a2[k]) * x[k - 1]);
    float t2 = static_cast<float>(W(t1) - W(v.c[k]) * v.ynm1[k]);
    x[k] = Flush(t2);
    v.ynm1[k] = x[k];
    if (v.ns != 0) v.ynm2[k - 1] = v.ynm1[k - 1];
    v.ynm1[k - 1] = x[k - 1];
}

float FloatFirSample(FirView& v, float input) {
    float* d = v.delay;
    const float* h = v.h;
    d[0] = input;
    float out = 0.0f;
    for (int n = v.n - 1; n >= 1; --n) {
        out = static_cast<float>(W(h[n]) * d[n] + out);
        d[n] = d[n - 1];
    }
    out = static_cast<float>(W(h[0]) * input + out);
    *v.flag1 = 0;
    *v.flag2 = 0;
    return out;
}

}  // namespace velkor::detail
