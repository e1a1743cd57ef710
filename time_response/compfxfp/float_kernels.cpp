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

namespace {

// The merged cascade as a wavefront: in step t, section k + 1 (lane k) works
// on sample t - k, taking the output its predecessor produced in step t - 1,
// so all sections of a step are independent. Every section's operations are
// those of FloatMergedSample in their order; a lane before its first sample
// or past the last one keeps its state.
constexpr int kCascadeLanes = 16;

struct CascadeLanes {
    double a2e[kCascadeLanes], a2d[kCascadeLanes], a2[kCascadeLanes], c[kCascadeLanes],
        b[kCascadeLanes];
    float u1[kCascadeLanes], u2[kCascadeLanes];  // the section's last two inputs
    float y1[kCascadeLanes], y2[kCascadeLanes];  // and outputs
    float t[4][kCascadeLanes];                   // its partial terms of its last sample
};

inline __attribute__((always_inline)) void CascadeBody(CascadeLanes& l, int ns, const float* input,
                                                       float* output, int count) {
    float out[kCascadeLanes] = {};
    float in[kCascadeLanes];
    const int steps = count + ns - 1;
    for (int step = 0; step < steps; ++step) {
        in[0] = step < count ? input[step] : 0.0f;
        for (int q = 1; q < kCascadeLanes; ++q) in[q] = out[q - 1];
        for (int q = 0; q < kCascadeLanes; ++q) {
            const float t1 = static_cast<float>(l.a2e[q] * l.u2[q] + l.a2d[q] * l.u1[q]);
            const float t2 = static_cast<float>(l.a2[q] * in[q] + t1);
            const float t3 = static_cast<float>(W(t2) - l.c[q] * l.y2[q]);
            const float t4 = static_cast<float>(W(t3) - l.b[q] * l.y1[q]);
            const float y = std::fabs(t4) < 1e-20f ? 0.0f : t4;
            const int s = step - q;
            const bool active = (s >= 0) & (s < count) & (q < ns);
            l.u2[q] = active ? l.u1[q] : l.u2[q];
            l.u1[q] = active ? in[q] : l.u1[q];
            l.y2[q] = active ? l.y1[q] : l.y2[q];
            l.y1[q] = active ? y : l.y1[q];
            l.t[0][q] = active ? t1 : l.t[0][q];
            l.t[1][q] = active ? t2 : l.t[1][q];
            l.t[2][q] = active ? t3 : l.t[2][q];
            l.t[3][q] = active ? t4 : l.t[3][q];
            out[q] = y;
        }
        if (step >= ns - 1) output[step - (ns - 1)] = out[ns - 1];
    }
}

void CascadePortable(CascadeLanes& l, int ns, const float* input, float* output, int count) {
    CascadeBody(l, ns, input, output, count);
}
#if defined(__x86_64__) && defined(__GNUC__)
// Four lanes to a register, each value a float held in double: products and
// sums in double, rounded to float where FloatMergedSample stores.
__attribute__((target("avx2"))) inline __m256d ToFloat(__m256d x) {
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(x));
}

struct CascadeRegs {
    static constexpr int kGroups = kCascadeLanes / 4;
    __m256d a2e[kGroups], a2d[kGroups], a2[kGroups], c[kGroups], b[kGroups];
    __m256d u1[kGroups], u2[kGroups], y1[kGroups], y2[kGroups], t[4][kGroups], lane[kGroups];
    __m256d out[kGroups], older[kGroups];
};

// One step of the wavefront. Masked steps (filling and draining) leave the
// lanes outside their samples as they are and keep every lane's partial
// terms; in the steps between, every lane is working and the terms are not
// needed.
template <bool kMasked>
__attribute__((target("avx2"), always_inline)) inline void CascadeStep(CascadeRegs& r, int step,
                                                                       double sample, int count,
                                                                       int ns) {
    constexpr int kGroups = CascadeRegs::kGroups;
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d tiny = _mm256_set1_pd(static_cast<double>(1e-20f));
    const __m256d first = _mm256_set1_pd(sample);
    __m256d in[kGroups];
    // in(q) = out(q - 1) of two steps before, in(0) = the input sample.
    for (int g = 0; g < kGroups; ++g) {
        const __m256d rotated = _mm256_permute4x64_pd(r.older[g], _MM_SHUFFLE(2, 1, 0, 3));
        const __m256d carry =
            g == 0 ? first : _mm256_permute4x64_pd(r.older[g - 1], _MM_SHUFFLE(2, 1, 0, 3));
        in[g] = _mm256_blend_pd(rotated, carry, 1);
    }
    __m256d active[kGroups];
    if constexpr (kMasked) {
        const __m256d now = _mm256_set1_pd(step);
        const __m256d zero = _mm256_setzero_pd();
        const __m256d samples = _mm256_set1_pd(count);
        const __m256d sections = _mm256_set1_pd(2 * ns);
        for (int g = 0; g < kGroups; ++g) {
            const __m256d s = _mm256_sub_pd(now, r.lane[g]);
            active[g] = _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(s, zero, _CMP_GE_OQ),
                                                    _mm256_cmp_pd(s, samples, _CMP_LT_OQ)),
                                      _mm256_cmp_pd(r.lane[g], sections, _CMP_LT_OQ));
        }
    }
    for (int g = 0; g < kGroups; ++g) {
        const __m256d t1 = ToFloat(
            _mm256_add_pd(_mm256_mul_pd(r.a2e[g], r.u2[g]), _mm256_mul_pd(r.a2d[g], r.u1[g])));
        const __m256d t2 = ToFloat(_mm256_add_pd(_mm256_mul_pd(r.a2[g], in[g]), t1));
        const __m256d t3 = ToFloat(_mm256_sub_pd(t2, _mm256_mul_pd(r.c[g], r.y2[g])));
        const __m256d t4 = ToFloat(_mm256_sub_pd(t3, _mm256_mul_pd(r.b[g], r.y1[g])));
        const __m256d small = _mm256_cmp_pd(_mm256_and_pd(t4, absMask), tiny, _CMP_LT_OQ);
        const __m256d y = _mm256_andnot_pd(small, t4);
        if constexpr (kMasked) {
            const __m256d on = active[g];
            r.u2[g] = _mm256_blendv_pd(r.u2[g], r.u1[g], on);
            r.u1[g] = _mm256_blendv_pd(r.u1[g], in[g], on);
            r.y2[g] = _mm256_blendv_pd(r.y2[g], r.y1[g], on);
            r.y1[g] = _mm256_blendv_pd(r.y1[g], y, on);
            r.t[0][g] = _mm256_blendv_pd(r.t[0][g], t1, on);
            r.t[1][g] = _mm256_blendv_pd(r.t[1][g], t2, on);
            r.t[2][g] = _mm256_blendv_pd(r.t[2][g], t3, on);
            r.t[3][g] = _mm256_blendv_pd(r.t[3][g], t4, on);
        } else {
            r.u2[g] = r.u1[g];
            r.u1[g] = in[g];
            r.y2[g] = r.y1[g];
            r.y1[g] = y;
        }
        r.older[g] = r.out[g];
        r.out[g] = y;
    }
}

// The last section's output of this step is the cascade's output of sample
// step - lag.
__attribute__((target("avx2"), always_inline)) inline void EmitLast(const CascadeRegs& r, int ns,
                                                                    int step, int lag,
                                                                    float* output) {
    if (step < lag) return;
    const int q = ns - 1;
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, r.out[q / 4]);
    output[step - lag] = static_cast<float>(lanes[q % 4]);
}

__attribute__((target("avx2"))) void CascadeAvx2(CascadeLanes& l, int ns, const float* input,
                                                 float* output, int count) {
    constexpr int kGroups = CascadeRegs::kGroups;
    CascadeRegs r;
    for (int g = 0; g < kGroups; ++g) {
        r.a2e[g] = _mm256_loadu_pd(l.a2e + 4 * g);
        r.a2d[g] = _mm256_loadu_pd(l.a2d + 4 * g);
        r.a2[g] = _mm256_loadu_pd(l.a2 + 4 * g);
        r.c[g] = _mm256_loadu_pd(l.c + 4 * g);
        r.b[g] = _mm256_loadu_pd(l.b + 4 * g);
        r.u1[g] = _mm256_cvtps_pd(_mm_loadu_ps(l.u1 + 4 * g));
        r.u2[g] = _mm256_cvtps_pd(_mm_loadu_ps(l.u2 + 4 * g));
        r.y1[g] = _mm256_cvtps_pd(_mm_loadu_ps(l.y1 + 4 * g));
        r.y2[g] = _mm256_cvtps_pd(_mm_loadu_ps(l.y2 + 4 * g));
        for (int i = 0; i < 4; ++i) r.t[i][g] = _mm256_cvtps_pd(_mm_loadu_ps(l.t[i] + 4 * g));
        // Lane q works on sample step - 2q: a section's input is its
        // predecessor's output of two steps before, so consecutive steps
        // overlap and only a section's own feedback chains them.
        r.lane[g] = _mm256_set_pd(2 * (4 * g + 3), 2 * (4 * g + 2), 2 * (4 * g + 1), 2 * (4 * g));
        r.out[g] = _mm256_setzero_pd();
        r.older[g] = _mm256_setzero_pd();
    }
    const int lag = 2 * (ns - 1);
    const int steps = count + lag;
    // Every lane is inside its samples from step lag to step count - 1; the
    // last of those steps is the first lane's last sample, whose terms stay.
    const bool full = lag < count - 1;
    const int maskedEnd = full ? lag : steps;
    int step = 0;
    for (; step < maskedEnd; ++step) {
        CascadeStep<true>(r, step, step < count ? static_cast<double>(input[step]) : 0.0, count,
                          ns);
        EmitLast(r, ns, step, lag, output);
    }
    for (; full && step < count - 1; ++step) {
        CascadeStep<false>(r, step, static_cast<double>(input[step]), count, ns);
        EmitLast(r, ns, step, lag, output);
    }
    for (; step < steps; ++step) {
        CascadeStep<true>(r, step, step < count ? static_cast<double>(input[step]) : 0.0, count,
                          ns);
        EmitLast(r, ns, step, lag, output);
    }
    for (int g = 0; g < kGroups; ++g) {
        _mm_storeu_ps(l.u1 + 4 * g, _mm256_cvtpd_ps(r.u1[g]));
        _mm_storeu_ps(l.u2 + 4 * g, _mm256_cvtpd_ps(r.u2[g]));
        _mm_storeu_ps(l.y1 + 4 * g, _mm256_cvtpd_ps(r.y1[g]));
        _mm_storeu_ps(l.y2 + 4 * g, _mm256_cvtpd_ps(r.y2[g]));
        for (int i = 0; i < 4; ++i) _mm_storeu_ps(l.t[i] + 4 * g, _mm256_cvtpd_ps(r.t[i][g]));
    }
}
#else
constexpr auto CascadeAvx2 = CascadePortable;
#endif

}  // namespace

bool FloatMergedBlock(IirView& v, const float* input, float* output, int count, bool vector) {
    const int ns = v.ns;
    if (v.firstOrder || ns < 1 || ns > kCascadeLanes) return false;
    if (count <= 0) return true;
    CascadeLanes l{};
    for (int q = 0; q < kCascadeLanes; ++q) {
        const int k = q < ns ? q + 1 : ns;
        l.a2e[q] = W(v.a2e[k]);
        l.a2d[q] = W(v.a2d[k]);
        l.a2[q] = W(v.a2[k]);
        l.c[q] = W(v.c[k]);
        l.b[q] = W(v.b[k]);
        l.u1[q] = v.ynm1[k - 1];
        l.u2[q] = v.ynm2[k - 1];
        l.y1[q] = v.ynm1[k];
        l.y2[q] = v.ynm2[k];
        for (int i = 0; i < 4; ++i) l.t[i][q] = v.term[i + 1][k];
    }
    (vector && HasAvx2() ? CascadeAvx2 : CascadePortable)(l, ns, input, output, count);
    // The state as the last sample leaves it.
    v.x[0] = l.u1[0];
    v.ynm1[0] = l.u1[0];
    v.ynm2[0] = l.u2[0];
    for (int q = 0; q < ns; ++q) {
        const int k = q + 1;
        v.x[k] = l.y1[q];
        v.ynm1[k] = l.y1[q];
        v.ynm2[k] = l.y2[q];
        for (int i = 0; i < 4; ++i) v.term[i + 1][k] = l.t[i][q];
    }
    return true;
}

}  // namespace velkor::detail
