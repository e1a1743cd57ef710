// The screen-free pieces of the response plot and its hard copy: phase
// wrapping, limits, the start of a curve, the tolerance scheme, the delay
// range, the zero-order-hold curve, and the header and label bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "freq_response/weskarin/hardcopy_plot.h"
#include "freq_response/weskarin/response_plot.h"

namespace velkor::weskarin {
namespace {

// Whole turns are added or removed: 400 - 360 = 40 and -200 + 360 = 160. The upper end is open, so
// 540 lands on -180 and not on 180.
TEST(PlotPieces, PhaseWrapsIntoPlusMinus180) {
    struct Case {
        float in, out;
    } cases[] = {{200, -160},  {400, 40},   {-200, 160}, {170, 170},
                 {-175, -175}, {540, -180}, {0, 0},      {-720, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WrapPhase(c.in), c.out) << c.in;
}

// The margin is a factor of 1.1 that always moves a limit outwards. A negative lower limit is
// multiplied, -80 to -88, but a positive one is divided, 0.5 to about 0.455, since multiplying
// would cut into the curve. An upper limit of 0 stays 0.
TEST(PlotPieces, LimitsAndTheCurveStart) {
    const CurveLimits db = MarginLimits(-80, 0);
    EXPECT_FLOAT_EQ(db.lower, -88);
    EXPECT_FLOAT_EQ(db.upper, 0);
    const CurveLimits lin = MarginLimits(0.5, 1.5);
    EXPECT_FLOAT_EQ(lin.lower, 0.5f / 1.1f);
    EXPECT_FLOAT_EQ(lin.upper, 1.5f * 1.1f);
    EXPECT_EQ(CurveStartIndex(0, 5000, 500, 0), 0);
    // The grid step is 5000 / 500 = 10 Hz, so 1005 Hz gives 100.5, cut down to index 100.
    EXPECT_EQ(CurveStartIndex(0, 5000, 500, 1005), 100);
    EXPECT_EQ(CurveStartIndex(0, 5000, 500, 1000), 100);
    EXPECT_EQ(CurveStartIndex(0, 5000, 500, 9000), 500);  // past the grid: its last point
    // A start below the grid would give a negative index; it is held at 0.
    EXPECT_EQ(CurveStartIndex(1000, 2000, 10, 0), 0);
}

LoadedDesign Lowpass() {
    LoadedDesign d;
    d.Kind = "IIR";
    d.TypeName = "LOWPASS";
    d.Fs = 10000;
    d.FP1 = 1000;
    d.FA1 = 2000;
    d.Amax = 1;
    d.Amin = 40;
    return d;
}

TEST(PlotPieces, LowpassToleranceScheme) {
    // The false asks for dB heights: the pass band lies between 0 and -Amax, and the stop band
    // below -Amin. The last four arguments are the axis limits, and the pass-band edge is drawn up
    // from the lower one, -50.
    const std::vector<Segment> s = BandBoundarySegments(Lowpass(), false, 0, 5000, -50, 10);
    const std::vector<Segment> expected = {
        {0, 0, 2000, 0},                               // pass top across the transition band
        {0, -1, 1000, -1},                             // pass bottom over the band
        {1000, -50, 1000, -1},                         // the passband edge
        {2000, -40, 5000, -40}, {2000, -40, 2000, 0},  // the stopband edge; none at 0 nor at Fs/2
    };
    EXPECT_EQ(s, expected);
}

TEST(PlotPieces, LowpassToleranceSchemeAsPixelRows) {
    // Drawn into the EGA curve viewport over 0..5000 by -50..10 dB: the
    // 0 dB line lies on the row of 0 in 1..315, the -40 dB line lower.
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    // The window runs upwards from -50 to 10 dB, so 0 dB lies a sixth of the way down the
    // viewport, near row 53.
    pc::View(page, 64, 1, 638, 315);
    pc::Window(page, 0, -50, 5000, 10);
    for (const Segment& g : BandBoundarySegments(Lowpass(), false, 0, 5000, -50, 10))
        pc::Line(page, g.x1, g.y1, g.x2, g.y2, 12);
    // Rows and columns come from the same mapping the lines use, so the checks do not depend on
    // how it rounds.
    const auto rowOf = [&](double y) { return pc::MapPoint(page, 0, y).y; };
    const auto colOf = [&](double x) { return pc::MapPoint(page, x, 0).x; };
    const auto lit = [&](int x, int y) {
        return page.pixels[static_cast<std::size_t>(y * 640 + x)] == 12;
    };
    EXPECT_TRUE(lit(colOf(1500), rowOf(0)));
    EXPECT_FALSE(lit(colOf(2500), rowOf(0)));
    EXPECT_TRUE(lit(colOf(500), rowOf(-1)));
    EXPECT_FALSE(lit(colOf(1500), rowOf(-1)));
    EXPECT_TRUE(lit(colOf(3000), rowOf(-40)));
    EXPECT_FALSE(lit(colOf(1500), rowOf(-40)));
    EXPECT_TRUE(lit(colOf(1000), rowOf(-30)));
    EXPECT_TRUE(lit(colOf(2000), rowOf(-20)));
    // 4999 Hz falls at the right border, where a vertical edge at Fs/2 would have been drawn.
    EXPECT_FALSE(lit(colOf(4999), rowOf(-20)));
}

TEST(PlotPieces, MultibandSchemeAndAFirstStopBand) {
    LoadedDesign d;
    d.Kind = "FIR";
    d.TypeName = "MULTIBAND";
    d.Fs = 1000;
    d.FirBandCount = 2;
    d.BandLow = {0, 0.25f};
    d.BandHigh = {0.2f, 0.5f};
    d.BandKind = {"STOP", "PASS"};
    d.BandDeviation = {0.01f, 0.1f};
    // With linear magnitudes the deviations are used directly: a stop band reaches up to 0.01, and
    // a pass band spans 1 - 0.1 to 1 + 0.1. Edges are fractions of Fs, so .2 and .25 become 200
    // and 250 Hz.
    const std::vector<Segment> s = BandBoundarySegments(d, true, 0, 500, 0, 1.5);
    // STOP first: both side heights from band 2's deviation.
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0], (Segment{0, 0.01f, 200, 0.01f}));
    EXPECT_EQ(s[1], (Segment{200, 0.01f, 200, 1.1f}));
    // PASS: the upper limit from the band before it, the lower over the band.
    EXPECT_NE(std::find(s.begin(), s.end(), Segment{200, 1.1f, 500, 1.1f}), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), Segment{250, 0.9f, 500, 0.9f}), s.end());
}

TEST(PlotPieces, DelayRangeAndZeroOrderHoldCurve) {
    ResponseSet r;
    r.LowFreq = 0;
    r.HighFreq = 5000;
    r.LastIndex = 500;
    EXPECT_EQ(DelayIndexRange(r, 0, 5000).first, 0);
    EXPECT_EQ(DelayIndexRange(r, 0, 5000).last, 500);
    EXPECT_EQ(DelayIndexRange(r, 1000, 2000).first, 100);
    EXPECT_EQ(DelayIndexRange(r, 1000, 2000).last, 200);
    // A range wholly outside the computed grid falls back to the whole grid rather than to an
    // empty range.
    EXPECT_EQ(DelayIndexRange(r, 6000, 9000).first, 0);
    EXPECT_EQ(DelayIndexRange(r, 6000, 9000).last, 500);

    LoadedDesign d;
    d.Fs = 1000;
    d.FirBandCount = 3;
    d.BandLow = {0, 0.2f, 0.3f};
    d.BandHigh = {0.1f, 0.25f, 0.5f};
    d.BandKind = {"PASS", "STOP", "PASS"};
    const auto pieces = ZohCurvePieces(d, true, 0, 500);
    // One piece for each pass band; the stop band between them leaves a gap.
    ASSERT_EQ(pieces.size(), 2u);
    std::size_t points = 0;
    for (const auto& p : pieces) points += p.size();
    EXPECT_LE(points, 501u);
    // The curve is x / sin x with x = pi f / Fs, which is 0/0 at f = 0, so it starts just above
    // and has a value close to 1 there.
    EXPECT_FLOAT_EQ(pieces[0][0].first, 0.0001f);
    EXPECT_NEAR(pieces[0][0].second, 1.0, 1e-6);
    const auto db = ZohCurvePieces(d, false, 0, 500);
    // At Fs/2 the sine is 1, leaving 20 log10(pi / 2), about 3.92 dB. The tolerance allows for a
    // last point slightly short of the band edge.
    EXPECT_NEAR(db[1].back().second,
                20 * std::log10((std::numbers::pi * 0.5) / std::sin(std::numbers::pi * 0.5)), 0.05);
    // An axis where f + df no longer moves a 32-bit f still ends.
    EXPECT_LE(ZohCurvePieces(d, true, 1e9, 1e9 + 1).size(), 1u);
}

TEST(PlotCopy, HeadersOfBothPrinters) {
    PlotCopyFacts f;
    f.dataFileName = "C:\\ELLIP06A.FDF";
    f.date = "07-04-1989";
    f.time = "13:45:00";
    f.lowFreq = 0;
    f.highFreq = 5000;
    const std::string epson = EpsonPlotHeader(f);
    // The literal is split after the escape byte because the 3 is a hex digit and would otherwise
    // be read as part of it.
    EXPECT_EQ(epson.substr(0, 9), std::string("\x1b"
                                              "3\x24\x0f\n\n\n\r\n"));
    EXPECT_NE(epson.find(std::string(19, ' ') + "File C:\\ELLIP06A.FDF"), std::string::npos);
    EXPECT_NE(epson.find("07-04-1989 / 13:45:00\r\n"), std::string::npos);
    EXPECT_NE(epson.find(std::string(19, ' ') + "Frequency response 0 Hz to 5000 Hz"),
              std::string::npos);
    // No wordlength has been set, which prints as floating point. Here condensed type is switched
    // off on the coefficients line itself, unlike in the partial header below.
    EXPECT_NE(epson.find("Coefficients: floating point\x12\r\n"), std::string::npos);
    EXPECT_EQ(epson.back(), '\x12');
    EXPECT_EQ(epson.find("partial"), std::string::npos);

    // The same facts are reused, so only the wordlength and the section range differ from the
    // first header.
    f.wordlength = 12;
    f.partial = true;
    f.firstSection = 2;
    f.lastSection = 3;
    const std::string q = EpsonPlotHeader(f);
    EXPECT_NE(q.find("Coefficients: 12 bits plus sign\r\n"), std::string::npos);
    EXPECT_NE(q.find("(This is a partial response, for sections 2 through 3 )\r\n"),
              std::string::npos);
    // Condensed printing stays on until the header's end.
    EXPECT_EQ(q.find('\x12'), q.size() - 1);

    const std::string laser = LaserPlotHeader(f);
    // Found at position 0: the font and orientation commands have to reach the printer before the
    // text they apply to.
    EXPECT_EQ(laser.find("\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n\x1b&a0R\r\n"), 0u);
    EXPECT_NE(laser.find(std::string(13, ' ') + "File: C:\\ELLIP06A.FDF"), std::string::npos);
    EXPECT_NE(laser.find(std::string(13, ' ') + "Frequency response: 0 Hz to 5000 Hz"),
              std::string::npos);
}

// The flag chooses between two band layouts, with 0 degrees on band 19 or 22 and -180 on band 39
// or 44. Other bands, such as 20, get an empty string. Each label turns condensed type on and off
// itself, so the image data around it is unaffected.
TEST(PlotCopy, PhaseLabelsOnTheirBands) {
    EXPECT_EQ(EpsonPhaseBandLabel(0, true), std::string(" \x0f +180 deg.\x12"));
    EXPECT_EQ(EpsonPhaseBandLabel(19, true), std::string(" \x0f 0 deg.\x12"));
    EXPECT_EQ(EpsonPhaseBandLabel(39, true), std::string(" \x0f -180 deg.\x12"));
    EXPECT_EQ(EpsonPhaseBandLabel(22, false), std::string(" \x0f 0 deg.\x12"));
    EXPECT_EQ(EpsonPhaseBandLabel(44, false), std::string(" \x0f -180 deg.\x12"));
    EXPECT_EQ(EpsonPhaseBandLabel(20, true), "");
    PlotCopyFacts f;
    f.phaseLabels = true;
    const HardCopyJob job = PlotCopyJob(f, true, "HPLASER");
    EXPECT_EQ(job.laser.afterLabel, LaserPhaseLabels(kLaserPhaseTop));
    EXPECT_FALSE(job.laser.selectFont);
    // A label of 20 characters starts at column round(56 + 1) = 57.
    const std::string label = LaserLabel(std::string(20, 'L'), job.laser);
    // Columns count from 1 and string positions from 0, so column 57 is position 56.
    EXPECT_EQ(label.find('L'), 56u);
    EXPECT_NE(label.find("\x1b*p2180x853Y   0 deg\r\n"), std::string::npos);
    f.phaseLabels = false;
    // Without phase labels the suffix function stays empty, which tests as false.
    EXPECT_FALSE(PlotCopyJob(f, true, "EPSON").epson.bandSuffix);
}

TEST(PlotCopy, The640DotImage) {
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    pc::PSet(page, 0, 0, 12);
    // Row 349 is 43 x 8 + 5, so this dot falls in the last band, number 43.
    pc::PSet(page, 639, 349, 15);
    EpsonImageOptions o;
    o.width = EpsonImageWidth::Dots640;
    o.bandSuffix = [](int band) { return EpsonPhaseBandLabel(band, true); };
    const std::string image = EpsonImage(page, true, o);
    // The two bytes after the L give the number of dot columns, low byte first: 128 + 2 x 256 =
    // 640.
    const std::string band0 = std::string(11, ' ') +
                              "\x1b"
                              "L\x80\x02";
    const std::size_t at = image.find(band0);
    ASSERT_NE(at, std::string::npos);
    // Cast first, because where char is signed the byte 0x80 would compare as negative.
    EXPECT_EQ(static_cast<uint8_t>(image[at + band0.size()]), 0x80u);  // pixel (0,0) on the top pin
    // The suffix comes right after the 640 data bytes. Its 13 characters end with the byte that
    // turns condensed type off, so the line ending is cut from the expected text.
    EXPECT_EQ(image.substr(at + band0.size() + 640, 13),
              std::string(" \x0f +180 deg.\x12\r\n").substr(0, 13));
    std::size_t bands = 0;
    for (std::size_t p = image.find(band0); p != std::string::npos; p = image.find(band0, p + 1))
        ++bands;
    // Eight rows go into a band: 350 / 8 = 43.75, so a 44th band carries the last six rows.
    EXPECT_EQ(bands, 44u);
}

}  // namespace
}  // namespace velkor::weskarin
