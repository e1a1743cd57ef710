// A complex transform of half the real length by decimation in frequency,
// bit-reversal reordering, then the separation of the even and odd samples'
// transforms into the transform of the real sequence. Every butterfly is
// 32-bit; the twiddles are exact angles rounded to float once.
#include "freq_response/fft.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velkor {

namespace {

constexpr int kMaxStages = 14;

// The twiddles of one size n: cos and -sin of pi k / n for k = 0..n-1, each
// angle formed in double from its own index and the value rounded to float
// once. Stage twiddles 2 pi j / le are entries j n / le x 2 of the table;
// the separation step's pi k / n are its entries k. No angle is accumulated,
// so the error does not grow with the size.
// Each stage also gets its twiddles in the order its butterflies use them,
// the same values laid out one after the other: stage s (le = n >> s) starts
// at entry n - 2 le2 ... of stageCos and stageMinusSin, see StageOffset.
struct TwiddleTable {
    std::vector<float> cos;
    std::vector<float> minusSin;
    std::vector<float> stageCos;
    std::vector<float> stageMinusSin;
    // The stage tables with every entry twice, beside the real and imaginary
    // parts of the points they multiply.
    std::vector<float> pairCos;
    std::vector<float> pairMinusSin;
    // The bit-reversal exchanges i < j(i), in the order the walk finds them.
    std::vector<std::pair<int, int>> swaps;
};

// Where stage s (butterflies le2 = n >> (s + 1) apart) starts in the stage
// tables: the stages before it take n/2 + n/4 + ... entries.
inline int StageOffset(int n, int stage) { return n - (n >> stage); }

const TwiddleTable& TwiddlesFor(int m) {
    static std::array<TwiddleTable, kMaxStages + 1> tables;
    static std::array<std::once_flag, kMaxStages + 1> built;
    std::call_once(built[static_cast<std::size_t>(m)], [m] {
        const int n = 1 << m;
        TwiddleTable& t = tables[static_cast<std::size_t>(m)];
        t.cos.resize(static_cast<std::size_t>(n));
        t.minusSin.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const double angle = std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
            t.cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(angle));
            t.minusSin[static_cast<std::size_t>(k)] = static_cast<float>(-std::sin(angle));
        }
        t.stageCos.resize(static_cast<std::size_t>(n));
        t.stageMinusSin.resize(static_cast<std::size_t>(n));
        int stride = 2;
        for (int stage = 0, le2 = n / 2; le2 >= 1; ++stage, le2 /= 2, stride *= 2)
            for (int j = 0; j < le2; ++j) {
                const auto at = static_cast<std::size_t>(StageOffset(n, stage) + j);
                const auto e = static_cast<std::size_t>(j * stride);
                t.stageCos[at] = t.cos[e];
                t.stageMinusSin[at] = t.minusSin[e];
            }
        for (int i = 0, j = 0; i <= n - 2; ++i) {
            if (i < j) t.swaps.emplace_back(i, j);
            int k = n / 2;
            while (j >= k) {
                j -= k;
                k /= 2;
            }
            j += k;
        }
        t.pairCos.resize(2 * static_cast<std::size_t>(n));
        t.pairMinusSin.resize(2 * static_cast<std::size_t>(n));
        for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
            t.pairCos[2 * k] = t.pairCos[2 * k + 1] = t.stageCos[k];
            t.pairMinusSin[2 * k] = t.pairMinusSin[2 * k + 1] = t.stageMinusSin[k];
        }
    });
    return tables[static_cast<std::size_t>(m)];
}

// One run of le2 butterflies: point j of u with point j of v, twiddle j.
inline void ButterflyRun(float* __restrict u, float* __restrict v, const float* __restrict wr,
                         const float* __restrict wi, int le2) {
    for (int j = 0; j < le2; ++j) {
        const float ur = u[2 * j];
        const float ui = u[2 * j + 1];
        const float vr = v[2 * j];
        const float vi = v[2 * j + 1];
        const float tr = ur - vr;
        const float ti = ui - vi;
        u[2 * j] = ur + vr;
        u[2 * j + 1] = ui + vi;
        v[2 * j] = tr * wr[j] - ti * wi[j];
        v[2 * j + 1] = tr * wi[j] + ti * wr[j];
    }
}

// The complex points are the pairs (x[2i], x[2i+1]). Every butterfly of a
// stage touches its own two points, so the order in which a stage visits them
// does not change a single bit: each stage runs block by block, which keeps
// the memory access sequential.
inline void ComplexTransformBody(float* x, int n, int m, const TwiddleTable& t) {
    int le = n;
    for (int stage = 0; stage < m; ++stage) {
        const int le2 = le / 2;
        const float* wr = t.stageCos.data() + StageOffset(n, stage);
        const float* wi = t.stageMinusSin.data() + StageOffset(n, stage);
        for (int block = 0; block <= n - 1; block += le)
            ButterflyRun(x + 2 * block, x + 2 * (block + le2), wr, wi, le2);
        le = le / 2;
    }
}

void ComplexTransformPortable(float* x, int n, int m, const TwiddleTable& t) {
    ComplexTransformBody(x, n, m, t);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same butterflies four at a time, for processors with AVX2: with t the
// difference of the points, the real parts tr wr - ti wi and the imaginary
// parts ti wr + tr wi, the products and sums of the one-at-a-time form.
__attribute__((target("avx2"))) void ComplexTransformAvx2(float* x, int n, int m,
                                                          const TwiddleTable& t) {
    int le = n;
    for (int stage = 0; stage < m; ++stage) {
        const int le2 = le / 2;
        const int offset = StageOffset(n, stage);
        if ((le2 == 1 || le2 == 2) && n >= 8) {
            // Short runs: the u and v points of several blocks gathered into
            // one register each, the same butterfly on them, and put back.
            const float* wr = t.pairCos.data() + 2 * offset;
            const float* wi = t.pairMinusSin.data() + 2 * offset;
            const __m256 wre =
                le2 == 1 ? _mm256_set1_ps(wr[0])
                         : _mm256_setr_ps(wr[0], wr[1], wr[2], wr[3], wr[0], wr[1], wr[2], wr[3]);
            const __m256 wim =
                le2 == 1 ? _mm256_set1_ps(wi[0])
                         : _mm256_setr_ps(wi[0], wi[1], wi[2], wi[3], wi[0], wi[1], wi[2], wi[3]);
            for (int i = 0; i < 2 * n; i += 16) {
                const __m256 a = _mm256_loadu_ps(x + i);
                const __m256 b = _mm256_loadu_ps(x + i + 8);
                __m256 u, v;
                if (le2 == 1) {  // blocks of two points: u v u v in each register
                    u = _mm256_castpd_ps(
                        _mm256_unpacklo_pd(_mm256_castps_pd(a), _mm256_castps_pd(b)));
                    v = _mm256_castpd_ps(
                        _mm256_unpackhi_pd(_mm256_castps_pd(a), _mm256_castps_pd(b)));
                } else {  // blocks of four points: u u v v in each register
                    u = _mm256_permute2f128_ps(a, b, 0x20);
                    v = _mm256_permute2f128_ps(a, b, 0x31);
                }
                const __m256 d = _mm256_sub_ps(u, v);
                const __m256 sum = _mm256_add_ps(u, v);
                const __m256 p = _mm256_mul_ps(d, wre);
                const __m256 q = _mm256_mul_ps(_mm256_permute_ps(d, 0xB1), wim);
                const __m256 prod = _mm256_addsub_ps(p, q);
                if (le2 == 1) {
                    _mm256_storeu_ps(x + i, _mm256_castpd_ps(_mm256_unpacklo_pd(
                                                _mm256_castps_pd(sum), _mm256_castps_pd(prod))));
                    _mm256_storeu_ps(x + i + 8,
                                     _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(sum),
                                                                         _mm256_castps_pd(prod))));
                } else {
                    _mm256_storeu_ps(x + i, _mm256_permute2f128_ps(sum, prod, 0x20));
                    _mm256_storeu_ps(x + i + 8, _mm256_permute2f128_ps(sum, prod, 0x31));
                }
            }
        } else if (le2 < 4) {
            const float* wr = t.stageCos.data() + offset;
            const float* wi = t.stageMinusSin.data() + offset;
            for (int block = 0; block <= n - 1; block += le)
                ButterflyRun(x + 2 * block, x + 2 * (block + le2), wr, wi, le2);
        } else {
            const float* wr = t.pairCos.data() + 2 * offset;
            const float* wi = t.pairMinusSin.data() + 2 * offset;
            for (int block = 0; block <= n - 1; block += le) {
                float* u = x + 2 * block;
                float* v = x + 2 * (block + le2);
                for (int j = 0; j < 2 * le2; j += 8) {
                    const __m256 a = _mm256_loadu_ps(u + j);
                    const __m256 b = _mm256_loadu_ps(v + j);
                    const __m256 d = _mm256_sub_ps(a, b);
                    _mm256_storeu_ps(u + j, _mm256_add_ps(a, b));
                    const __m256 p = _mm256_mul_ps(d, _mm256_loadu_ps(wr + j));
                    const __m256 q =
                        _mm256_mul_ps(_mm256_permute_ps(d, 0xB1), _mm256_loadu_ps(wi + j));
                    _mm256_storeu_ps(v + j, _mm256_addsub_ps(p, q));
                }
            }
        }
        le = le / 2;
    }
}
void ComplexTransform(float* x, int n, int m, const TwiddleTable& t, FftBuild build) {
    if (build == FftBuild::Best && __builtin_cpu_supports("avx2"))
        ComplexTransformAvx2(x, n, m, t);
    else
        ComplexTransformPortable(x, n, m, t);
}
#else
void ComplexTransform(float* x, int n, int m, const TwiddleTable& t, FftBuild) {
    ComplexTransformPortable(x, n, m, t);
}
#endif

void BitReverse(float* x, const TwiddleTable& t) {
    for (const auto& [i, j] : t.swaps) {
        std::swap(x[2 * i], x[2 * j]);
        std::swap(x[2 * i + 1], x[2 * j + 1]);
    }
}

// The points hold Z(k), the transform of z(m) = x(2m) + j x(2m+1).
void SeparateRealTransform(float* x, int n, const TwiddleTable& t) {
    const float u = x[0] + x[1];
    x[1] = x[0] - x[1];
    x[0] = u;
    x[n + 1] = -x[n + 1];
    int i1 = 2;
    int i2 = 2 * n - 2;
    for (int k = 1; k <= n / 2 - 1; ++k) {
        const float s = -t.minusSin[static_cast<std::size_t>(k)];  // sin(pi k / n)
        const float c = t.cos[static_cast<std::size_t>(k)];
        const float sr = x[i1] + x[i2];
        const float si = x[i1 + 1] - x[i2 + 1];
        const float p = x[i2] - x[i1];
        const float q = -x[i2 + 1] - x[i1 + 1];
        const float ur = p * s - q * c;
        const float ui = p * c + q * s;
        x[i1] = (sr + ur) / 2.0f;
        x[i1 + 1] = (si + ui) / 2.0f;
        x[i2] = (sr - ur) / 2.0f;
        x[i2 + 1] = (ui - si) / 2.0f;
        i1 += 2;
        i2 -= 2;
    }
}

}  // namespace

FreqStatus Fft(std::span<float> x, int16_t n, int16_t m, FftBuild build) {
    if (m < 1 || m > 14 || n != (1 << m))
        return FreqRefused("FFT size must be a power of two, 2 to 16384 complex points");
    if (x.size() < static_cast<std::size_t>(2 * n))
        return FreqRefused("FFT buffer shorter than the transform");
    const TwiddleTable& t = TwiddlesFor(m);
    ComplexTransform(x.data(), n, m, t, build);
    BitReverse(x.data(), t);
    SeparateRealTransform(x.data(), n, t);
    return FreqOk();
}

}  // namespace velkor
