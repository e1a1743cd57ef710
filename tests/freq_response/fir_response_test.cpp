// The linear-phase FIR amplitude: scipy's freqz and numpy's real FFT of the
// same float32 taps, the tap-sum forms worked out by hand, the floors of the
// FFT path and refused arguments.
#include "freq_response/fir_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "tests/freq_response/test_signals.h"

namespace velkor {
namespace {

// Builds a consistent design from the first half of a symmetric filter, outermost tap first.
// HalfLength rounds up so an odd filter's centre tap is stored: length 5 needs 3 taps, length 4
// needs 2. The size of half is not checked here, so the caller must pass exactly that many.
LoadedDesign FirDesign(float fs, int16_t length, std::vector<float> half) {
    LoadedDesign d;
    d.Kind = "FIR";
    d.TypeName = "LOWPASS";
    d.Fs = fs;
    d.Length = length;
    d.HalfLength = static_cast<int16_t>((length + 1) / 2);
    d.OddLength = length % 2 == 1 ? kTrue : kFalse;
    d.DesignTaps = half;
    d.WorkTaps = half;
    // Turns Hz into radians per sample: with fs 1000, a frequency of 250 Hz becomes pi/2.
    d.RadianFactor = 2.0 * std::numbers::pi / static_cast<double>(fs);
    return d;
}

// points counts intervals, so mag holds points + 1 values, both ends included.
struct GridRef {
    float low, high;
    int16_t points;
    std::vector<double> mag;
};
// mag covers the bins from 0 to half the sampling rate: size 8 gives 5 values.
struct FftRef {
    int16_t size;
    std::vector<double> mag;
};
// One filter together with all the grid and FFT results that follow it in the fixture.
struct FirRef {
    std::string name;
    LoadedDesign design;
    std::vector<GridRef> grids;
    std::vector<FftRef> ffts;
    double tapScale = 0;  // sum of the absolute values of all N taps
};

// Reads the fixture as tagged blocks. A "fir" line starts a new entry and later "grid" and "fft"
// blocks attach to out.back(), so a filter must come before its results. The inner reads advance
// at too, which leaves it on the next tag when a block ends.
std::vector<FirRef> LoadReferences() {
    std::vector<FirRef> out;
    const auto lines = testing::FixtureLines("fir_reference.txt");
    for (std::size_t at = 0; at < lines.size();) {
        std::istringstream in(lines[at++]);
        std::string tag;
        in >> tag;
        if (tag == "fir") {
            FirRef r;
            float fs;
            int n;
            in >> r.name >> fs >> n;
            std::istringstream taps(lines[at++]);
            // Swallows the label at the head of the tap line; otherwise the float loop below would
            // stop at once with no taps.
            taps >> tag;
            std::vector<float> half;
            for (float v; taps >> v;) half.push_back(v);
            r.design = FirDesign(fs, static_cast<int16_t>(n), half);
            EXPECT_EQ(half.size(), static_cast<std::size_t>(r.design.HalfLength)) << r.name;
            for (std::size_t i = 0; i < half.size(); ++i) {
                // Stored taps stand for two mirrored ones, except the last of an odd filter, which
                // is the centre. For n = 5 the weights are 2, 2, 1; for n = 4 they are 2, 2.
                r.tapScale += std::fabs(half[i]) * ((n % 2 == 1 && i + 1 == half.size()) ? 1 : 2);
            }
            out.push_back(r);
        } else if (tag == "grid") {
            GridRef g;
            in >> g.low >> g.high >> g.points;
            // The frequency column has to be read to reach the magnitude but is not kept.
            for (int i = 0; i <= g.points; ++i) {
                std::istringstream row(lines[at++]);
                float f;
                double m;
                row >> f >> m;
                g.mag.push_back(m);
            }
            out.back().grids.push_back(g);
        } else if (tag == "fft") {
            FftRef f;
            in >> f.size;
            for (int k = 0; k <= f.size / 2; ++k) f.mag.push_back(std::stod(lines[at++]));
            out.back().ffts.push_back(f);
        } else {
            ADD_FAILURE() << "unknown fixture line " << lines[at - 1];
        }
    }
    return out;
}

// Magnitude within 1e-6 of the sum of the absolute taps, on the grid and by
// FFT; the dB value is the floored logarithm of that magnitude.
TEST(FirResponse, GridAndFftMatchScipyAndNumpy) {
    const auto refs = LoadReferences();
    ASSERT_EQ(refs.size(), 4u);
    for (const FirRef& ref : refs) {
        const double tol = 1e-6 * ref.tapScale;
        for (const GridRef& g : ref.grids) {
            ResponseSet r;
            ASSERT_TRUE(FirResponseGrid(ref.design, r, g.low, g.high, g.points).ok) << ref.name;
            EXPECT_EQ(r.LastIndex, g.points);
            EXPECT_EQ(r.LowFreq, g.low);
            EXPECT_EQ(r.HighFreq, g.high);
            ASSERT_EQ(r.Magnitude.size(), g.mag.size());
            for (std::size_t i = 0; i < g.mag.size(); ++i) {
                EXPECT_NEAR(r.Magnitude[i], g.mag[i], tol) << ref.name << " grid point " << i;
                EXPECT_NEAR(r.Db[i], 20.0 * std::log10(r.Magnitude[i] + 1e-30), 1e-3)
                    << ref.name << " point " << i;
            }
        }
        for (const FftRef& f : ref.ffts) {
            ResponseSet r;
            r.FftSize = f.size;
            ASSERT_TRUE(FirResponseByFft(ref.design, r).ok) << ref.name << " size " << f.size;
            EXPECT_EQ(r.LastIndex, f.size / 2);
            EXPECT_EQ(r.LowFreq, 0.0f);
            EXPECT_EQ(r.HighFreq, ref.design.Fs / 2);
            ASSERT_EQ(r.Magnitude.size(), static_cast<std::size_t>(f.size) + 1);
            ASSERT_EQ(r.Db.size(), static_cast<std::size_t>(f.size / 2) + 1);
            for (int k = 0; k <= f.size / 2; ++k) {
                EXPECT_NEAR(r.Magnitude[k], f.mag[k], tol)
                    << ref.name << " size " << f.size << " point " << k;
            }
        }
    }
}

// The grid takes its cosines from a rotation per tap; against one cosine per
// tap, summed here in long double, the longest odd and even filters stay
// within 1E-10 of the sum of |h| (plus the 32-bit rounding of the result) at
// every point from 0 to half the sampling rate, including both ends, where a
// recurrence is least accurate.
TEST(FirResponse, GridRecurrenceStaysWithinItsBoundOnTheLongestFilters) {
    for (int16_t length : {8191, 8190}) {
        std::vector<float> half(static_cast<std::size_t>((length + 1) / 2));
        for (std::size_t n = 0; n < half.size(); ++n)
            half[n] = static_cast<float>(std::sin(0.01 * n) + 0.25 * std::cos(0.37 * n)) / 4096.0f;
        const LoadedDesign d = FirDesign(8000.0f, length, half);
        double scale = 0.0;
        for (float h : half) scale += 2.0 * std::fabs(h);
        ResponseSet r;
        ASSERT_TRUE(FirResponseGrid(d, r, 0.0f, 4000.0f, 999).ok);
        const double step = 4000.0 / 999.0;
        const long double c = (length - 1) / 2.0L;
        for (int i = 0; i <= 999; ++i) {
            const auto f = static_cast<float>(static_cast<double>(i) * step);
            const long double w = static_cast<long double>(f) * d.RadianFactor;
            long double sum = 0.0L;
            const int last = length % 2 ? d.HalfLength - 2 : d.HalfLength - 1;
            for (int n = 0; n <= last; ++n) sum += 2.0L * half[n] * std::cos((c - n) * w);
            if (length % 2) sum += half[static_cast<std::size_t>(d.HalfLength - 1)];
            const double want = std::fabs(static_cast<double>(sum));
            EXPECT_NEAR(r.Magnitude[i], want, 1e-10 * scale + 6e-8 * want)
                << "length " << length << " point " << i;
        }
    }
}

TEST(FirResponseAt, UsesEveryTapTwiceAndTheCentreOnce) {
    const float h0 = 0.125f, h1 = 0.5f, h2 = 0.75f;
    const double w = 2.0 * std::numbers::pi * 100.0 / 1000.0;
    struct Case {
        const char* name;
        LoadedDesign design;
        double expected;
    };
    const Case cases[] = {
        {"N=4", FirDesign(1000.0f, 4, {h0, h1}),
         2 * h0 * std::cos(1.5 * w) + 2 * h1 * std::cos(0.5 * w)},
        {"N=5", FirDesign(1000.0f, 5, {h0, h1, h2}),
         2 * h0 * std::cos(2 * w) + 2 * h1 * std::cos(w) + h2},
        {"N=1", FirDesign(1000.0f, 1, {h2}), h2},
        {"N=2", FirDesign(1000.0f, 2, {h1}), 2 * h1 * std::cos(0.5 * w)},
    };
    for (const Case& c : cases) {
        float mag = 0, db = 0;
        ASSERT_TRUE(FirResponseAt(c.design, 100.0f, mag, db).ok) << c.name;
        EXPECT_FLOAT_EQ(mag, static_cast<float>(std::fabs(c.expected))) << c.name;
        EXPECT_FLOAT_EQ(db, 20.0f * std::log10(mag)) << c.name;
    }
}

TEST(FirResponseAt, ZeroAmplitudeIsMinus600Db) {
    // h = 1, 1 has its zero at half the sampling rate (cos(pi/2) is not exactly
    // 0 in double, so use taps of 0 for the exact zero).
    const LoadedDesign d = FirDesign(1000.0f, 3, {0.0f, 0.0f});
    float mag = 1, db = 0;
    ASSERT_TRUE(FirResponseAt(d, 250.0f, mag, db).ok);
    EXPECT_EQ(mag, 0.0f);
    EXPECT_EQ(db, -600.0f);
}

TEST(FirResponseByFft, PointsOfAnEightTapFilterInAnEightPointTransform) {
    // Length equal to the transform size: the array is filled with no zero
    // padding. Point 0 is the sum of the taps; point 4 (Fs/2) the alternating
    // sum; points 1..3 the grid values at Fs/8, Fs/4, 3 Fs/8.
    const LoadedDesign d = FirDesign(8000.0f, 8, {0.0625f, -0.125f, 0.25f, 0.5f});
    ResponseSet r;
    r.FftSize = 8;
    ASSERT_TRUE(FirResponseByFft(d, r).ok);
    ASSERT_EQ(r.LastIndex, 4);
    EXPECT_FLOAT_EQ(r.Magnitude[0], 2 * (0.0625f - 0.125f + 0.25f + 0.5f));
    for (int k = 1; k <= 3; ++k) {
        float mag = 0, db = 0;
        ASSERT_TRUE(FirResponseAt(d, 1000.0f * k, mag, db).ok);
        EXPECT_NEAR(r.Magnitude[k], mag, 1e-6f) << k;
    }
    // Symmetric even-length filters have a zero at Fs/2: floored with 1E-10
    // there, so -200 dB rather than -600.
    EXPECT_EQ(r.Magnitude[4], 0.0f);
    EXPECT_FLOAT_EQ(r.Db[4], -200.0f);
}

TEST(FirResponseByFft, ZeroMagnitudeBelowHalfRateIsMinus600Db) {
    const LoadedDesign d = FirDesign(1000.0f, 3, {0.0f, 0.0f});
    ResponseSet r;
    r.FftSize = 8;
    ASSERT_TRUE(FirResponseByFft(d, r).ok);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r.Db[k], -600.0f) << k;
    EXPECT_FLOAT_EQ(r.Db[4], -200.0f);
}

TEST(FirResponse, RefusesInconsistentDesignsAndSizes) {
    const LoadedDesign good = FirDesign(1000.0f, 5, {0.1f, 0.2f, 0.3f});
    LoadedDesign shortTaps = good;
    shortTaps.WorkTaps.pop_back();
    LoadedDesign badHalf = good;
    badHalf.HalfLength = 2;
    LoadedDesign badOdd = good;
    badOdd.OddLength = kFalse;
    LoadedDesign empty = good;
    empty.Length = 0;
    empty.HalfLength = 0;
    LoadedDesign noRate = good;
    noRate.RadianFactor = 0.0;
    LoadedDesign nanTap = good;
    nanTap.WorkTaps[1] = std::nanf("");
    LoadedDesign infTap = good;
    infTap.WorkTaps[2] = INFINITY;
    for (const LoadedDesign* d :
         {&shortTaps, &badHalf, &badOdd, &empty, &noRate, &nanTap, &infTap}) {
        ResponseSet r;
        r.LastIndex = 9;
        float mag = 5, db = 5;
        EXPECT_EQ(FirResponseAt(*d, 100.0f, mag, db).code, FreqCode::InvalidInput);
        EXPECT_EQ(mag, 5.0f);
        EXPECT_EQ(FirResponseGrid(*d, r, 0.0f, 500.0f, 10).code, FreqCode::InvalidInput);
        EXPECT_EQ(r.LastIndex, 9);
        EXPECT_TRUE(r.Magnitude.empty());
    }
    struct Grid {
        float low, high;
        int16_t points;
    };
    for (const LoadedDesign* d : {&nanTap, &infTap}) {
        ResponseSet r;
        r.FftSize = 16;
        r.LastIndex = 9;
        EXPECT_EQ(FirResponseByFft(*d, r).code, FreqCode::InvalidInput);
        EXPECT_EQ(r.LastIndex, 9);
        EXPECT_TRUE(r.Magnitude.empty());
    }
    for (float f : {std::nanf(""), INFINITY}) {
        float mag = 5, db = 5;
        EXPECT_EQ(FirResponseAt(good, f, mag, db).code, FreqCode::InvalidInput);
        EXPECT_EQ(mag, 5.0f);
        EXPECT_EQ(db, 5.0f);
    }
    for (const Grid& g : {Grid{0, 500, 0}, Grid{300, 300, 10}, Grid{0, std::nanf(""), 10}}) {
        ResponseSet r;
        EXPECT_EQ(FirResponseGrid(good, r, g.low, g.high, g.points).code, FreqCode::InvalidInput);
        EXPECT_TRUE(r.Magnitude.empty());
    }
    // FFT sizes: not a power of two, below 8, below the length, above 16384.
    const LoadedDesign nine = FirDesign(1000.0f, 9, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    for (int16_t size :
         {int16_t{12}, int16_t{4}, int16_t{8}, int16_t{0}, int16_t{-16}, int16_t{32767}}) {
        ResponseSet r;
        r.FftSize = size;
        r.LastIndex = 9;
        EXPECT_EQ(FirResponseByFft(nine, r).code, FreqCode::InvalidInput) << size;
        EXPECT_EQ(r.LastIndex, 9);
        EXPECT_TRUE(r.Magnitude.empty());
    }
    ResponseSet r;
    r.FftSize = 16;
    EXPECT_TRUE(FirResponseByFft(nine, r).ok);
}

}  // namespace
}  // namespace velkor
