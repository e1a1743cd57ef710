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

namespace velkor {

namespace {

constexpr int kMaxStages = 14;

// The twiddles of one size n: cos and -sin of pi k / n for k = 0..n-1, each
// angle formed in double from its own index and the value rounded to float
// once. Stage twiddles 2 pi j / le are entries j n / le x 2 of the table;
// the separation step's pi k / n are its entries k. No angle is accumulated,
// so the error does not grow with the size.
struct TwiddleTable {
    std::vector<float> cos;
    std::vector<float> minusSin;
};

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
    });
    return tables[static_cast<std::size_t>(m)];
}

inline void Butterfly(float* x, int i, int le2, float wr, float wi) {
    float* u = x + 2 * i;
    float* v = x + 2 * (i + le2);
    const float tr = u[0] - v[0];
    const float ti = u[1] - v[1];
    u[0] = u[0] + v[0];
    u[1] = u[1] + v[1];
    v[0] = tr * wr - ti * wi;
    v[1] = tr * wi + ti * wr;
}

// The complex points are the pairs (x[2i], x[2i+1]). Every butterfly of a
// stage touches its own two points, so the order in which a stage visits them
// does not change a single bit: each stage runs block by block, which keeps
// the memory access sequential.
void ComplexTransform(float* x, int n, int m, const TwiddleTable& t) {
    int le = n;
    int stride = 2;  // table entries per twiddle step: pi (2 j n / le) / n = 2 pi j / le
    for (int stage = 0; stage < m; ++stage) {
        const int le2 = le / 2;
        const float* wr = t.cos.data();
        const float* wi = t.minusSin.data();
        for (int block = 0; block <= n - 1; block += le) {
            for (int j = 0; j < le2; ++j) {
                const auto e = static_cast<std::size_t>(j * stride);
                Butterfly(x, block + j, le2, wr[e], wi[e]);
            }
        }
        stride = 2 * stride;
        le = le / 2;
    }
}

void BitReverse(float* x, int n) {
    int j = 0;
    for (int i = 0; i <= n - 2; ++i) {
        if (i < j) {
            std::swap(x[2 * i], x[2 * j]);
            std::swap(x[2 * i + 1], x[2 * j + 1]);
        }
        int k = n / 2;
        while (j >= k) {
            j -= k;
            k /= 2;
        }
        j += k;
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

FreqStatus Fft(std::span<float> x, int16_t n, int16_t m) {
    if (m < 1 || m > 14 || n != (1 << m))
        return FreqRefused("FFT size must be a power of two, 2 to 16384 complex points");
    if (x.size() < static_cast<std::size_t>(2 * n))
        return FreqRefused("FFT buffer shorter than the transform");
    const TwiddleTable& t = TwiddlesFor(m);
    ComplexTransform(x.data(), n, m, t);
    BitReverse(x.data(), n);
    SeparateRealTransform(x.data(), n, t);
    return FreqOk();
}

}  // namespace velkor
