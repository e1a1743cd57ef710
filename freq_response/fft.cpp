// A complex transform of half the real length by decimation in frequency,
// bit-reversal reordering, then the separation of the even and odd samples'
// transforms into the transform of the real sequence. Every step is 32-bit.
#include "freq_response/fft.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace velkor {

namespace {

// Largest half-span whose twiddle factors are tabled on the stack (16 KB).
constexpr int kTableMax = 2048;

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
// does not change a single bit: the early stages (long spans, few blocks) run
// twiddle by twiddle, the later ones block by block from a table of the same
// twiddle values, which keeps the memory access sequential.
void ComplexTransform(float* x, int n, int m) {
    float wrTable[kTableMax];
    float wiTable[kTableMax];
    int le = n;
    float base = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    for (int stage = 0; stage < m; ++stage) {
        const int le2 = le / 2;
        float a = 0.0f;
        if (le2 > kTableMax) {
            for (int j = 0; j < le2; ++j) {
                const float wr = std::cos(a);
                const float wi = -std::sin(a);
                for (int i = j; i <= n - 1; i += le) Butterfly(x, i, le2, wr, wi);
                a = a + base;
            }
        } else {
            for (int j = 0; j < le2; ++j) {
                wrTable[j] = std::cos(a);
                wiTable[j] = -std::sin(a);
                a = a + base;
            }
            for (int block = 0; block <= n - 1; block += le) {
                for (int j = 0; j < le2; ++j) Butterfly(x, block + j, le2, wrTable[j], wiTable[j]);
            }
        }
        base = 2.0f * base;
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
void SeparateRealTransform(float* x, int n) {
    const float t = x[0] + x[1];
    x[1] = x[0] - x[1];
    x[0] = t;
    x[n + 1] = -x[n + 1];
    const float dt = std::numbers::pi_v<float> / static_cast<float>(n);
    float theta = dt;
    int i1 = 2;
    int i2 = 2 * n - 2;
    for (int k = 1; k <= n / 2 - 1; ++k) {
        const float s = std::sin(theta);
        const float c = std::cos(theta);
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
        theta = theta + dt;
    }
}

}  // namespace

FreqStatus Fft(std::span<float> x, int16_t n, int16_t m) {
    if (m < 1 || m > 14 || n != (1 << m))
        return FreqRefused("FFT size must be a power of two, 2 to 16384 complex points");
    if (x.size() < static_cast<std::size_t>(2 * n))
        return FreqRefused("FFT buffer shorter than the transform");
    ComplexTransform(x.data(), n, m);
    BitReverse(x.data(), n);
    SeparateRealTransform(x.data(), n);
    return FreqOk();
}

}  // namespace velkor
