// Floating-point kernels: the structure and order of terms of the fixed-point
// kernels, in 32-bit real values. Each expression is formed in double (the
// products of two floats are exact there) and rounded to float where it is
// stored. States and outputs below 1E-20 in magnitude are flushed to zero, so
// a decaying response reaches exact zeros instead of running into denormals.
#include <algorithm>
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

// A cascade over a buffer as a wavefront: in step t, section q of a pass of
// up to kWaveLanes sections works on sample t - 2q, taking the output its
// predecessor produced two steps before, so the sections of a step are
// independent and consecutive steps overlap. Every section's operations are
// those of FloatMergedSample or FloatCanonicSample in their order; a section
// before its first sample or past its last keeps its state. Longer cascades
// run as several passes over the buffer, each on the outputs of the one
// before.
constexpr int kWaveLanes = 16;

// One pass: lane q is section first + q. Coefficients and states by their
// role in the lane's step (LaneStep below).
struct Wave {
    int n = 0;  // sections in the pass
    bool canonic = false;
    int fo = -1;  // the lane of the first-order section, or -1
    double k[6][kWaveLanes];
    // merged: u1, u2 (the last two inputs), y1, y2 (the last two outputs);
    // canonic: w1, w2, w3 (the last three values of w).
    float s[4][kWaveLanes];
    float out1[kWaveLanes], out2[kWaveLanes];  // the lane's outputs of the last two steps
    float t[4][kWaveLanes];                    // the partial terms of its last sample
    // The coefficients in the vector path's order of lanes (group by group).
    alignas(32) double vk[6][kWaveLanes];
};

// Lane q's operations on one input sample.
inline void LaneStep(Wave& w, int q, float in) {
    float* s0 = &w.s[0][q];
    float* s1 = &w.s[1][q];
    float* s2 = &w.s[2][q];
    float* s3 = &w.s[3][q];
    double k[6];
    for (int i = 0; i < 6; ++i) k[i] = w.k[i][q];
    float t1, t2, t3, t4, out;
    if (!w.canonic) {
        const float u1 = *s0, u2 = *s1, y1 = *s2, y2 = *s3;
        if (q != w.fo) {
            t1 = static_cast<float>(k[0] * u2 + k[1] * u1);
            t2 = static_cast<float>(k[2] * in + t1);
            t3 = static_cast<float>(W(t2) - k[3] * y2);
            t4 = static_cast<float>(W(t3) - k[4] * y1);
        } else {
            t1 = t2 = static_cast<float>(k[0] * u1 + k[1] * in);
            t3 = t4 = static_cast<float>(W(t2) - k[3] * y1);
        }
        out = Flush(t4);
        *s1 = u1;
        *s0 = in;
        *s3 = y1;
        *s2 = out;
    } else {
        const float w1 = *s0, w2 = *s1;
        t1 = static_cast<float>(k[0] * in - k[1] * w1);
        t2 = q != w.fo ? static_cast<float>(W(t1) - k[2] * w2) : t1;
        const float wn = Flush(t2);
        t3 = static_cast<float>(k[3] * wn + k[4] * w1);
        t4 = q != w.fo ? static_cast<float>(k[5] * w2 + t3) : t3;
        out = t4;
        *s2 = w2;
        *s1 = w1;
        *s0 = wn;
    }
    w.t[0][q] = t1;
    w.t[1][q] = t2;
    w.t[2][q] = t3;
    w.t[3][q] = t4;
    w.out1[q] = out;
}

// Steps [begin, end) one lane at a time, the lanes outside their samples
// left as they are.
void WavePortable(Wave& w, const float* input, float* output, int count, int begin, int end) {
    const int lag = 2 * (w.n - 1);
    for (int step = begin; step < end; ++step) {
        // From the last section down, so that a lane reads its predecessor's
        // output of two steps before ahead of that lane's own step.
        for (int q = w.n - 1; q >= 0; --q) {
            const float in = q == 0 ? (step < count ? input[step] : 0.0f) : w.out2[q - 1];
            const float older = w.out1[q];
            const int sample = step - 2 * q;
            if (sample >= 0 && sample < count) LaneStep(w, q, in);
            w.out2[q] = older;
        }
        if (step >= lag) output[step - lag] = w.out1[w.n - 1];
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The steps in which every lane is inside its samples, four lanes to a
// register, each value a float held in double: products and sums in double,
// rounded to float where the sample steps store. Lane q sits in group q % G,
// place q / G, so that a section's predecessor is the same place of the group
// before (of the last group, one place lower, for group 0).
__attribute__((target("avx2"), always_inline)) inline __m256d ToFloat(__m256d x) {
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(x));
}

template <int G>
struct WaveRegs {
    const double (*k)[kWaveLanes];  // Wave::vk
    // Merged, the lanes' inputs, canonic, their outputs, of the last three
    // steps: slot i % 3 for the i-th step of the run.
    alignas(32) double ring[3][G][4];
    __m256d fo;  // the first-order lane of group foGroup
    int foGroup = -1;
    int outGroup = 0, outPlace = 0;  // the last lane
};

// One step with every lane working. older holds the value of two steps before
// (y2 or w2) and receives the new one; newer holds the last (y1 or w1).
template <int G, bool kCanonic, bool kFo>
__attribute__((target("avx2"), always_inline)) inline void WaveStep(WaveRegs<G>& r, double sample,
                                                                    int now, int last, int prior,
                                                                    __m256d* older,
                                                                    const __m256d* newer) {
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d tiny = _mm256_set1_pd(static_cast<double>(1e-20f));
    __m256d in[G], t[G], a[G];
    if constexpr (!kCanonic) {
        // A section's input is its predecessor's output of two steps before.
        in[0] = _mm256_blend_pd(_mm256_permute4x64_pd(older[G - 1], _MM_SHUFFLE(2, 1, 0, 3)),
                                _mm256_set1_pd(sample), 1);
        for (int g = 1; g < G; ++g) in[g] = older[g - 1];
        for (int g = 0; g < G; ++g) _mm256_store_pd(r.ring[now][g], in[g]);
        __m256d u1[G], u2[G];
        for (int g = 0; g < G; ++g) {
            u1[g] = _mm256_load_pd(r.ring[last][g]);
            u2[g] = _mm256_load_pd(r.ring[prior][g]);
        }
        __m256d opA[G], opB[G], yS[G];
        for (int g = 0; g < G; ++g) {
            opA[g] = u2[g];
            opB[g] = u1[g];
            yS[g] = older[g];
            if (kFo && g == r.foGroup) {  // the first-order section: a2e u1 + a2 x, then - c y1
                opA[g] = _mm256_blendv_pd(u2[g], u1[g], r.fo);
                opB[g] = _mm256_blendv_pd(u1[g], in[g], r.fo);
                yS[g] = _mm256_blendv_pd(older[g], newer[g], r.fo);
            }
        }
        for (int g = 0; g < G; ++g)
            t[g] = ToFloat(_mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(r.k[0] + 4 * g), opA[g]),
                                         _mm256_mul_pd(_mm256_load_pd(r.k[1] + 4 * g), opB[g])));
        for (int g = 0; g < G; ++g) {
            const __m256d t2 =
                ToFloat(_mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(r.k[2] + 4 * g), in[g]), t[g]));
            t[g] = kFo && g == r.foGroup ? _mm256_blendv_pd(t2, t[g], r.fo) : t2;
        }
        for (int g = 0; g < G; ++g)
            t[g] =
                ToFloat(_mm256_sub_pd(t[g], _mm256_mul_pd(_mm256_load_pd(r.k[3] + 4 * g), yS[g])));
        for (int g = 0; g < G; ++g) {
            const __m256d t4 = ToFloat(
                _mm256_sub_pd(t[g], _mm256_mul_pd(_mm256_load_pd(r.k[4] + 4 * g), newer[g])));
            t[g] = kFo && g == r.foGroup ? _mm256_blendv_pd(t4, t[g], r.fo) : t4;
        }
        for (int g = 0; g < G; ++g) a[g] = _mm256_and_pd(t[g], absMask);
        for (int g = 0; g < G; ++g)
            older[g] = _mm256_andnot_pd(_mm256_cmp_pd(a[g], tiny, _CMP_LT_OQ), t[g]);
    } else {
        in[0] = _mm256_blend_pd(
            _mm256_permute4x64_pd(_mm256_load_pd(r.ring[prior][G - 1]), _MM_SHUFFLE(2, 1, 0, 3)),
            _mm256_set1_pd(sample), 1);
        for (int g = 1; g < G; ++g) in[g] = _mm256_load_pd(r.ring[prior][g - 1]);
        for (int g = 0; g < G; ++g)
            t[g] = ToFloat(_mm256_sub_pd(_mm256_mul_pd(_mm256_load_pd(r.k[0] + 4 * g), in[g]),
                                         _mm256_mul_pd(_mm256_load_pd(r.k[1] + 4 * g), newer[g])));
        for (int g = 0; g < G; ++g) {
            const __m256d t2 = ToFloat(
                _mm256_sub_pd(t[g], _mm256_mul_pd(_mm256_load_pd(r.k[2] + 4 * g), older[g])));
            t[g] = kFo && g == r.foGroup ? _mm256_blendv_pd(t2, t[g], r.fo) : t2;
        }
        __m256d wn[G];
        for (int g = 0; g < G; ++g) a[g] = _mm256_and_pd(t[g], absMask);
        for (int g = 0; g < G; ++g)
            wn[g] = _mm256_andnot_pd(_mm256_cmp_pd(a[g], tiny, _CMP_LT_OQ), t[g]);
        for (int g = 0; g < G; ++g)
            t[g] = ToFloat(_mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(r.k[3] + 4 * g), wn[g]),
                                         _mm256_mul_pd(_mm256_load_pd(r.k[4] + 4 * g), newer[g])));
        for (int g = 0; g < G; ++g) {
            const __m256d t4 = ToFloat(
                _mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(r.k[5] + 4 * g), older[g]), t[g]));
            t[g] = kFo && g == r.foGroup ? _mm256_blendv_pd(t4, t[g], r.fo) : t4;
        }
        for (int g = 0; g < G; ++g) _mm256_store_pd(r.ring[now][g], t[g]);
        for (int g = 0; g < G; ++g) older[g] = wn[g];
    }
}

// The last lane's output of the step: the pass's output of its sample.
template <int G, bool kCanonic>
__attribute__((target("avx2"), always_inline)) inline void EmitWave(const WaveRegs<G>& r,
                                                                    const __m256d* newest, int slot,
                                                                    float* out) {
    if constexpr (!kCanonic) {
        alignas(32) double lanes[4];
        _mm256_store_pd(lanes, newest[r.outGroup]);
        *out = static_cast<float>(lanes[r.outPlace]);
    } else {
        *out = static_cast<float>(r.ring[slot][r.outGroup][r.outPlace]);
    }
}

template <int G, bool kCanonic, bool kFo>
__attribute__((target("avx2"))) void WaveAvx2(Wave& w, const float* input, float* output, int begin,
                                              int end) {
    WaveRegs<G> r;
    r.k = w.vk;
    __m256d a[G], b[G];  // the values of two steps before and of the last step
    for (int g = 0; g < G; ++g) {
        for (int j = 0; j < 4; ++j) {
            const int q = j * G + g;
            const bool on = q < w.n;
            for (int i = 0; i < 6; ++i) w.vk[i][4 * g + j] = on ? w.k[i][q] : 0.0;
        }
    }
    alignas(32) double v[4][G][4] = {};
    for (int g = 0; g < G; ++g)
        for (int j = 0; j < 4; ++j) {
            const int q = j * G + g;
            if (q >= w.n) continue;
            for (int i = 0; i < 4; ++i) v[i][g][j] = w.s[i][q];
        }
    // The two steps before the first: slots 2 and 1.
    const int last = 2, prior = 1;
    for (int g = 0; g < G; ++g)
        for (int j = 0; j < 4; ++j) {
            const int q = j * G + g;
            const bool on = q < w.n;
            if (!kCanonic) {
                r.ring[last][g][j] = on ? w.s[0][q] : 0.0;
                r.ring[prior][g][j] = on ? w.s[1][q] : 0.0;
            } else {
                r.ring[last][g][j] = on ? w.out1[q] : 0.0;
                r.ring[prior][g][j] = on ? w.out2[q] : 0.0;
            }
        }
    for (int g = 0; g < G; ++g) {
        if (!kCanonic) {
            b[g] = _mm256_load_pd(v[2][g]);  // y1
            a[g] = _mm256_load_pd(v[3][g]);  // y2
        } else {
            b[g] = _mm256_load_pd(v[0][g]);  // w1
            a[g] = _mm256_load_pd(v[1][g]);  // w2
        }
    }
    if (w.fo >= 0) {
        r.foGroup = w.fo % G;
        alignas(32) int64_t m[4] = {};
        m[w.fo / G] = -1;
        r.fo = _mm256_castsi256_pd(_mm256_load_si256(reinterpret_cast<const __m256i*>(m)));
    } else {
        r.fo = _mm256_setzero_pd();
    }
    r.outGroup = (w.n - 1) % G;
    r.outPlace = (w.n - 1) / G;
    float* out =
        output + (begin - 2 * (w.n - 1));  // the output of step t is that of sample t - lag
    // Six steps at a time, so that the ring slots and the roles of a and b are
    // the same in every round.
    for (int step = begin; step < end; step += 6) {
        WaveStep<G, kCanonic, kFo>(r, input[step], 0, 2, 1, a, b);
        EmitWave<G, kCanonic>(r, a, 0, out + step - begin);
        WaveStep<G, kCanonic, kFo>(r, input[step + 1], 1, 0, 2, b, a);
        EmitWave<G, kCanonic>(r, b, 1, out + step - begin + 1);
        WaveStep<G, kCanonic, kFo>(r, input[step + 2], 2, 1, 0, a, b);
        EmitWave<G, kCanonic>(r, a, 2, out + step - begin + 2);
        WaveStep<G, kCanonic, kFo>(r, input[step + 3], 0, 2, 1, b, a);
        EmitWave<G, kCanonic>(r, b, 0, out + step - begin + 3);
        WaveStep<G, kCanonic, kFo>(r, input[step + 4], 1, 0, 2, a, b);
        EmitWave<G, kCanonic>(r, a, 1, out + step - begin + 4);
        WaveStep<G, kCanonic, kFo>(r, input[step + 5], 2, 1, 0, b, a);
        EmitWave<G, kCanonic>(r, b, 2, out + step - begin + 5);
    }
    const __m256d* newest = b;
    const __m256d* before = a;
    for (int g = 0; g < G; ++g) {
        alignas(32) double n1[4], n2[4];
        _mm256_store_pd(n1, newest[g]);
        _mm256_store_pd(n2, before[g]);
        for (int j = 0; j < 4; ++j) {
            const int q = j * G + g;
            if (q >= w.n) continue;
            if (!kCanonic) {
                w.s[2][q] = static_cast<float>(n1[j]);
                w.s[3][q] = static_cast<float>(n2[j]);
                w.s[0][q] = static_cast<float>(r.ring[last][g][j]);
                w.s[1][q] = static_cast<float>(r.ring[prior][g][j]);
                w.out1[q] = w.s[2][q];
                w.out2[q] = w.s[3][q];
            } else {
                w.s[0][q] = static_cast<float>(n1[j]);
                w.s[1][q] = static_cast<float>(n2[j]);
                w.out1[q] = static_cast<float>(r.ring[last][g][j]);
                w.out2[q] = static_cast<float>(r.ring[prior][g][j]);
            }
        }
    }
}

template <bool kCanonic, bool kFo>
void WaveVector(Wave& w, const float* input, float* output, int begin, int end) {
    switch ((w.n + 3) / 4) {
        case 1:
            return WaveAvx2<1, kCanonic, kFo>(w, input, output, begin, end);
        case 2:
            return WaveAvx2<2, kCanonic, kFo>(w, input, output, begin, end);
        case 3:
            return WaveAvx2<3, kCanonic, kFo>(w, input, output, begin, end);
        default:
            return WaveAvx2<4, kCanonic, kFo>(w, input, output, begin, end);
    }
}
bool HasVectorWave() { return HasAvx2(); }
#else
template <bool kCanonic, bool kFo>
void WaveVector(Wave&, const float*, float*, int, int) {}
bool HasVectorWave() { return false; }
#endif

// Runs a pass over the buffer: the steps where every lane is inside its
// samples on the vector path when asked and available, the filling and
// draining steps one lane at a time.
void RunWave(Wave& w, const float* input, float* output, int count, bool vector) {
    const int lag = 2 * (w.n - 1);
    const int steps = count + lag;
    // Every lane is working from step lag to step count - 2; the last step of
    // the first lane (count - 1) and those after it run one lane at a time,
    // which leaves every lane's partial terms of its last sample.
    const int fullEnd = count - 1;
    const int vectorEnd = lag + (fullEnd - lag) / 6 * 6;  // whole rounds of the vector loop
    if (vector && HasVectorWave() && fullEnd - lag >= 12) {
        WavePortable(w, input, output, count, 0, lag);
        const auto run = w.canonic
                             ? (w.fo < 0 ? WaveVector<true, false> : WaveVector<true, true>)
                             : (w.fo < 0 ? WaveVector<false, false> : WaveVector<false, true>);
        run(w, input, output, lag, vectorEnd);
        WavePortable(w, input, output, count, vectorEnd, steps);
    } else {
        WavePortable(w, input, output, count, 0, steps);
    }
}

}  // namespace

bool FloatCascadeBlock(IirView& v, bool canonic, const float* input, float* output, int count,
                       bool vector) {
    const int sc = v.ns + (v.firstOrder ? 1 : 0);
    if (sc < 1) return false;
    if (count <= 0) return true;
    for (int first = 1; first <= sc; first += kWaveLanes) {
        Wave w;
        w.n = std::min(kWaveLanes, sc - first + 1);
        w.canonic = canonic;
        const bool more = first + w.n <= sc;
        for (int q = 0; q < w.n; ++q) {
            const int k = first + q;
            const bool fo = k > v.ns;
            if (fo) w.fo = q;
            double c[6] = {};
            if (!canonic) {
                if (!fo) {
                    c[0] = v.a2e[k], c[1] = v.a2d[k], c[2] = v.a2[k], c[3] = v.c[k], c[4] = v.b[k];
                } else {
                    c[0] = v.a2e[k], c[1] = v.a2[k], c[3] = v.c[k];
                }
                w.s[0][q] = v.ynm1[k - 1];
                w.s[1][q] = v.ynm2[k - 1];
                w.s[2][q] = v.ynm1[k];
                w.s[3][q] = v.ynm2[k];
            } else {
                if (!fo) {
                    c[0] = v.a1[k], c[1] = v.b[k], c[2] = v.c[k];
                    c[3] = v.a2[k], c[4] = v.a2d[k], c[5] = v.a2e[k];
                } else {
                    c[0] = v.a1[k], c[1] = v.c[k], c[3] = v.a2[k], c[4] = v.a2e[k];
                }
                w.s[0][q] = v.wn[k];
                w.s[1][q] = v.wnm1[k];
                w.s[2][q] = v.wnm2[k];
                w.s[3][q] = 0.0f;
            }
            for (int i = 0; i < 6; ++i) w.k[i][q] = c[i];
            w.out1[q] = w.out2[q] = 0.0f;
            for (int i = 0; i < 4; ++i) w.t[i][q] = 0.0f;
        }
        const float lastInput = input[count - 1];  // before an output in its place
        RunWave(w, first == 1 ? input : output, output, count, vector);
        // The state as the last sample leaves it.
        if (!canonic)
            v.x[first - 1] = w.s[0][0];
        else if (first == 1)
            v.x[0] = lastInput;
        for (int q = 0; q < w.n; ++q) {
            const int k = first + q;
            const bool fo = q == w.fo;
            if (!canonic) {
                if (q == 0) {
                    v.ynm1[k - 1] = w.s[0][0];
                    if (!(fo && v.ns == 0)) v.ynm2[k - 1] = w.s[1][0];
                }
                // The last lane's outputs are the next pass's input history,
                // which that pass reads first.
                if (q < w.n - 1 || !more) {
                    v.x[k] = w.s[2][q];
                    v.ynm1[k] = w.s[2][q];
                    if (!fo) v.ynm2[k] = w.s[3][q];
                }
            } else {
                v.x[k] = w.t[3][q];
                v.wn[k] = w.s[0][q];
                v.wnm1[k] = w.s[1][q];
                if (!fo) v.wnm2[k] = w.s[2][q];
            }
            if (!fo)
                for (int i = 0; i < 4; ++i) v.term[i + 1][k] = w.t[i][q];
        }
    }
    return true;
}

bool FloatMergedBlock(IirView& v, const float* input, float* output, int count, bool vector) {
    return FloatCascadeBlock(v, false, input, output, count, vector);
}

}  // namespace velkor::detail
