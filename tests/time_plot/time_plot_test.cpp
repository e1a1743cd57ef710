// The sample plotter's screen-free pieces as tables: integers and dB, the
// arithmetic texts, the tick steps of the sample axes, the walk over the
// plotted positions, the file kind and the hard-copy header.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plot/plot_axes.h"
#include "plot/plot_scales.h"
#include "plot/select_plot_scales.h"
#include "time_plot/sample_copy_header.h"
#include "time_plot/sample_values.h"
#include "time_plot/sample_walk.h"
#include "time_plot/zamburel/plotting.h"
#include "time_plot/zamburel/reading.h"

namespace {

using namespace velkor;

// The product of value and full scale is rounded, then held one below full scale on either side:
// 0.4 * 8 = 3.2 gives 3, 0.05 * 8 = 0.4 gives 0, while 1.0 * 8 = 8 and 2.5 * 8 = 20 both give 7.
// The last case repeats the limit at 24-bit size, where a float still holds 8388607 exactly.
TEST(ScaleToInteger, ThreeBitsAndEightTable) {
    struct Case {
        float x, fullScale, want;
    };
    const Case cases[] = {
        {1.0f, 8, 7},  {-1.0f, 8, -7}, {0.5f, 8, 4},  {0.05f, 8, 0},  {0.4f, 8, 3},
        {-0.06f, 8, 0}, {0.0f, 8, 0},  {2.5f, 8, 7},  {1.0f, 1 << 23, (1 << 23) - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ScaleToInteger(c.x, c.fullScale), c.want) << c.x;
    // Three bits mean a full scale of 2^3 = 8, so the results match the table above.
    std::vector<float> v = {1.0f, -1.0f, 0.5f, 0.05f, -0.06f};
    ConvertToIntegers(v, 3);
    EXPECT_EQ(v, (std::vector<float>{7, -7, 4, 0, 0}));
    // Vector equality cannot show this, because -0 and 0 compare equal; -0.06 * 8 = -0.48 is the
    // value that would round to -0.
    EXPECT_FALSE(std::signbit(v[4]));  // -0 is held as 0
}

// Zero has no logarithm, so it takes the dB value before it, and -200 where none came before. Here
// 0.1 gives 20 * log10(0.1) = -20, the zero after it repeats -20, and 1 gives 0.
TEST(DbCopy, ZerosRepeatTheValueBeforeThem) {
    std::vector<float> db;
    MakeDbCopy(std::vector<float>{0, 0, 0.1f, 0, 1}, db);
    ASSERT_EQ(db.size(), 5u);
    EXPECT_EQ(db[0], -200);
    EXPECT_EQ(db[1], -200);
    EXPECT_NEAR(db[2], -20, 1e-5);
    EXPECT_EQ(db[3], db[2]);
    EXPECT_EQ(db[4], 0);
    // The second call reuses db, so the old contents must be replaced. 1e-16 would be -320 dB and
    // is held at -200; -0.01 counts by its magnitude and gives -40.
    MakeDbCopy(std::vector<float>{1e-16f, -0.01f}, db);
    EXPECT_EQ(db[0], -200);
    EXPECT_NEAR(db[1], -40, 1e-4);
}

TEST(MaxMagnitude, LargestAbsoluteValue) {
    // The negative value wins by a single float step above 1, so a result rounded to 1 would fail.
    EXPECT_EQ(MaxMagnitude(std::vector<float>{0.5f, -1.0000001f, 0.9f}), 1.0000001f);
    EXPECT_EQ(MaxMagnitude(std::vector<float>{}), 0);
}

// The last argument is the quantization text in force before the call, and the flag ahead of it
// marks a FIR design. That flag overrides the topology code, so "M" still reads as direct form,
// and it empties the scaling text.
TEST(ArithmeticTexts, CodesToTexts) {
    const ArithmeticTexts a = DescribeArithmetic("M", "D", "TR", "U", "L2", false, "");
    EXPECT_EQ(a.topology, "Merged-Biquad Topology");
    EXPECT_EQ(a.accumulation, "Dbl-len accum");
    EXPECT_EQ(a.quantization, "...truncation");
    EXPECT_EQ(a.overflow, "...unsaturated");
    EXPECT_EQ(a.scaling, "L2");
    const ArithmeticTexts b = DescribeArithmetic("C", "S", "XX", "S", "L2", false, "...rounding");
    EXPECT_EQ(b.topology, "Canonic-Form Topology");
    EXPECT_EQ(b.accumulation, "Sngl-len accum");
    EXPECT_EQ(b.quantization, "...rounding");  // an unknown code keeps the text before
    EXPECT_EQ(b.overflow, "...saturated");
    const ArithmeticTexts f = DescribeArithmetic("M", "D", "SM", "S", "L2", true, "");
    EXPECT_EQ(f.topology, "Direct-Form Topology");
    EXPECT_EQ(f.quantization, "...SM truncn");
    EXPECT_EQ(f.scaling, "");
}

// A range of no width is opened by 1 so that it can be divided: all-zero data raises the top to 1,
// any other single value lowers the bottom, so 5 gives 4 to 5 and -200 gives -201 to -200. Ten
// steps of 0.1 then fill it.
TEST(SampleAxes, ZeroRangesAndTheRatioLimit) {
    struct Case {
        double maximum, minimum, bottom, top, step;
    };
    const Case cases[] = {
        {99, 0, 0, 100, 10},        // 100 samples
        {0, 0, 0, 1, 0.1},          // all zero
        {5, 5, 4, 5, 0.1},          // a single value
        {-200, -200, -201, -200, 0.1},  // all -200 dB
        {12, 10, 10, 12, 0.2},
    };
    // ASSERT ends the test at the first refused range, before its axis values are compared.
    for (const Case& c : cases) {
        AxisScale a;
        ASSERT_TRUE(CheckAxisRange(c.maximum, c.minimum, a, kAmplitudeRatioLimit, {.acceptZeroRange = true}))
            << c.maximum;
        EXPECT_NEAR(a.Bottom, c.bottom, 1e-9) << c.maximum;
        EXPECT_NEAR(a.Top, c.top, 1e-9) << c.maximum;
        EXPECT_NEAR(a.Step, c.step, 1e-12) << c.maximum;
    }
    AxisScale a;
    EXPECT_EQ(a.TopIndex, 0);
    ASSERT_TRUE(CheckAxisRange(5, 5, a, kAmplitudeRatioLimit, {.acceptZeroRange = true}));
    // The index is the top counted in steps: 5 / 0.1 = 50.
    EXPECT_EQ(a.TopIndex, 50);
    // Today's behaviour stays the default: a zero range is refused.
    EXPECT_FALSE(CheckAxisRange(5, 5, a, kAmplitudeRatioLimit));
    // An index range too narrow for its values is refused at ratio 1000.
    EXPECT_FALSE(CheckAxisRange(10002, 10000, a, kAmplitudeRatioLimit, {.acceptZeroRange = true}));
}

TEST(SampleAxes, PointZeroENumbers) {
    EXPECT_EQ(FormatAxisNumber(15, 8, AxisNumberForm::PointZeroE), "15.0 E8");
    EXPECT_EQ(FormatAxisNumber(-25, -9, AxisNumberForm::PointZeroE), "-25.0 E-9");
    EXPECT_EQ(FormatAxisNumber(15, 8), "15E+8");
    // 25 * 10^-2 is written out as a plain decimal, so the requested exponent form makes no
    // difference here.
    EXPECT_EQ(FormatAxisNumber(25, -2, AxisNumberForm::PointZeroE), "0.25");
}

TEST(RangeMinMax, PositionsLimitedToTheSamples) {
    std::vector<float> v(100);
    // Each sample equals its own index, so the minimum and maximum returned are the first and last
    // positions searched.
    for (int i = 0; i < 100; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i);
    float hi = 0, lo = 0;
    ASSERT_TRUE(zamburel::RangeMinMax(v, 100, 0, 100, hi, lo));  // the axis end past the data
    EXPECT_EQ(hi, 99);
    EXPECT_EQ(lo, 0);
    // Rounding halves upward would search 11 to 13 instead of 10 to 12.
    ASSERT_TRUE(zamburel::RangeMinMax(v, 100, 10.5, 12.5, hi, lo));  // halves to even
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 12);
    // These ends lie outside the 16-bit range as well as the data, and must be limited rather than
    // wrapped.
    ASSERT_TRUE(zamburel::RangeMinMax(v, 100, -40000, 40000, hi, lo));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 99);
    // Limiting applies only when the range touches the data; one wholly past the last sample is
    // reported as having no points.
    EXPECT_FALSE(zamburel::RangeMinMax(v, 100, 120, 130, hi, lo));
}

TEST(SampleAxisForm, IndexEntriesRefusedAndTakenOnAHundredSamples) {
    zamburel::ZamburelState s;
    s.samples.assign(100, 0.5f);
    s.sampleCount = 100;
    s.dataLast = s.plotLast = 99;
    // The form's functions work on s itself, as the checks on plotFirst and plotLast below show,
    // so s has to outlive f.
    const ScaleDialogForm f = SampleAxisForm(s, s.samples);
    struct Case {
        float low, high;
        bool refused;
    };
    // Ends less than 2 apart are refused (11 - 10, 1.5 - 0), as are reversed ends, a negative low
    // and a high over 32767. The low end must also round to an existing sample: 99.4 becomes 99
    // and passes, 99.5 becomes 100 and fails.
    const Case cases[] = {
        {10, 11, true},  {10, 12, false},    {0, 99.5f, false}, {99.5f, 102, true},  // no sample at 100
        {99.4f, 102, false}, {12, 10, true}, {-1, 5, true},     {0, 32768, true},
        {0, 1.5f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(f.refuseRange(c.low, c.high), c.refused) << c.low << " " << c.high;
    // Taken ends become the plot range, rounded halves to even.
    EXPECT_EQ(f.acceptRange(10.5f, 99.5f), (std::pair<double, double>(10, 100)));
    // The plot range may end one past the last sample, 100 against dataLast 99, so code that
    // indexes samples with it has to limit it first, as RangeMinMax does.
    EXPECT_EQ(s.plotFirst, 10);
    EXPECT_EQ(s.plotLast, 100);
    EXPECT_TRUE(f.wholeRange);
    EXPECT_EQ(f.xRatioLimit, kAmplitudeRatioLimit);
    EXPECT_TRUE(f.rangeOptions.acceptZeroRange);
}

TEST(SampleWalk, FirstPointOnOrLeftOfTheEdgeAndLastWithinData) {
    struct Case {
        int count;
        double first, last, x0, x1;
        int wantFirst, wantLast;
    };
    // The first position is the left edge rounded down, then both positions are held within 0 to
    // count - 1. An axis from 150 to 160 over 100 samples thus gives 99 and 99, never an empty
    // walk.
    const Case cases[] = {
        {100, 0, 99, 0, 100, 0, 99},    // whole range; never past element 99
        {100, 0, 99, 0.5, 1, 0, 1},     // axis from 0.5: sample 0 left of the edge, then 1
        {200, 0, 199, 10, 50, 10, 50},  // a narrowed range
        {100, 0, 99, 99, 100, 99, 99},  // the last sample alone
        {100, 0, 99, 150, 160, 99, 99}, // past the data: still within the array
        {1, 0, 0, 0, 1, 0, 0},          // a single sample
        {2, 0, 1, 5, 6, 1, 1},
    };
    for (const Case& c : cases) {
        const SampleWalk w = PlanSampleWalk(c.count, c.first, c.last, c.x0, c.x1);
        EXPECT_EQ(w.firstPosition, c.wantFirst) << c.count << " " << c.x0;
        EXPECT_EQ(w.lastPosition, c.wantLast) << c.count << " " << c.x0;
        EXPECT_EQ(w.dx, 1);
    }
}

TEST(SampleWalk, HeightsLimitsAndTheZeroLine) {
    // Heights are percentages of the axis: from -1 to 1 one percent is 0.02, so zero stands at (0
    // + 1) / 0.02 = 50.
    const SampleHeights h = PlanSampleHeights(-1, 1, true);
    EXPECT_TRUE(h.zeroLine);
    EXPECT_DOUBLE_EQ(h.zeroHeight, 50);
    EXPECT_DOUBLE_EQ(h.Height(1e-6f, false), 50);  // below 2/31500: drawn as 0
    EXPECT_NE(h.Height(1e-6f, true), 50);          // except the first point
    // The value 5 is cut to the upper limit of 1.1 before scaling, which gives a height of 105
    // rather than 300.
    EXPECT_NEAR(h.Height(5, false), (1.1 + 1) / 0.02, 1e-4);  // 10 % beyond the axis
    const SampleHeights b = PlanSampleHeights(0, 1, false);
    EXPECT_FALSE(b.zeroLine);
    EXPECT_EQ(b.zeroHeight, 0);
    EXPECT_NEAR(b.lower, 0, 0);
    // For a negative top the 10 % margin has to divide: -200 / 1.1 is about -182, above the axis,
    // whereas -200 * 1.1 = -220 would lie below it. The negative bottom is multiplied as usual, to
    // about -221.
    const SampleHeights d = PlanSampleHeights(-201, -200, true);
    EXPECT_FLOAT_EQ(d.upper, -200 / 1.1f);
    EXPECT_FLOAT_EQ(d.lower, -201 * 1.1f);
}

// Lines without a tag are passed over until one has it. Excitation files carry a tag of their own
// and no kind word, so they are reported as "USER". An empty result stands both for no tag and for
// a tag with no word after it.
TEST(TaggedKind, FirstTaggedLine) {
    EXPECT_EQ(zamburel::TaggedKind("\"<S>IIR x\"\r\n"), "IIR");
    EXPECT_EQ(zamburel::TaggedKind("junk\r\n\"<S>FIR x\"\r\n"), "FIR");
    EXPECT_EQ(zamburel::TaggedKind("\"<EXC>label\"\r\n"), "USER");
    EXPECT_EQ(zamburel::TaggedKind("no tags\r\n"), "");
    EXPECT_EQ(zamburel::TaggedKind("\"<S>\r\n"), "");
}

// The wordlengths are left at their defaults, which print as floating point, and the category is
// left for each test to set.
SampleCopyFacts Facts() {
    SampleCopyFacts f;
    f.printerType = "EPSON";
    f.dataFileName = "C:\\F.FDF";
    f.date = "12-21-2026";
    f.time = "10:00:00";
    f.sampleCount = 200;
    f.plotFirst = 10;
    f.plotLast = 50;
    return f;
}

TEST(SampleCopyHeader, WordlengthTexts) {
    SampleCopyFacts f = Facts();
    EXPECT_EQ(ComputationText(f), " floating point");
    EXPECT_EQ(CoefficientText(f), " floating point");
    f.coefficientWordlength = 12;
    f.computationWordlength = 16;
    EXPECT_EQ(ComputationText(f), " 16 bits plus sign.");
    EXPECT_EQ(CoefficientText(f), " 12 bits plus sign.");
    // Coefficients cannot show more bits than the computation keeps: with 12 and 10 the line reads
    // 10, with 12 and 16 above it stays 12.
    f.computationWordlength = 10;
    EXPECT_EQ(CoefficientText(f), " 10 bits plus sign.");
}

TEST(SampleCopyHeader, ExcitationSamplesHoldTheFileAndRangeLines) {
    SampleCopyFacts f = Facts();
    f.dataCategory = "USER";
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and "3" is one. ESC 3 with 0x24 sets the line spacing and 0x0f starts condensed print, which
    // 0x12 ends on the last line. In the padding, 13 and 30 are the lengths of the texts already
    // on the line.
    const std::string want = std::string("\x1b" "3\x24\x0f\n\n\n\r\n") + std::string(19, ' ') + "File C:\\F.FDF" +
                             std::string(87 - 19 - 13, ' ') + "12-21-2026 / 10:00:00\r\n" + std::string(19, ' ') +
                             "Sample index range: 10  to 50 " + std::string(82 - 19 - 30, ' ') +
                             " 200 samples beginning at 0 \x12\r\n";
    EXPECT_EQ(SampleCopyHeader(f), want);
}

TEST(SampleCopyHeader, CategoriesAndTheLaserJetSetUp) {
    SampleCopyFacts f = Facts();
    f.printerType = "HPLASER";
    // The name has 70 characters and the header keeps the last 60, so the As must vanish and the
    // Bs stay.
    f.dataFileName = std::string(10, 'A') + std::string(60, 'B');
    f.dataCategory = "IRTR";
    f.responseKind = "T";
    f.sourceKind = "IIR";
    f.excitationFileName = "C:\\EXC\\PULSE.EXC";
    f.excitationScale = 0.5f;
    f.formText = "A1 <> 1";
    f.topology = "Merged-Biquad Topology";
    const std::string h = SampleCopyHeader(f);
    // Searching backwards from position 0 can match only at the start, so this requires the set-up
    // to come before all other output.
    EXPECT_EQ(h.rfind("\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n\x1b&a0R\r\n", 0), 0u);
    EXPECT_NE(h.find("File " + std::string(60, 'B') + " "), std::string::npos);
    EXPECT_EQ(h.find(std::string(10, 'A')), std::string::npos);
    EXPECT_NE(h.find(std::string(19, ' ') + "Time response" + std::string(80 - 19 - 13, ' ') +
                     "Computation: floating point\r\n"),
              std::string::npos);
    EXPECT_NE(h.find("Excitation: C:\\EXC\\PULSE.EXC, scaled by .5 "), std::string::npos);
    EXPECT_NE(h.find("Coefficients: floating point\r\n" + std::string(19, ' ') +
                     "A1 <> 1; Merged-Biquad Topology\r\n"),
              std::string::npos);
    // The LaserJet header has no condensed mode to end, so the Epson's closing 0x12 must not
    // appear.
    EXPECT_EQ(h.substr(h.size() - 2), "\r\n");
    EXPECT_EQ(h.find('\x12'), std::string::npos);

    // The same facts are changed step by step from here on, so a field not set again keeps its
    // earlier value.
    f.sourceKind = "FIR";
    f.responseKind = "I";
    f.responseLabel = "Impulse response:";
    f.topology = "Direct-Form Topology";
    f.formText = "";
    const std::string fir = SampleCopyHeader(f);
    EXPECT_NE(fir.find("Direct-Form Topology\r\n\r\n"), std::string::npos);  // the empty line after it
    f.coefficientWordlength = 12;
    f.computationWordlength = 16;
    f.accumulation = "Dbl-len accum";
    f.quantization = "...rounding";
    f.overflow = "...saturated";
    // With wordlengths set, the line that was empty above carries the arithmetic. Both separators
    // are printed although the form and scaling texts are empty.
    EXPECT_NE(SampleCopyHeader(f).find(std::string("Direct-Form Topology\r\n") +
                                       "; ; Dbl-len accum...rounding...saturated\r\n"),
              std::string::npos);

    // The computation wordlength is still 16 here, yet the coefficients print as floating point.
    // The heading comes from the category, not from the response label set earlier.
    f.dataCategory = "FIRcoeff";
    f.coefficientWordlength = 24;
    EXPECT_NE(SampleCopyHeader(f).find("Impulse response" + std::string(79 - 19 - 16, ' ') +
                                       "Coefficients: floating point\r\n"),
              std::string::npos);
}

}  // namespace
