// Floating-point kernels: the structure and order of terms of the fixed-point
// kernels, in 32-bit real values. Each expression is formed in double (the
// products of two floats are exact there) and rounded to float where it is
// stored. States and outputs below 1E-20 in magnitude are flushed to zero, so
// a decaying response reaches exact zeros instead of running into denormals.
#include <cmath>

#include "time_response/compfxfp/kernel_views.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

namespace {

// kFirLanes consecutive outputs of the FIR at once, from the forward history
// x (x[p] is the input of the first of them, x[p - n] the one n samples
// earlier), each output summed from the last tap to the first and rounded to
// float after every tap, as FloatFirSample sums it.
constexpr int kFirLanes = 32;

void FirLanesPortable(const float* h, int taps, const float* x, int p, float* out) {
    float acc[kFirLanes] = {};
    for (int n = taps - 1; n >= 1; --n) {
        const double hn = W(h[n]);
        const float* xn = x + p - n;
        for (int q = 0; q < kFirLanes; ++q) acc[q] = static_cast<float>(hn * xn[q] + acc[q]);
    }
    const double h0 = W(h[0]);
    for (int q = 0; q < kFirLanes; ++q) out[q] = static_cast<float>(h0 * x[p + q] + acc[q]);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same operations on four outputs per register: the product of two floats
// is exact in double, the sum is rounded to double and then to float.
__attribute__((target("avx2"))) void FirLanesAvx2(const float* h, int taps, const float* x, int p,
                                                  float* out) {
    constexpr int kGroups = kFirLanes / 4;
    __m256d acc[kGroups];
    for (int g = 0; g < kGroups; ++g) acc[g] = _mm256_setzero_pd();
    for (int n = taps - 1; n >= 0; --n) {
        const __m256d hn = _mm256_set1_pd(W(h[n]));
        const float* xn = x + p - n;
        for (int g = 0; g < kGroups; ++g) {
            const __m256d xv = _mm256_cvtps_pd(_mm_loadu_ps(xn + 4 * g));
            const __m256d sum = _mm256_add_pd(_mm256_mul_pd(hn, xv), acc[g]);
            acc[g] = _mm256_cvtps_pd(_mm256_cvtpd_ps(sum));
        }
    }
    for (int g = 0; g < kGroups; ++g) _mm_storeu_ps(out + 4 * g, _mm256_cvtpd_ps(acc[g]));
}
bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#else
constexpr auto FirLanesAvx2 = FirLanesPortable;
bool HasAvx2() { return false; }
#endif

}  // namespace

void FloatFirBlock(FirView& v, const float* input, float* output, int count, float* history,
                   bool vector) {
    if (count <= 0) return;
    const int taps = v.n;
    const float* h = v.h;
    float* d = v.delay;
    // history[0 .. taps - 2]: the inputs before this buffer, oldest first;
    // then the buffer's own.
    const int past = taps - 1;
    for (int n = 1; n <= past; ++n) history[past - n] = d[n];
    for (int i = 0; i < count; ++i) history[past + i] = input[i];
    const auto lanes = vector && HasAvx2() ? FirLanesAvx2 : FirLanesPortable;
    int i = 0;
    for (; i + kFirLanes <= count; i += kFirLanes) lanes(h, taps, history, past + i, output + i);
    for (; i < count; ++i) {
        float out = 0.0f;
        for (int n = taps - 1; n >= 1; --n)
            out = static_cast<float>(W(h[n]) * history[past + i - n] + out);
        output[i] = static_cast<float>(W(h[0]) * history[past + i] + out);
    }
    // The delay line as the last sample leaves it: d(0) = d(1) = the last
    // input, d(n) the input n - 1 samples before it.
    const int last = past + count - 1;
    for (int n = 1; n <= past; ++n) d[n] = history[last - n + 1];
    d[0] = history[last];
    *v.flag1 = 0;
    *v.flag2 = 0;
}

}  // namespace velkor::detail
