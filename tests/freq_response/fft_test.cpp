// The real FFT: exact transforms of sequences whose spectrum is known in
// closed form, agreement with numpy's real FFT, and refused arguments.
#include "freq_response/fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "tests/freq_response/test_signals.h"

namespace velkor {
namespace {

int Log2(int n) {
    int m = 0;
    while ((1 << m) < n) ++m;
    return m;
}

struct ExactCase {
    const char* name;
    float (*sample)(int m);
    // Expected packed output at index i for complex length n.
    float (*expected)(int i, int n);
};

const ExactCase kExactCases[] = {
    // H(k) = 2n at k = 0 only.
    {"constant", [](int) { return 1.0f; }, [](int i, int n) { return i == 0 ? 2.0f * n : 0.0f; }},
    // H(k) = 1 for every k: real parts 1 (x[1] is H(n), also 1), imaginary 0.
    {"impulse", [](int m) { return m == 0 ? 1.0f : 0.0f; },
     [](int i, int) { return (i < 2 || i % 2 == 0) ? 1.0f : 0.0f; }},
    // H(n) = 2n, stored in x[1]; everything else 0.
    {"alternating", [](int m) { return m % 2 == 0 ? 1.0f : -1.0f; },
     [](int i, int n) { return i == 1 ? 2.0f * n : 0.0f; }},
};

TEST(Fft, ClosedFormSpectraAreExact) {
    for (const ExactCase& c : kExactCases) {
        for (int n : {2, 4, 8, 64, 1024, 8192}) {
            std::vector<float> x(static_cast<std::size_t>(2 * n));
            for (int m = 0; m < 2 * n; ++m) x[m] = c.sample(m);
            ASSERT_TRUE(Fft(x, static_cast<int16_t>(n), static_cast<int16_t>(Log2(n))).ok);
            for (int i = 0; i < 2 * n; ++i) {
                ASSERT_EQ(x[i], c.expected(i, n)) << c.name << " n=" << n << " index " << i;
            }
        }
    }
}

// numpy.fft.rfft of the same float32 inputs, for real lengths 8 to 16384.
// Tolerance: 2e-5 of the sum of the input's absolute values, on each part.
TEST(Fft, MatchesNumpyRealFftForEveryLength) {
    const auto lines = testing::FixtureLines("fft_reference.txt");
    ASSERT_FALSE(lines.empty());
    std::size_t at = 0;
    int lengths = 0;
    while (at < lines.size()) {
        std::istringstream head(lines[at++]);
        std::string tag;
        int length = 0;
        head >> tag >> length;
        ASSERT_EQ(tag, "fft");
        const int n = length / 2;
        std::vector<float> x = testing::TestSequence(length, static_cast<uint32_t>(length));
        double scale = 0.0;
        for (float v : x) scale += std::fabs(v);
        const double tol = 2e-5 * scale;
        ASSERT_TRUE(Fft(x, static_cast<int16_t>(n), static_cast<int16_t>(Log2(n))).ok);
        for (int k = 0; k <= n; ++k) {
            std::istringstream row(lines[at++]);
            double re = 0, im = 0;
            row >> re >> im;
            if (k == 0) {
                EXPECT_NEAR(x[0], re, tol) << "L=" << length << " k=0";
            } else if (k == n) {
                EXPECT_NEAR(x[1], re, tol) << "L=" << length << " k=n";
            } else {
                EXPECT_NEAR(x[2 * k], re, tol) << "L=" << length << " k=" << k;
                EXPECT_NEAR(x[2 * k + 1], im, tol) << "L=" << length << " k=" << k;
            }
        }
        ++lengths;
    }
    EXPECT_EQ(lengths, 12);  // 8, 16, ..., 16384: the fixture is complete
}

// A pure cosine on bin k0 must show nothing but its peak (L / 2): the largest
// other component, relative to the peak, per size. An angle accumulated in
// float lets the spurs grow with the size (-103 dB at 16384 points); exact
// twiddles keep them near the float rounding of the butterflies.
TEST(Fft, ToneSpursStayFarBelowThePeakAtEverySize) {
    for (int length = 16; length <= 32768; length *= 2) {
        const int n = length / 2;
        const int k0 = length / 8 + 3;
        std::vector<float> x(static_cast<std::size_t>(length));
        for (int m = 0; m < length; ++m)
            x[m] = static_cast<float>(
                std::cos(2.0 * M_PI * static_cast<double>(k0) * static_cast<double>(m) / length));
        ASSERT_TRUE(Fft(x, static_cast<int16_t>(n), static_cast<int16_t>(Log2(n))).ok);
        const double peak = std::hypot(x[2 * k0], x[2 * k0 + 1]);
        EXPECT_NEAR(peak, n, 1e-4 * n) << "L=" << length;
        double spur = std::max(std::fabs(double{x[0]}), std::fabs(double{x[1]}));
        for (int k = 1; k < n; ++k)
            if (k != k0) spur = std::max(spur, std::hypot(double{x[2 * k]}, double{x[2 * k + 1]}));
        const double db = 20.0 * std::log10(spur / peak + 1e-300);
        EXPECT_LT(db, -130.0) << "L=" << length;
        RecordProperty("spur_dB_" + std::to_string(length), std::to_string(db));
    }
}

// A delayed impulse of 32768 points: every component is e^(-j pi k d / n),
// magnitude 1, within a few float roundings.
TEST(Fft, DelayedImpulseOfTheLargestSizeKeepsEveryPhase) {
    const int length = 32768, n = length / 2, d = 12345;
    std::vector<float> x(static_cast<std::size_t>(length), 0.0f);
    x[d] = 1.0f;
    ASSERT_TRUE(Fft(x, static_cast<int16_t>(n), 14).ok);
    double worst = std::fabs(x[0] - 1.0) + std::fabs(x[1] - (d % 2 ? -1.0 : 1.0));
    for (int k = 1; k < n; ++k) {
        const double angle = -M_PI * static_cast<double>(k) * d / n;
        worst =
            std::max(worst, std::hypot(x[2 * k] - std::cos(angle), x[2 * k + 1] - std::sin(angle)));
    }
    EXPECT_LT(worst, 1e-5);
}

// The four-wide butterflies give the bits of the one-at-a-time build at
// every size, on noise with a wide range of magnitudes.
TEST(Fft, BothBuildsGiveTheSameBits) {
    for (int m = 1; m <= 14; ++m) {
        const int n = 1 << m;
        std::vector<float> a = testing::TestSequence(2 * n, 3 + m);
        for (int i = 0; i < 2 * n; i += 7) a[static_cast<std::size_t>(i)] *= 1e4f;
        std::vector<float> b = a;
        ASSERT_TRUE(Fft(a, static_cast<int16_t>(n), static_cast<int16_t>(m)).ok);
        ASSERT_TRUE(
            Fft(b, static_cast<int16_t>(n), static_cast<int16_t>(m), FftBuild::Portable).ok);
        EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << "n " << n;
    }
}

TEST(Fft, LeavesTheBufferBeyondTwoNUntouched) {
    std::vector<float> x = testing::TestSequence(20, 7);
    const std::vector<float> before = x;
    ASSERT_TRUE(Fft(x, 8, 3).ok);
    for (int i = 16; i < 20; ++i) EXPECT_EQ(x[i], before[i]);
}

TEST(Fft, RefusesBadSizesAndLeavesTheBufferAlone) {
    struct Bad {
        int16_t n, m;
        std::size_t size;
    };
    const Bad bad[] = {
        {1, 0, 2},           // below two complex points
        {6, 3, 16},          // not a power of two
        {8, 2, 16},          // n and m disagree
        {8, 3, 15},          // buffer shorter than 2n
        {-8, 3, 16},         // negative size
        {16384, 15, 32768},  // m beyond the 16-bit range of n
    };
    for (const Bad& b : bad) {
        std::vector<float> x = testing::TestSequence(static_cast<int>(b.size), 3);
        const std::vector<float> before = x;
        const FreqStatus st = Fft(x, b.n, b.m);
        EXPECT_EQ(st.code, FreqCode::InvalidInput) << "n=" << b.n << " m=" << b.m;
        EXPECT_FALSE(st.message.empty());
        EXPECT_EQ(x, before);
    }
}

}  // namespace
}  // namespace velkor
