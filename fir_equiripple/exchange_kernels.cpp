// The two inner loops of the exchange, each built twice from one body: for
// the processor's baseline and for processors with AVX2, chosen at run time.
// Every lane performs the operations of the one-at-a-time form in the same
// order, so both builds give the bits InterpolateResponse and
// LagrangeCoefficient give.
#include "fir_equiripple/exchange_internal.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include "fir_equiripple/remez_exchange.h"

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
// One abscissa per lane of one register: the division's throughput bounds
// the loop, so nothing else may sit between the divisions.
static_assert(kInterpolationBatch == 4, "one 256-bit register of abscissae");
__attribute__((target("avx2"))) void InterpolateAvx2(const double* c, int count, const double* x,
                                                     const double* a, const double* y, int nz,
                                                     double* out) {
    alignas(32) double cl[4];
    for (int q = 0; q < 4; ++q) cl[q] = c[q < count ? q : 0];
    const __m256d cv = _mm256_load_pd(cl);
    __m256d num = _mm256_setzero_pd();
    __m256d den = _mm256_setzero_pd();
    for (int j = 1; j <= nz; ++j) {
        const __m256d t = _mm256_div_pd(_mm256_broadcast_sd(a + j),
                                        _mm256_sub_pd(cv, _mm256_broadcast_sd(x + j)));
        num = _mm256_add_pd(num, _mm256_mul_pd(t, _mm256_broadcast_sd(y + j)));
        den = _mm256_add_pd(den, t);
    }
    alignas(32) double r[4];
    _mm256_store_pd(r, _mm256_div_pd(num, den));
    for (int q = 0; q < count; ++q) out[q] = r[q];
}
__attribute__((target("avx2"))) void LagrangeAvx2(const double* x, double* a, int n, int k) {
    LagrangeBody<kLagrangeLanes>(x, a, n, k);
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
