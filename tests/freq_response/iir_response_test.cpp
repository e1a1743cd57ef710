// The IIR cascade response: scipy's sosfreqz of the same float32 sections,
// the angle rule, the floors, the unstable-pole stop and refused grids.
#include "freq_response/iir_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "tests/freq_response/test_signals.h"

namespace velkor {
namespace {

// Builds a minimal IIR design whose design and working sections are equal, so a test can spoil the
// working copy alone. The biquad count is derived, not passed: 3 sections with firstOrder 1 give 2
// biquads.
LoadedDesign IirDesign(const std::string& type, float fs, std::vector<Section> sections,
                       int16_t firstOrder) {
    LoadedDesign d;
    d.Kind = "IIR";
    d.TypeName = type;
    d.Fs = fs;
    d.SectionCount = static_cast<int16_t>(sections.size());
    d.FirstOrderCount = firstOrder;
    d.BiquadCount = static_cast<int16_t>(d.SectionCount - firstOrder);
    d.DesignSections = sections;
    d.WorkSections = sections;
    // Turns Hz into radians per sample: at Fs 1000, 500 Hz becomes pi. It is kept in double, so
    // the tests can rebuild the same angle as f * RadianFactor.
    d.RadianFactor = 2.0 * std::numbers::pi / static_cast<double>(fs);
    return d;
}

// One grid line of the fixture with its own copy of the design. first and last are section numbers
// counted from 1, both inclusive. points counts intervals, so f, mag, db and phase hold points + 1
// entries and share an index.
struct Reference {
    std::string name;
    LoadedDesign design;
    int16_t first = 0, last = 0, points = 0;
    float low = 0, high = 0;
    std::vector<float> f;
    std::vector<double> mag, db, phase;
};

// Parses the fixture as a small state machine: a design line sets the current name, type and rate,
// section lines append to it, and a grid line takes a snapshot as a Reference. Several grids can
// therefore share one design, but its sections must come before the first of them.
std::vector<Reference> LoadReferences() {
    std::vector<Reference> out;
    const auto lines = testing::FixtureLines("iir_reference.txt");
    std::string name, type;
    float fs = 0;
    int biquads = 0, firstOrder = 0;
    std::vector<Section> sections;
    // The loop header has no increment because the body advances at: one line for the tag, and for
    // a grid its data rows as well.
    for (std::size_t at = 0; at < lines.size();) {
        std::istringstream in(lines[at++]);
        std::string tag;
        in >> tag;
        if (tag == "design") {
            in >> name >> type >> fs >> biquads >> firstOrder;
            // Without this the sections of the previous design would stay in front of the new ones
            // and shift the section numbers.
            sections.clear();
        } else if (tag == "section") {
            Section s;
            in >> s.A >> s.D >> s.E >> s.B >> s.C;
            sections.push_back(s);
        } else if (tag == "grid") {
            Reference r;
            r.design = IirDesign(type, fs, sections, static_cast<int16_t>(firstOrder));
            // IirDesign derives its count from the sections actually read, so this catches a
            // design with a missing or extra section line. It is EXPECT because a fatal gtest
            // assertion cannot be used in a function that returns a value.
            EXPECT_EQ(r.design.BiquadCount, biquads);
            in >> r.first >> r.last >> r.low >> r.high >> r.points;
            r.name = name + " sections " + std::to_string(r.first) + ".." + std::to_string(r.last);
            // The bound is inclusive: 10 intervals have 11 rows. One row fewer would leave a row
            // of numbers to be read as the next tag.
            for (int i = 0; i <= r.points; ++i) {
                std::istringstream row(lines[at++]);
                float f;
                double m, db, ph;
                row >> f >> m >> db >> ph;
                r.f.push_back(f);
                r.mag.push_back(m);
                r.db.push_back(db);
                r.phase.push_back(ph);
            }
            out.push_back(r);
        } else {
            ADD_FAILURE() << "unknown fixture line " << lines[at - 1];
        }
    }
    return out;
}

// Magnitude within 1e-5 relative, dB within 1e-3 dB, phase within 1e-3 degree
// modulo 360 (the kernel sums per-section angles, the reference folds).
// Points where the true magnitude is below the kernel's product floor, and the
// phase near the 0.01-degree snap or near a transmission zero, are left out.
TEST(IirResponseGrid, MatchesScipyForFullAndPartialCascades) {
    const auto refs = LoadReferences();
    // Pins the fixture's size, since an empty or truncated file would otherwise let the loop below
    // pass with little or nothing compared.
    ASSERT_EQ(refs.size(), 9u);
    for (const Reference& ref : refs) {
        ResponseSet r;
        // The section range travels in the response object, not in the arguments, so it must be
        // set before the call.
        r.FirstSection = ref.first;
        r.LastSection = ref.last;
        ASSERT_TRUE(IirResponseGrid(ref.design, r, ref.low, ref.high, ref.points).ok) << ref.name;
        ASSERT_EQ(r.LastIndex, ref.points);
        ASSERT_EQ(r.Magnitude.size(), ref.f.size());
        int phasesCompared = 0;
        for (std::size_t i = 0; i < ref.f.size(); ++i) {
            // The tolerance below is relative, so a reference magnitude of 0 would demand exact
            // equality; such points are skipped before that.
            if (ref.mag[i] < 1e-12) continue;
            EXPECT_NEAR(r.Magnitude[i], ref.mag[i], 1e-5 * ref.mag[i])
                << ref.name << " f=" << ref.f[i];
            EXPECT_NEAR(r.Db[i], ref.db[i], 1e-3) << ref.name << " f=" << ref.f[i];
            // 0.02 leaves a margin around the 0.01-degree snap: a true phase of 0.0105 degrees
            // could be computed just under the limit and come out as 0, missing the 1e-3
            // tolerance.
            if (std::fabs(ref.phase[i]) < 0.02 || ref.mag[i] < 1e-6) continue;
            // std::remainder rounds to the nearest multiple of 360, so the result lies within -180
            // to 180. A difference of 359.9995 becomes -0.0005 and passes, where fmod would leave
            // it near 360.
            const double diff =
                std::remainder(static_cast<double>(r.Phase[i]) - ref.phase[i], 360.0);
            EXPECT_NEAR(diff, 0.0, 1e-3)
                << ref.name << " f=" << ref.f[i] << " phase " << r.Phase[i];
            ++phasesCompared;
        }
        EXPECT_GT(phasesCompared, ref.points / 2) << ref.name;  // the exclusions stay exceptions
    }
}

TEST(IirResponseAt, AgreesWithTheGridAtEveryPoint) {
    // The reference is picked by its position in the fixture; the two assertions on its range fail
    // if the order of the grids changes.
    const Reference ref = LoadReferences().at(3);  // Butterworth lowpass 5, sections 2..3
    ASSERT_EQ(ref.first, 2);
    ASSERT_EQ(ref.last, 3);
    ResponseSet r;
    r.FirstSection = ref.first;
    r.LastSection = ref.last;
    ASSERT_TRUE(IirResponseGrid(ref.design, r, ref.low, ref.high, ref.points).ok);
    for (std::size_t i = 0; i < ref.f.size(); ++i) {
        IirPoint p;
        ASSERT_TRUE(IirResponseAt(ref.design, ref.first, ref.last, ref.f[i], p).ok);
        // Exact equality, without a tolerance: the single-point and grid paths have to give the
        // same floats for the frequency stored in the fixture.
        EXPECT_EQ(p.magnitude, r.Magnitude[i]);
        EXPECT_EQ(p.db, r.Db[i]);
        EXPECT_EQ(p.phase, r.Phase[i]);
    }
}

// The angle runs from 0 up to 2 pi, unlike atan2: (-1, -1) gives 5 pi / 4, not -3 pi / 4. The
// phase tests below depend on this range.
TEST(SectionAngle, FollowsTheQuadrantAndAxisRules) {
    const double pi = std::numbers::pi;
    struct Case {
        double re, im, expected;
    };
    // The small values bracket the snap to an axis: a part of 5e-8 counts as zero, one of 1e-7
    // does not. For (5e-8, 1) a plain arctangent would be 5e-8 short of pi / 2, which the 1e-12
    // tolerance tells apart.
    const Case cases[] = {
        {1, 0, 0},           {1, 1, pi / 4}, {-1, 1, 3 * pi / 4},  {-1, -1, 5 * pi / 4},
        {1, -1, 7 * pi / 4}, {-1, 0, pi},    {5e-8, 1, pi / 2},    {-5e-8, -1, 3 * pi / 2},
        {5e-8, 5e-8, 0},     {0, 0, 0},      {1e-7, 1e-7, pi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SectionAngle(c.re, c.im), c.expected, 1e-12) << c.re << "," << c.im;
}

TEST(IirResponseAt, FloorsTheProductAfterEverySection) {
    // Zeros at z = -1 twice: at half the sampling rate the product is floored
    // at 1E-30, so the magnitude is 1E-15 (-300 dB), not the -600 dB floor.
    LoadedDesign d = IirDesign("LOWPASS", 1000.0f, {{0.25f, 2.0f, 1.0f, 0.0f, 0.0f}}, 0);
    IirPoint p;
    ASSERT_TRUE(IirResponseAt(d, 1, 1, 500.0f, p).ok);
    EXPECT_NEAR(p.db, -300.0f, 1e-3f);
    // The tolerance has to be far below 1e-15, or a magnitude of 0 would pass too.
    EXPECT_NEAR(p.magnitude, 1e-15f, 1e-20f);
    // A later section with gain lifts the floored product again: x 1e6 in
    // squared magnitude gives 1E-24, magnitude 1E-12.
    d = IirDesign("LOWPASS", 1000.0f,
                  {{0.25f, 2.0f, 1.0f, 0.0f, 0.0f}, {1000.0f, 0.0f, 0.0f, 0.0f, 0.0f}}, 0);
    // This separates a floor after each section from a single floor at the end: the latter would
    // turn 0 x 1e6 into 1E-30 and give -300 dB again.
    ASSERT_TRUE(IirResponseAt(d, 1, 2, 500.0f, p).ok);
    EXPECT_NEAR(p.db, -240.0f, 1e-3f);
}

TEST(IirResponseAt, PhaseOfACascadeIsNotFolded) {
    // Each section: numerator z^2 (angle 2w), denominator z^2 - 2.5 z + 2 just
    // below the positive real axis (angle near 2 pi): about -349 degrees each,
    // so three sections give about -1047 degrees.
    const Section s{1.0f, 0.0f, 0.0f, -2.5f, 2.0f};
    const LoadedDesign d = IirDesign("LOWPASS", 1000.0f, {s, s, s}, 0);
    const float f = 10.0f;
    const double w = static_cast<double>(f) * d.RadianFactor;
    const double dr = std::cos(2 * w) - 2.5 * std::cos(w) + 2.0;
    const double di = std::sin(2 * w) - 2.5 * std::sin(w);
    // These two signs put the denominator in the fourth quadrant, the case in which adding 2 pi to
    // the arctangent is right. Here dr is about 0.497 and di about -0.0316, so the angle is about
    // 356.36 degrees and a section has 7.2 - 356.36 = -349.16.
    ASSERT_GT(dr, 0.0);
    ASSERT_LT(di, 0.0);
    const double section = 2 * w - (std::atan(di / dr) + 2 * std::numbers::pi);
    IirPoint p;
    ASSERT_TRUE(IirResponseAt(d, 1, 3, f, p).ok);
    EXPECT_NEAR(p.phase, 3 * section * 180 / std::numbers::pi, 1e-3);
    EXPECT_LT(p.phase, -1000.0f);
}

TEST(IirResponseAt, PhaseBelowAHundredthOfADegreeIsZero) {
    // (1 + z^-1)^2 has phase -w: at f = 0.02 Hz with Fs = 1000
    // that is -0.0072 degrees, shown as 0; at 0.05 Hz it is -0.018 degrees.
    const LoadedDesign d = IirDesign("LOWPASS", 1000.0f, {{1.0f, 2.0f, 1.0f, 0.0f, 0.0f}}, 0);
    IirPoint p;
    ASSERT_TRUE(IirResponseAt(d, 1, 1, 0.02f, p).ok);
    EXPECT_EQ(p.phase, 0.0f);
    ASSERT_TRUE(IirResponseAt(d, 1, 1, 0.05f, p).ok);
    EXPECT_NEAR(p.phase, -0.018f, 1e-5f);
}

TEST(IirResponseGrid, DelayOfALinearPhaseSectionIsOneSample) {
    // (1 + z^-1)^2 has phase -w up to half the sampling rate, where its zero
    // snaps the angle; the jump rule then repeats the previous delay.
    const LoadedDesign d = IirDesign("LOWPASS", 1000.0f, {{1.0f, 2.0f, 1.0f, 0.0f, 0.0f}}, 0);
    ResponseSet r;
    r.FirstSection = r.LastSection = 1;
    // Steps of 5 Hz lower the phase by 360 * 5 / 1000 = 1.8 degrees each; times Fs / (360 * 5) =
    // 0.5556 that is a delay of 1 sample.
    ASSERT_TRUE(IirResponseGrid(d, r, 0.0f, 500.0f, 100).ok);
    ASSERT_EQ(r.Delay.size(), 101u);
    for (std::size_t i = 0; i < r.Delay.size(); ++i) EXPECT_NEAR(r.Delay[i], 1.0f, 1e-3f) << i;
}

TEST(IirResponseGrid, StopsAtTheFirstUnstablePoint) {
    struct Case {
        const char* name;
        Section section;
        // Points are 50 Hz apart, so Fs/4 = 250 Hz is point 5 and 0 Hz is point 0.
        int failingPoint;  // grid 0..500 Hz, 10 intervals, Fs 1000
    };
    const Case cases[] = {
        {"poles on the unit circle at Fs/4", {1.0f, 0.0f, 0.0f, 0.0f, 1.0f}, 5},
        {"double pole at 0 Hz", {1.0f, 0.0f, 0.0f, -2.0f, 1.0f}, 0},
    };
    for (const Case& c : cases) {
        const LoadedDesign d = IirDesign("LOWPASS", 1000.0f, {c.section}, 0);
        ResponseSet r;
        r.FirstSection = r.LastSection = 1;
        const FreqStatus st = IirResponseGrid(d, r, 0.0f, 500.0f, 10);
        EXPECT_EQ(st.code, FreqCode::UnstablePole) << c.name;
        EXPECT_EQ(st.message,
                  "ERROR: Filter has unstable pole, or pole at 0 Hz.  Can't compute response");
        // After a failure the vectors still have the full grid size, so their length does not show
        // that the curve is incomplete; the status and LastIndex do.
        EXPECT_EQ(r.LastIndex, 0) << c.name;
        ASSERT_EQ(r.Magnitude.size(), 11u);
        // Points before the failure keep their computed values and later ones stay 0. The failing
        // point itself is left unchecked.
        for (int i = 0; i <= 10; ++i) {
            if (i < c.failingPoint) {
                EXPECT_GT(r.Magnitude[i], 0.0f) << c.name << " point " << i;
            } else if (i > c.failingPoint) {
                EXPECT_EQ(r.Magnitude[i], 0.0f) << c.name << " point " << i;
            }
            EXPECT_EQ(r.Delay[i], 0.0f) << c.name << " no delay after a failure";
        }
        IirPoint p;
        EXPECT_EQ(IirResponseAt(d, 1, 1, 50.0f * c.failingPoint, p).code, FreqCode::UnstablePole)
            << c.name;
    }
}

TEST(IirResponseGrid, RefusesDegenerateGridsAndRangesWithoutTouchingTheResponse) {
    const Section s{0.5f, 1.0f, 0.0f, 0.1f, 0.2f};
    const LoadedDesign odd = IirDesign("LOWPASS", 1000.0f, {s, s}, 1);
    LoadedDesign multiband = odd;
    multiband.TypeName = "MULTIBAND";
    LoadedDesign missing = odd;
    // SectionCount still says 2 while one working section remains, which makes the design
    // inconsistent.
    missing.WorkSections.pop_back();
    LoadedDesign noRate = odd;
    noRate.RadianFactor = 0.0;
    LoadedDesign nanB = odd;
    // The vector counts from 0 but section ranges from 1: this spoils section 1, and infGain below
    // spoils section 2. That is why infGain is tried with the range 2..2.
    nanB.WorkSections[0].B = std::nanf("");
    LoadedDesign infGain = odd;
    infGain.WorkSections[1].A = INFINITY;
    for (float f : {std::nanf(""), INFINITY}) {
        IirPoint p;
        p.magnitude = 3.0f;
        EXPECT_EQ(IirResponseAt(odd, 1, 2, f, p).code, FreqCode::InvalidInput);
        EXPECT_EQ(p.magnitude, 3.0f);
    }
    IirPoint p;
    EXPECT_EQ(IirResponseAt(nanB, 1, 2, 100.0f, p).code, FreqCode::InvalidInput);
    EXPECT_TRUE(IirResponseAt(nanB, 2, 2, 100.0f, p).ok);  // the NaN is outside the range
    struct Case {
        const char* name;
        const LoadedDesign* design;
        int16_t first, last;
        float low, high;
        int16_t points;
    };
    const Case cases[] = {
        {"one point", &odd, 1, 2, 0, 500, 0},
        {"negative count", &odd, 1, 2, 0, 500, -3},
        {"zero step", &odd, 1, 2, 200, 200, 10},
        {"not a number", &odd, 1, 2, 0, std::nanf(""), 10},
        {"first section 0", &odd, 0, 2, 0, 500, 10},
        {"last beyond the cascade", &odd, 1, 3, 0, 500, 10},
        {"end before begin", &odd, 2, 1, 0, 500, 10},
        {"first-order section of an unknown band type", &multiband, 1, 2, 0, 500, 10},
        {"working sections missing", &missing, 1, 2, 0, 500, 10},
        {"no sampling rate", &noRate, 1, 2, 0, 500, 10},
        {"a coefficient not a number", &nanB, 1, 2, 0, 500, 10},
        {"an infinite gain", &infGain, 2, 2, 0, 500, 10},
    };
    for (const Case& c : cases) {
        ResponseSet r;
        r.FirstSection = c.first;
        r.LastSection = c.last;
        // A consistent old response, last index 7 with 8 values, stands in for an earlier result.
        // The checks afterwards require a refused call to leave it as it was, so validation has to
        // come before the first write.
        r.LastIndex = 7;
        r.Magnitude.assign(8, 3.0f);
        const FreqStatus st = IirResponseGrid(*c.design, r, c.low, c.high, c.points);
        EXPECT_EQ(st.code, FreqCode::InvalidInput) << c.name;
        EXPECT_FALSE(st.message.empty()) << c.name;
        EXPECT_EQ(r.LastIndex, 7) << c.name;
        EXPECT_EQ(r.Magnitude, std::vector<float>(8, 3.0f)) << c.name;
    }
}

}  // namespace
}  // namespace velkor
