// The screen-free pieces of the spectrum kernels and program: the split of
// the computation, the block's pages and range, the reference, the spectrum
// file's text, the curve walk, the axis ranges and labels, the listing rows
// and the hard-copy header.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/hardcopy.h"
#include "plot/plot_axes.h"
#include "spectrum/morbelk/copy_header.h"
#include "spectrum/morbelk/listing_rules.h"
#include "spectrum/morbelk/plot_rules.h"
#include "spectrum/sample_block.h"
#include "spectrum/spectrum_compute.h"
#include "spectrum/spectrum_curve.h"
#include "spectrum/spectrum_file.h"
#include "spectrum/spectrum_reference.h"

namespace velkor {
namespace {

// The computation is split in two calls that share the state: the first transforms in place and
// takes over the plan, the second reads the size back from the state and turns the work array into
// magnitudes. The second therefore cannot run with an array shorter than the size the first
// committed.
TEST(SpectrumSteps, TheTransformCommitsThePlanAndTheSecondStepNeedsItsWork) {
    SpectrumState st;
    TransformPlan plan;
    ASSERT_TRUE(PlanFftSize(1, 8, plan).ok);
    // Eight points with one extra element at the end, which is set to zero.
    std::vector<float> work(9, 1.0f);
    work[8] = 0;
    ASSERT_TRUE(TransformWork(st, plan, work).ok);
    EXPECT_EQ(st.FftSize, 8);
    EXPECT_TRUE(st.SpectrumComputed);
    EXPECT_EQ(work[0], 8.0f);  // X(0), unscaled
    // Four values cannot hold the eight points committed above. The refusal stores no magnitudes,
    // and the call can be repeated with the right array, as happens next.
    std::vector<float> shortWork(4);
    bool zero = false;
    EXPECT_FALSE(ScaleAndMagnitude(st, shortWork, {}, zero).ok);
    EXPECT_TRUE(st.SpectrumMagnitude.empty());
    ASSERT_TRUE(ScaleAndMagnitude(st, work, {.mode = SpectrumMode::kSeries}, zero).ok);
    EXPECT_EQ(st.SpectrumMagnitude[0], 2.0f);  // twice the mean
    // A constant block has energy only at component 0, so components 1 to 4 are zero and raise the
    // flag.
    EXPECT_TRUE(zero);
    EXPECT_TRUE(work.empty());
}

// Pages count from 1 and rows from 0: page p starts at row 20(p - 1) and ends at the last sample
// if the page is not full. With 45 samples page 3 covers rows 40 to 44, and 40 samples make two
// full pages, not a third empty one.
TEST(SampleBlock, PagesOfTwentyAndTheSelectableRange) {
    EXPECT_EQ(SamplePageCount(45), 3);
    EXPECT_EQ(SamplePageCount(40), 2);
    EXPECT_EQ(SamplePageCount(5), 1);
    EXPECT_EQ(SamplePageRows(45, 3).first, 40);
    EXPECT_EQ(SamplePageRows(45, 3).last, 44);
    EXPECT_EQ(SamplePageRows(40, 2).last, 39);
    EXPECT_EQ(SamplePageRows(5, 1).last, 4);
    // The entries are compared before rounding and the first must be strictly smaller, so 10 to
    // 10.4 is accepted although both round to sample 10, while 5 to 5 is refused. The last may
    // equal the highest index 511 but not exceed it, and a NaN is refused.
    const struct {
        float first, last;
        bool ok;
    } rows[] = {{10, 10.4f, true}, {511, 511, false}, {0, 511, true}, {-1, 5, false}, {3, 0, false},
                {0, 512, false},  {5, 5, false},     {std::numeric_limits<float>::quiet_NaN(), 5, false}};
    for (const auto& r : rows) EXPECT_EQ(BlockRangeConsistent(r.first, r.last, 511), r.ok) << r.first << " " << r.last;
    // Both entries round to 10, which leaves a block of one sample; the count is last - first + 1.
    const BlockRange one = SelectedBlock(10, 10.4f, 8192);
    EXPECT_EQ(one.first, 10);
    EXPECT_EQ(one.last, 10);
    EXPECT_EQ(one.count, 1);
    // A last entry past the end is cut back, so the block from 0 holds the 8192 samples and no
    // more.
    EXPECT_EQ(SelectedBlock(0, 9999, 8192).count, 8192);
    EXPECT_EQ(SelectedBlock(2.5f, 7.5f, 8192).first, 2);  // halves to even
    EXPECT_EQ(SelectedBlock(2.5f, 7.5f, 8192).last, 8);
}

// Builds a computed spectrum directly from magnitudes, without a transform. The list must hold the
// N/2 + 1 components of a size N: 33 values give N = 64, and five give N = 8. Components then lie
// fs/N apart, 125 Hz for 64 points at 8000 Hz.
SpectrumState Spectrum(std::vector<float> magnitude, float fs) {
    SpectrumState st;
    st.FftSize = static_cast<int16_t>(2 * (magnitude.size() - 1));
    st.FftHalf = static_cast<int16_t>(st.FftSize / 2);
    st.DataSamplingFrequency = fs;
    st.SpectrumMagnitude = magnitude;
    st.SpectrumPhase.assign(magnitude.size(), 0.0f);
    // The dB values are derived, not given, so a zero magnitude appears as -500 dB in the tests
    // below.
    MagnitudeToDb(st.SpectrumMagnitude, st.SpectrumDb);
    st.SpectrumComputed = -1;
    return st;
}

TEST(SpectrumReferenceTest, TheFirstLargestOrTheSelectedComponent) {
    // Components 8 and 12 share the peak of 4 to test the tie, which goes to the lower index;
    // component 3 is zero to serve as a selected reference without magnitude.
    std::vector<float> m(33, 1.0f);
    m[8] = 4;
    m[12] = 4;
    m[3] = 0;
    const SpectrumState st = Spectrum(m, 8000);
    const SpectrumReference peak = ReferenceOf(st, Normalization::Maximum, ComponentBy::Frequency, 0);
    EXPECT_EQ(peak.index, 8);
    EXPECT_EQ(peak.magnitude, 4.0f);
    // By frequency the entry is divided by the spacing: 1000 / 125 = 8.
    EXPECT_EQ(ReferenceOf(st, Normalization::Selected, ComponentBy::Frequency, 1000).index, 8);
    // An entry halfway between two components gives 12 here, not 13.
    EXPECT_EQ(ReferenceOf(st, Normalization::Selected, ComponentBy::Number, 12.5f).index, 12);
    // A selected zero component is returned with magnitude 0 and is not replaced by 1, so a caller
    // must check before dividing by it.
    EXPECT_EQ(ReferenceOf(st, Normalization::Selected, ComponentBy::Number, 3).magnitude, 0.0f);
    // Without normalization the entry 3 is ignored and the neutral reference returned: dividing by
    // 1 or subtracting 0 dB changes nothing.
    const SpectrumReference none = ReferenceOf(st, Normalization::None, ComponentBy::Number, 3);
    EXPECT_EQ(none.magnitude, 1.0f);
    EXPECT_EQ(none.db, 0.0f);
}

TEST(SpectrumFile, HeadingCountAndOneLinePerComponent) {
    SpectrumState st = Spectrum({8, 0, 2, 0, 1}, 8000);
    st.SpectrumPhase = {0, 0, -90, 0, 0};
    std::string text;
    // The number after the heading is the highest component index, 4, not the count of 5 lines.
    // Each line then holds frequency, dB and phase; magnitude 8 becomes 20 log10(8) = 18.0618 at 0
    // Hz, and the spacing is 8000 / 8 = 1000 Hz.
    ASSERT_TRUE(FormatSpectrumFile(st, "a, label", text).ok);
    EXPECT_EQ(text,
              "\"<F>Frequency spectrum: \",\"a, label\"\r\n4\r\n0,18.0618,0\r\n1000,-500,0\r\n"
              "2000,6.0206,-90\r\n3000,-500,0\r\n4000,0,0\r\n");
    // The label is written between quotation marks, so one that contains them is refused.
    EXPECT_FALSE(FormatSpectrumFile(st, "a \"quoted\" label", text).ok);
    st.SpectrumComputed = 0;
    EXPECT_FALSE(FormatSpectrumFile(st, "", text).ok);
}

TEST(SpectrumCurve, FirstIndexFoldingAndClipping) {
    EXPECT_EQ(CurveFirstIndex(1.5, 0, 1, 10), 1);  // between two components: the one below
    EXPECT_EQ(CurveFirstIndex(2, 0, 1, 10), 2);
    // A limit outside the components is held at the first or last index, so the result can be used
    // as an index without a further check.
    EXPECT_EQ(CurveFirstIndex(-5, 0, 1, 10), 0);
    EXPECT_EQ(CurveFirstIndex(100, 0, 1, 10), 10);
    EXPECT_EQ(CurveFirstIndex(250, 0, 125, 32), 2);
    // Whole turns are added or removed until the angle lies within half a turn: 370 - 360 = 10.
    // The boundary matters for 540, which folds to -180 and not to 180.
    const struct {
        float in, out;
    } phases[] = {{170, 170}, {190, -170}, {-190, 170}, {370, 10}, {-370, -10}, {540, -180}, {0, 0}};
    for (const auto& p : phases) EXPECT_FLOAT_EQ(FoldPhase(p.in), p.out) << p.in;
    // The clip range reaches ten percent beyond the axis, always outward. An end that lies away
    // from zero is multiplied by 1.1 (40 to 44, -80 to -88); an end towards zero is divided by it
    // (10 to 9.09, -10 to -9.09). An end at 0 stays there.
    const CurveClip up = MagnitudeClip(0, 40);
    EXPECT_NEAR(up.hi, 44, 1e-5);
    EXPECT_EQ(up.lo, 0);
    EXPECT_NEAR(up.Clamp(100), 44, 1e-5);
    const CurveClip down = MagnitudeClip(-80, -10);
    EXPECT_NEAR(down.lo, -88, 1e-5);
    EXPECT_NEAR(down.hi, -10 / 1.1, 1e-5);
    EXPECT_NEAR(MagnitudeClip(10, 20).lo, 10 / 1.1, 1e-5);
}

}  // namespace

namespace morbelk {
namespace {

TEST(SpectrumAxisRange, TheNiceRangesOfTheDialogue) {
    // The step is written as digits times a power of ten, and TopIndex is the top counted in steps
    // from zero. For a maximum of 1.3 the step is 15E-2 = 0.15 and the top 10 * 0.15 = 1.5; for
    // -62.3 to 0 the top index is 0 and the bottom is ten steps of 8 below.
    const struct {
        double max, min;
        double step, top, bottom;
        int index;
        const char* digits;
        int exponent;
    } rows[] = {
        {5000, 0, 500, 5000, 0, 10, "5", 2},
        {0, -62.3, 8, 0, -80, 0, "8", 0},
        {1.3, 0, 0.15, 1.5, 0, 10, "15", -2},
        {4000, 0, 400, 4000, 0, 10, "4", 2},
    };
    for (const auto& r : rows) {
        AxisScale a;
        ASSERT_TRUE(CheckSpectrumAxisRange(r.max, r.min, a)) << r.max;
        EXPECT_NEAR(a.Step, r.step, 1e-9 * r.step) << r.max;
        EXPECT_NEAR(a.Top, r.top, 1e-9) << r.max;
        EXPECT_NEAR(a.Bottom, r.bottom, 1e-9) << r.max;
        EXPECT_EQ(a.TopIndex, r.index) << r.max;
        EXPECT_EQ(a.StepDigits, r.digits) << r.max;
        EXPECT_EQ(a.LabelExponent, r.exponent) << r.max;
    }
}

TEST(SpectrumAxisRange, RefusalsEndWithoutLoopingOrOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Besides equal, reversed and non-finite limits, ranges that are narrow for their distance
    // from zero are refused, such as 15 units at 4500.
    const struct {
        double max, min;
    } rows[] = {{5, 5}, {0, 5000}, {nan, 0}, {1, -inf}, {30001, 30000}, {1000.15, 1000}, {4500, 4485}};
    for (const auto& r : rows) {
        AxisScale a;
        EXPECT_FALSE(CheckSpectrumAxisRange(r.max, r.min, a)) << r.max << " " << r.min;
    }
    // The response plot's limits take the last ones.
    AxisScale a;
    // The same narrow range passes when the fourth argument is 1e9, so that argument sets how far
    // the check goes.
    EXPECT_TRUE(CheckAxisRange(4500, 4485, a, 1e9f));
}

TEST(SpectrumAxisRange, TheUserScaleAndItsComponents) {
    // The user's limits are kept and divided into ten steps: (300 - 100) / 10 = 20, and the top is
    // step number 300 / 20 = 15.
    const AxisScale u = UserAxis(100, 300);
    EXPECT_DOUBLE_EQ(u.Step, 20);
    EXPECT_EQ(u.TopIndex, 15);
    EXPECT_EQ(UserAxis(0, 1e-9).TopIndex, 10);
    EXPECT_EQ(UserAxis(-1, 1e9).TopIndex, 10);
    // A range of 1 makes the step 0.1, and 1e9 / 0.1 = 1e10 steps do not fit a 16-bit index.
    EXPECT_EQ(UserAxis(1e9 - 1, 1e9).TopIndex, 32767);  // saturated
    // The limits are turned into indices by the spacing: 500 / 125 = 4 and 1500 / 125 = 12. An
    // upper limit beyond the spectrum stops at component 32.
    const ComponentRange k = ComponentsOf(500, 1500, 125, 32);
    EXPECT_EQ(k.first, 4);
    EXPECT_EQ(k.last, 12);
    EXPECT_EQ(ComponentsOf(0, 1e9f, 125, 32).last, 32);
    // The refused pairs are reversed, below zero, past half of 8000 Hz, not a number, or too
    // narrow: 0 to 200 spans only 1.6 spacings of 125 Hz.
    EXPECT_TRUE(FrequencyEntriesAccepted(500, 1500, 125, 8000));
    for (auto [lo, hi] : std::vector<std::pair<float, float>>{
             {1500, 500}, {-1, 100}, {0, 200}, {4000, 4500}, {0, 100}, {0, std::nanf("")}})
        EXPECT_FALSE(FrequencyEntriesAccepted(lo, hi, 125, 8000)) << lo << " " << hi;
}

TEST(SpectrumAxisNumber, TheEFormFromAnExponentOfFive) {
    // Each row is an integer m times ten to the power e. Trailing zeros of m are kept, so 150E-2
    // prints as 1.50, and the plain form still holds for 12E4 and 3E-4 but not for 12E5 or 3E-5.
    // The rows for 0 and 5 show a blank in place of the sign.
    const struct {
        int m, e;
        const char* text;
    } rows[] = {{15, -2, "0.15"}, {150, -2, "1.50"}, {25, 1, "250"},     {4, -3, "0.004"}, {12, 6, "12E+6"},
                {-3, -6, "-3E-6"}, {0, 3, " 0"},     {5, 0, " 5"},      {-5, 0, "-5"},     {12, 4, "120000"},
                {12, 5, "12E+5"},  {3, -4, "0.0003"}, {3, -5, "3E-5"}};
    for (const auto& r : rows)
        EXPECT_EQ(FormatSpectrumAxisNumber(static_cast<int16_t>(r.m), static_cast<int16_t>(r.e)), r.text)
            << r.m << " " << r.e;
    EXPECT_EQ(FormatAxisNumber(12, 6), "12000000");  // the other plots keep the E form from 7
}

// An FIR source leaves the A form and the scaling text empty, which is what produces the bare
// separator expected in its last text line.
MorbelkState ResponseState(const std::string& kind, const std::string& source) {
    MorbelkState s;
    s.actionCode = "FSP";
    s.dataFileName = "C:\\DESIGNS\\BUTTR02A.FDF";
    SpectrumState& st = s.spectrum;
    st.SourceKind = source;
    st.ResponseKind = kind;
    st.FftSize = 512;
    st.SelectedCount = 300;
    st.BlockFirst = 10;
    SpectrumResponseInfo& r = st.ResponseInfo;
    r.CoefficientWordlength = 12;
    r.ComputationWordlength = 16;
    r.AFormText = source == "IIR" ? "A1 <> 1" : "";
    r.TopologyText = source == "IIR" ? "Canonic-Form Topology" : "Direct-Form Topology";
    r.ScalingText = source == "IIR" ? "L2 norm" : "";
    r.AccumulatorText = "Dbl-len accum";
    r.QuantizationText = "...rounding";
    r.OverflowText = "...saturated";
    r.ExcitationName = "C:\\A\\VERY\\LONG\\FOLDER\\NAME\\PULSE.EXC";
    r.ScaleFactor = 0.5f;
    r.SineFrequency = 1000;
    r.SineAmplitude = 2;
    r.KindTitle = kind == "I" ? "Impulse response:" : "Step response:";
    return s;
}

// Splits at each CR LF and drops whatever follows the last one, so a line counts only when it is
// terminated.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(text.substr(at, end - at));
    return out;
}

TEST(SpectrumCopyHeader, ResponseLinesOfEachKindAndTheLineCount) {
    MorbelkState t = ResponseState("T", "IIR");
    t.spectrum.Windowed = -1;
    t.spectrum.WindowName = "Hamming";
    t.spectrum.QuantizeChoice = 2;
    t.spectrum.ScaleFactor = 0.5f;
    t.spectrum.SampleWordlength = 12;
    // The second argument selects the laser form, whose title stands one line lower than in the
    // other form. Window and scaling each add a line above the FFT size, which shifts the later
    // indices against the plain headers checked further down.
    const CopyHeader h = SpectrumCopyHeader(t, true, "01-03-2027", "10:00:00");
    const std::vector<std::string> l = Lines(h.text);
    ASSERT_EQ(l.size(), 11u) << h.text;
    EXPECT_EQ(l[2], std::string(51, ' ') + " FOURIER TRANSFORM ANALYSIS ");
    EXPECT_EQ(l[3], std::string(62 - 7 - 1, ' ') + "Hamming Window");
    // The text is 44 characters long and centred on column 64, hence the start at 64 - 22 = 42.
    // The factor prints without a leading zero.
    EXPECT_EQ(l[4].find("Scale factor: .5, Wordlength: 12 bits + sign"), 64u - 22u);
    EXPECT_EQ(l[5].substr(19), "FFT size  512" + std::string(88 - 20 - 13, ' ') + "01-03-2027 / 10:00:00");
    EXPECT_EQ(l[6].substr(82), " 300 samples beginning at 10 ");
    EXPECT_EQ(l[7].substr(19, 13), "Time response");
    EXPECT_EQ(l[7].substr(80), "Computation: 16 bits plus sign");
    // Only the last 25 characters of the excitation path are kept. The left part is then 52
    // characters, and 80 - 20 - 52 = 8 blanks bring the right part to its column.
    EXPECT_EQ(l[8].substr(19), "Excitation: ONG\\FOLDER\\NAME\\PULSE.EXC, scaled by .5 " + std::string(80 - 20 - 52, ' ') +
                                   "Coefficients: 12 bits plus sign");
    EXPECT_EQ(l[9].substr(19),
              "A1 <> 1; Canonic-Form Topology; L2 norm; Dbl-len accum...rounding...saturated");
    EXPECT_EQ(l[10], "");
    // The count must equal the number of terminated lines in the text, 11 here.
    EXPECT_EQ(h.lines, 2 + 9);
    // The argument is a vertical position, 50 for each of the 11 header lines. The first label is
    // placed at that 550, the others 653 and 1300 below it, so the labels move down with a longer
    // header.
    EXPECT_EQ(LaserPhaseLabels(50 * 11),
              "\x1b*p2180x550Y+180 deg\r\n\x1b*p2180x1203Y   0 deg\r\n"
              "\x1b*p2180x1850Y-180 deg\r\n");

    const std::vector<std::string> p = Lines(SpectrumCopyHeader(ResponseState("P", "IIR"), false, "d", "t").text);
    // A sine excitation is described by its frequency and amplitude in place of a file name.
    EXPECT_EQ(p[5].substr(19, 38), "Frequency (Hz) = 1000 , Amplitude = 2 ");
    const std::vector<std::string> fir = Lines(SpectrumCopyHeader(ResponseState("I", "FIR"), false, "d", "t").text);
    ASSERT_EQ(fir.size(), 9u);
    EXPECT_EQ(fir[4].substr(19, 17), "Impulse response:");
    EXPECT_EQ(fir[6].substr(19), "Direct-Form Topology");
    EXPECT_EQ(fir[7].substr(19), "; Dbl-len accum...rounding...saturated");
    EXPECT_EQ(fir[8], "\x12");
    MorbelkState keys;
    // The console name as data file is reported as keyboard input, and the action code FSE selects
    // the series title.
    keys.dataFileName = "CON:";
    keys.actionCode = "FSE";
    const std::vector<std::string> k = Lines(SpectrumCopyHeader(keys, false, "d", "t").text);
    EXPECT_EQ(k[1], std::string(54, ' ') + " FOURIER SERIES ANALYSIS ");
    EXPECT_EQ(k[3].substr(19, 19), "File Keyboard Input");
}

TEST(SpectrumListingRows, EightyCharactersAndTheSeriesSign) {
    SpectrumState st = Spectrum({8, 2, 0, 1, 0.5f}, 8000);
    st.SpectrumPhase = {0, 90, 0, 180, 0};
    ListingOptions o;
    const std::string row = ListingRow(st, o, 1, false);
    // Every field has a fixed position, so the checks below cut the row by column: number at 0, dB
    // at 34, phase at 71.
    ASSERT_EQ(row.size(), 80u);
    EXPECT_EQ(row.substr(0, 4), "   1");
    EXPECT_EQ(row.substr(34, 9), "   6.0206");
    EXPECT_EQ(row.substr(71), "    90.00");
    EXPECT_NE(row.substr(58, 12).find("2.00000"), std::string::npos) << row;
    // At phase 90 the whole magnitude 2 is imaginary. A series lists the sine coefficient, which
    // is the negative of the imaginary part, so the sign flips.
    EXPECT_NE(ListingRow(st, o, 1, true).substr(58, 12).find("-2.00000"), std::string::npos);
    EXPECT_EQ(ListingRow(st, o, 2, false).substr(34, 9), "-500.0000");
    o.normalization = Normalization::Maximum;
    // The threshold applies to the normalized values, so the reference has to be set before rows
    // are filtered. Against the raw 18.06, 6.02, 0 and -6.02 dB the threshold of -15 would let
    // four rows through instead of two.
    o.reference = ReferenceOf(st, o.normalization, ComponentBy::Number, 0);
    o.filter = RowFilter::Above;
    o.threshold = -15;
    int listed = 0;
    for (int k = 0; k <= 4; ++k) listed += RowListed(st, o, k);
    EXPECT_EQ(listed, 2);  // 0 dB and -12 dB; -18 and -24 dB and the zero are left out
    EXPECT_EQ(NormalizationLine(o), "    [Magnitude values normalized to peak of   18.0618 dB at component    0]");
    EXPECT_EQ(ThresholdLine(o), std::string(17, ' ') + "[Only values above threshold of  -15.0000 dB]");
}

}  // namespace
}  // namespace morbelk
}  // namespace velkor
