// The two inner loops of the exchange, each built twice: a portable body for
// the processor's baseline and AVX2 registers for processors that have them,
// chosen at run time. Every lane performs the operations of the
// one-at-a-time form in the same order, so both builds give the bits
// InterpolateResponse and LagrangeCoefficient give.
#include "fir_equiripple/exchange_internal.h"
#include "fir_equiripple/remez_exchange.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

template <int kLanes>
inline void InterpolateBody(const double* c, int count, const double* x, const double* a,
                            const double* y, int nz, double* out) {
    double cl[kLanes];
    for (int q = 0; q < kLanes; ++q) cl[q] = c[q < count ? q : 0];
    double num[kLanes] = {};
    double den[kLanes] = {};
    for (int j = 1; j <= nz; ++j) {
        const double aj = a[j];
        const double xj = x[j];
        const double yj = y[j];
        for (int q = 0; q < kLanes; ++q) {
            const double t = aj / (cl[q] - xj);
            num[q] += t * yj;
            den[q] += t;
        }
    }
    for (int q = 0; q < count; ++q) out[q] = num[q] / den[q];
}

// kLanes abscissae at once, each weight its own product in the order
// LagrangeCoefficient forms it; the factor i = j leaves its lane as it is.
constexpr int kLagrangeLanes = 8;

template <int kLanes>
inline void LagrangeBody(const double* x, double* a, int n, int k) {
    for (int j = 1; j <= n; j += kLanes) {
        double d[kLanes];
        double xj[kLanes];
        for (int q = 0; q < kLanes; ++q) {
            d[q] = 1.0;
            xj[q] = x[j + q <= n ? j + q : j];
        }
        for (int l = 1; l <= k; ++l)
            for (int i = l; i <= n; i += k) {
                const double xi = x[i];
                for (int q = 0; q < kLanes; ++q) {
                    const double next = (xj[q] - xi) * d[q] * 2.0;
                    d[q] = i == j + q ? d[q] : next;
                }
            }
        for (int q = 0; q < kLanes && j + q <= n; ++q) a[j + q] = 1.0 / d[q];
    }
}

void InterpolatePortable(const double* c, int count, const double* x, const double* a,
                         const double* y, int nz, double* out) {
    InterpolateBody<kInterpolationBatch>(c, count, x, a, y, nz, out);
}
void LagrangePortable(const double* x, double* a, int n, int k) {
    LagrangeBody<kLagrangeLanes>(x, a, n, k);
}

#if defined(__x86_64__) && defined(__GNUC__)
// One abscissa per lane, four to a register, built in registers (four
// scalar stores read back as one register would stall the load).
__attribute__((target("avx2"), always_inline)) inline __m256d Abscissae(const double* c, int n) {
    if (n >= 4) return _mm256_loadu_pd(c);
    return _mm256_set_pd(c[0], c[n > 2 ? 2 : 0], c[n > 1 ? 1 : 0], c[0]);
}

__attribute__((target("avx2"), always_inline)) inline void Store(double* out, __m256d r, int n) {
    if (n >= 4) {
        _mm256_storeu_pd(out, r);
        return;
    }
    const __m128d lo = _mm256_castpd256_pd128(r);
    _mm_store_sd(out, lo);
    if (n > 1) _mm_storeh_pd(out + 1, lo);
    if (n > 2) _mm_store_sd(out + 2, _mm256_extractf128_pd(r, 1));
}

// The division's throughput bounds the loop: a second register of
// abscissae shares the loop's start and end rather than costing a call.
static_assert(kInterpolationBatch == 8, "two 256-bit registers of abscissae");
__attribute__((target("avx2"))) void InterpolateAvx2(const double* c, int count, const double* x,
                                                     const double* a, const double* y, int nz,
                                                     double* out) {
    const __m256d cv = Abscissae(c, count);
    __m256d num = _mm256_setzero_pd();
    __m256d den = _mm256_setzero_pd();
    if (count <= 4) {
        for (int j = 1; j <= nz; ++j) {
            const __m256d t = _mm256_div_pd(_mm256_broadcast_sd(a + j),
                                            _mm256_sub_pd(cv, _mm256_broadcast_sd(x + j)));
            num = _mm256_add_pd(num, _mm256_mul_pd(t, _mm256_broadcast_sd(y + j)));
            den = _mm256_add_pd(den, t);
        }
        Store(out, _mm256_div_pd(num, den), count);
        return;
    }
    const __m256d cw = Abscissae(c + 4, count - 4);
    __m256d num2 = _mm256_setzero_pd();
    __m256d den2 = _mm256_setzero_pd();
    for (int j = 1; j <= nz; ++j) {
        const __m256d aj = _mm256_broadcast_sd(a + j);
        const __m256d xj = _mm256_broadcast_sd(x + j);
        const __m256d yj = _mm256_broadcast_sd(y + j);
        const __m256d t = _mm256_div_pd(aj, _mm256_sub_pd(cv, xj));
        const __m256d u = _mm256_div_pd(aj, _mm256_sub_pd(cw, xj));
        num = _mm256_add_pd(num, _mm256_mul_pd(t, yj));
        den = _mm256_add_pd(den, t);
        num2 = _mm256_add_pd(num2, _mm256_mul_pd(u, yj));
        den2 = _mm256_add_pd(den2, u);
    }
    Store(out, _mm256_div_pd(num, den), 4);
    Store(out + 4, _mm256_div_pd(num2, den2), count - 4);
}
// Sixteen weights at once in four registers, so that four chains of
// products are in flight. Only the factors i within the sixteen indices can
// be the one each lane leaves out; those take the blended step.
constexpr int kLagrangeRegs = 4;
__attribute__((target("avx2"))) void LagrangeAvx2(const double* x, double* a, int n, int k) {
    constexpr int kLanes = 4 * kLagrangeRegs;
    const __m256d two = _mm256_set1_pd(2.0);
    for (int j = 1; j <= n; j += kLanes) {
        alignas(32) double xl[kLanes];
        alignas(32) double il[kLanes];
        for (int q = 0; q < kLanes; ++q) {
            xl[q] = x[j + q <= n ? j + q : j];
            il[q] = static_cast<double>(j + q);
        }
        __m256d d[kLagrangeRegs];
        __m256d xj[kLagrangeRegs];
        for (int r = 0; r < kLagrangeRegs; ++r) {
            d[r] = _mm256_set1_pd(1.0);
            xj[r] = _mm256_load_pd(xl + 4 * r);
        }
        for (int l = 1; l <= k; ++l)
            for (int i = l; i <= n; i += k) {
                const __m256d xi = _mm256_broadcast_sd(x + i);
                if (static_cast<unsigned>(i - j) >= static_cast<unsigned>(kLanes)) {
                    for (int r = 0; r < kLagrangeRegs; ++r)
                        d[r] = _mm256_mul_pd(_mm256_mul_pd(_mm256_sub_pd(xj[r], xi), d[r]), two);
                } else {
                    const __m256d iv = _mm256_set1_pd(static_cast<double>(i));
                    for (int r = 0; r < kLagrangeRegs; ++r) {
                        const __m256d next =
                            _mm256_mul_pd(_mm256_mul_pd(_mm256_sub_pd(xj[r], xi), d[r]), two);
                        const __m256d self =
                            _mm256_cmp_pd(_mm256_load_pd(il + 4 * r), iv, _CMP_EQ_OQ);
                        d[r] = _mm256_blendv_pd(next, d[r], self);
                    }
                }
            }
        alignas(32) double dl[kLanes];
        for (int r = 0; r < kLagrangeRegs; ++r) _mm256_store_pd(dl + 4 * r, d[r]);
        for (int q = 0; q < kLanes && j + q <= n; ++q) a[j + q] = 1.0 / dl[q];
    }
}
bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#else
constexpr auto InterpolateAvx2 = InterpolatePortable;
constexpr auto LagrangeAvx2 = LagrangePortable;
bool HasAvx2() { return false; }
#endif

}  // namespace

ExchangeKernels SelectExchangeKernels(KernelPath path) {
    if (path != KernelPath::Portable && HasAvx2()) return {InterpolateAvx2, LagrangeAvx2, true};
    return {InterpolatePortable, LagrangePortable, false};
}

}  // namespace velkor
