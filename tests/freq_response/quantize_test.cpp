// Rounding one value to a wordlength, and quantizing a whole design, which
// either replaces every working coefficient or changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "freq_response/quantize_value.h"

namespace velkor {
namespace {

// The scale S is 2 to the number of bits, so 256 stands for 8 bits. The result is sign(x) times q
// / S, where q is the whole part of |x| S + 0.5. The cases show two upper limits for q: S - 1 for
// magnitudes below 1 and 2S - 1 for those above.
TEST(QuantizeValue, RoundsHalvesAwayFromZeroAndClampsToTheRange) {
    struct Case {
        float x, s, expected;
    };
    const float two23 = 8388608.0f;
    const Case cases[] = {
        // 0.999 x 256 + 0.5 = 256.244: q 256, clamped to 255.
        {0.999f, 256, 255.0f / 256},
        {-0.999f, 256, -255.0f / 256},
        {1.5f, 256, 1.5f},
        // 1.999: q 512, clamped to 511; 2.5: q 640, clamped to 511.
        {1.999f, 256, 511.0f / 256},
        {2.5f, 256, 511.0f / 256},
        {-2.5f, 256, -511.0f / 256},
        // -0.3: 77.3 gives q 77.
        {-0.3f, 256, -77.0f / 256},
        // Exact halves go away from zero in magnitude.
        {0.125f, 4, 0.25f},
        {-0.125f, 4, -0.25f},
        {0.375f, 4, 0.5f},
        {0.0f, 256, 0.0f},
        {1e-4f, 256, 0.0f},
        // Just above 1 rounds back to 1 within the wider range.
        {1.001f, 256, 1.0f},
        // 23 bits: values above 1 on the grid stay exactly where they are
        // (odd multiples of 2^-23 included).
        {1.0f + 1.0f / two23, two23, 1.0f + 1.0f / two23},
        {-(1.0f + 3.0f / two23), two23, -(1.0f + 3.0f / two23)},
        {0.5f + 1.0f / two23, two23, 0.5f + 1.0f / two23},
        // Far out of range: the largest magnitude of the wider range.
        {1e30f, 4, 7.0f / 4},
    };
    // Exact comparison is possible because each expected value is a small whole number over a
    // power of two, which a float holds without rounding.
    for (const Case& c : cases)
        EXPECT_EQ(QuantizeValue(c.x, c.s), c.expected) << c.x << " with S " << c.s;
}

// Plain clamping would lose these values: at 2 bits S is 4, so 1 is q 4 against the limit 3, and 2
// is q 8 against the limit 7. They have to come back unchanged. Bits 2 to 23 are the fixed-point
// wordlengths; 24 stands for floating point.
TEST(QuantizeValue, KeepsOneAndTwoExactForEveryWordlength) {
    for (int b = 2; b <= 23; ++b) {
        const float s = std::ldexp(1.0f, b);
        for (float x : {1.0f, -1.0f, 2.0f, -2.0f})
            EXPECT_EQ(QuantizeValue(x, s), x) << x << " at " << b << " bits";
    }
}

// Two biquads followed by one first-order section, with the working copy equal to the design. The
// first gain is small on purpose: it survives 8 bits (q 3) and 12 bits (q 51) but rounds to 0 at 5
// bits.
LoadedDesign IirDesign() {
    LoadedDesign d;
    d.Kind = "IIR";
    d.TypeName = "LOWPASS";
    d.BiquadCount = 2;
    d.FirstOrderCount = 1;
    d.SectionCount = 3;
    d.DesignSections = {{0.0123456f, 2.0f, 1.0f, -1.23456f, 0.654321f},
                        {1.0f, -1.9876f, 1.0f, -1.5f, 0.8765f},
                        {0.3333f, 0.0f, 0.0f, 0.0f, -0.4444f}};
    d.WorkSections = d.DesignSections;
    return d;
}

// A response that looks finished, with each field different from its stale value, so a test can
// tell whether a call reset it or left it alone.
ResponseSet ComputedResponse() {
    ResponseSet r;
    r.Wordlength = 24;
    r.LowFreq = 0.0f;
    r.HighFreq = 500.0f;
    r.LastIndex = 500;
    r.Available = kTrue;
    return r;
}

// After new coefficients the old curve no longer belongs to the design, so the grid is emptied and
// the response marked unavailable. The new wordlength is the one thing recorded.
void ExpectResponseMarkedStale(const ResponseSet& r, int16_t wordlength) {
    EXPECT_EQ(r.Wordlength, wordlength);
    EXPECT_EQ(r.LastIndex, 0);
    EXPECT_EQ(r.LowFreq, 0.0f);
    EXPECT_EQ(r.HighFreq, 0.0f);
    EXPECT_EQ(r.Available, kFalse);
}

// Rounding starts from the design values, not from the working ones. That is why going to 24 after
// 8 bits brings back the full values, and why the design itself must stay untouched.
TEST(QuantizeWorkingCoefficients, RoundsEveryIirCoefficientAndRestoresAt24) {
    LoadedDesign d = IirDesign();
    const auto design = d.DesignSections;
    ResponseSet r = ComputedResponse();
    ASSERT_TRUE(QuantizeWorkingCoefficients(d, r, 8).ok);
    ExpectResponseMarkedStale(r, 8);
    EXPECT_EQ(d.DesignSections, design);
    for (std::size_t k = 0; k < design.size(); ++k) {
        const Section& q = d.WorkSections[k];
        const Section& s = design[k];
        EXPECT_EQ(q.A, QuantizeValue(s.A, 256));
        EXPECT_EQ(q.D, QuantizeValue(s.D, 256));
        EXPECT_EQ(q.E, QuantizeValue(s.E, 256));
        EXPECT_EQ(q.B, QuantizeValue(s.B, 256));
        EXPECT_EQ(q.C, QuantizeValue(s.C, 256));
    }
    EXPECT_EQ(d.WorkSections[0].A, 3.0f / 256);    // 0.0123456 x 256 = 3.16
    // 1.9876 x 256 + 0.5 = 509.33, so q is 509. It lies above 256 and needs the wider range.
    EXPECT_EQ(d.WorkSections[1].D, -1.98828125f);  // 509 / 256

    // The first call has already cleared the response, so it is filled again; otherwise the zeroed
    // fields would prove nothing about the second call.
    r = ComputedResponse();
    ASSERT_TRUE(QuantizeWorkingCoefficients(d, r, 24).ok);
    ExpectResponseMarkedStale(r, 24);
    EXPECT_EQ(d.WorkSections, design);
}

TEST(QuantizeWorkingCoefficients, ZeroGainChangesNothing) {
    LoadedDesign d = IirDesign();
    ResponseSet r = ComputedResponse();
    ASSERT_TRUE(QuantizeWorkingCoefficients(d, r, 12).ok);
    // The 12-bit values differ from both the design and a 5-bit rounding, so the comparison
    // catches a partial write as well as a fallback to the design.
    const auto before = d.WorkSections;
    r = ComputedResponse();
    r.Wordlength = 12;
    // At 5 bits the first gain (0.0123 x 32 = 0.40) rounds to 0: the later
    // sections, and the earlier ones, keep their 12-bit values.
    const FreqStatus st = QuantizeWorkingCoefficients(d, r, 5);
    EXPECT_EQ(st.code, FreqCode::ZeroGain);
    EXPECT_EQ(st.message,
              " Wordlength is too short...zero-valued gain coefficient => no filter response ");
    EXPECT_EQ(d.WorkSections, before);
    EXPECT_EQ(r.Wordlength, 12);
    EXPECT_EQ(r.LastIndex, 500);
    EXPECT_EQ(r.HighFreq, 500.0f);
    EXPECT_EQ(r.Available, kTrue);

    // The zero in the last section must not leave the first two changed.
    LoadedDesign late = IirDesign();
    // 0.001 x 256 + 0.5 = 0.756 gives q 0 in the third section, while the first two gains pass.
    // The gains therefore have to be checked before the first section is stored.
    late.DesignSections[2].A = 0.001f;
    const auto lateBefore = late.WorkSections;
    EXPECT_EQ(QuantizeWorkingCoefficients(late, r, 8).code, FreqCode::ZeroGain);
    EXPECT_EQ(late.WorkSections, lateBefore);

    // A design gain of 0 is refused even for floating point.
    LoadedDesign zero = IirDesign();
    // Only the design is altered; the working gain stays 1. Copying the design over it would show
    // in the last check.
    zero.DesignSections[1].A = 0.0f;
    EXPECT_EQ(QuantizeWorkingCoefficients(zero, r, 24).code, FreqCode::ZeroGain);
    EXPECT_EQ(zero.WorkSections, IirDesign().WorkSections);
}

// A zero tap only drops one term of the sum, so 0.001 may round to 0 here, whereas a zero gain
// silences a whole cascade of sections.
TEST(QuantizeWorkingCoefficients, RoundsFirTapsWithoutAZeroTest) {
    LoadedDesign d;
    d.Kind = "FIR";
    d.Length = 5;
    // Only the first half is stored, centre tap included: (5 + 1) / 2 = 3.
    d.HalfLength = 3;
    d.OddLength = kTrue;
    d.DesignTaps = {0.001f, -0.3f, 0.999f};
    d.WorkTaps = d.DesignTaps;
    ResponseSet r = ComputedResponse();
    ASSERT_TRUE(QuantizeWorkingCoefficients(d, r, 8).ok);
    ExpectResponseMarkedStale(r, 8);
    EXPECT_EQ(d.WorkTaps, (std::vector<float>{0.0f, -77.0f / 256, 255.0f / 256}));
    ASSERT_TRUE(QuantizeWorkingCoefficients(d, r, 24).ok);
    EXPECT_EQ(d.WorkTaps, d.DesignTaps);
}

TEST(QuantizeWorkingCoefficients, RefusesBadWordlengthsAndDesigns) {
    LoadedDesign shortDesign = IirDesign();
    // The section count still says 3 while two sections remain, so the count has to be checked
    // against the stored data before it is used.
    shortDesign.DesignSections.pop_back();
    LoadedDesign unknown = IirDesign();
    unknown.Kind = "XYZ";
    LoadedDesign fir;
    fir.Kind = "FIR";
    fir.HalfLength = 3;
    fir.DesignTaps = {0.5f};
    LoadedDesign nanSection = IirDesign();
    nanSection.DesignSections[1].C = std::nanf("");
    LoadedDesign infTap = fir;
    // Three taps, matching the half length, so the infinite value is the only reason left to
    // refuse.
    infTap.DesignTaps = {0.5f, -INFINITY, 0.25f};
    LoadedDesign nanTap = fir;
    nanTap.DesignTaps = {0.5f, 0.25f, std::nanf("")};
    struct Case {
        const char* name;
        LoadedDesign design;
        int16_t wordlength;
    };
    const Case cases[] = {
        {"1 bit", IirDesign(), 1},
        {"25 bits", IirDesign(), 25},
        {"0 bits", IirDesign(), 0},
        {"negative", IirDesign(), -8},
        {"sections missing", shortDesign, 8},
        {"neither IIR nor FIR", unknown, 8},
        {"taps missing", fir, 8},
        {"a section coefficient not a number", nanSection, 8},
        {"... and for floating point", nanSection, 24},
        {"an infinite tap", infTap, 8},
        {"a tap not a number", nanTap, 24},
    };
    for (const Case& c : cases) {
        LoadedDesign d = c.design;
        ResponseSet r = ComputedResponse();
        EXPECT_EQ(QuantizeWorkingCoefficients(d, r, c.wordlength).code, FreqCode::InvalidInput)
            << c.name;
        // The working sections were copied before the bad value was put in the design. If it were
        // copied over, this would fail, since a NaN is not equal to itself.
        EXPECT_EQ(d.WorkSections, c.design.WorkSections) << c.name;
        // The FIR cases start with no working taps, so even one stored tap would show.
        EXPECT_EQ(d.WorkTaps, c.design.WorkTaps) << c.name;
        EXPECT_EQ(r.Wordlength, 24) << c.name;
        EXPECT_EQ(r.Available, kTrue) << c.name;
    }
}

}  // namespace
}  // namespace velkor
