// Axis label texts, glyph labels against pixels drawn by hand from the
// glyph tables, and the frame and labels of a full set of axes.
#include "plot/plot_axes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/graphics.h"

namespace {

using pc::GraphicsMode;

// Pixels are stored row by row: on a page 640 wide, (10, 16) is at 16 * 640 + 10 = 10250. Nothing
// checks the range, so callers keep to coordinates on the page.
int At(const pc::GraphicsPage& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y * p.width + x)];
}

TEST(FormatAxisNumber, LabelTexts) {
    struct Case {
        int32_t value;
        int16_t exp;
        const char* text;
    };
    // The text stands for value * 10^exp. Zero is " 0" for any exponent tried. Exponents 2, 3 and
    // 6 append zeros, while 7, 8, -8 and -9 switch to E form with the digits kept, so 15 e7 is
    // "15E+7". The smallest int32_t is written as a subtraction because 2147483648 does not fit an
    // int, and it checks that taking the sign off does not overflow.
    const Case cases[] = {
        {0, 0, " 0"},
        {0, -5, " 0"},
        {0, 9, " 0"},
        {15, -1, "1.5"},
        {-15, -1, "-1.5"},
        {25, -3, "0.025"},
        {25, -2, "0.25"},
        {5, -3, "0.005"},
        {5, 0, " 5"},
        {-5, 0, "-5"},
        {3, 2, "300"},
        {2, 3, "2000"},
        {-4, 6, "-4000000"},
        {15, 7, "15E+7"},
        {15, 8, "15E+8"},
        {4, -8, "4E-8"},
        {-25, -9, "-25E-9"},
        {123, -1, "12.3"},
        {-2000000000, -2, "-20000000.00"},
        {2147483647, 0, " 2147483647"},
        {-2147483647 - 1, -1, "-214748364.8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velkor::FormatAxisNumber(c.value, c.exp), c.text) << c.value << " e" << c.exp;
}

// User-scale labels are the suite's number text of the stepped values: small
// values in E form (" 5E-04", not " .0005"), as every other number the suite
// shows. Label 0 of an x axis starting at `end` and of a y axis ending at it.
TEST(AxisLabelTexts, UserScaleLabelsAreTheSuitesNumberText) {
    struct Case {
        double end, step;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {0.0005, 0.0005, " 5E-04", " 5E-04"},
        {1e-7, 1e-7, " 1E-07", " 0"},  // a y value below 1e-6 in magnitude is 0
        {0, 100, " 0", " 0"},
        {200, 100, " 200", " 200"},
        {-5, 5, "-5", "-5"},
        {0.5, 0.5, " .5", " .5"},
        {1.2e7, 1e6, " 1.2E+07", " 1.2E+07"},
    };
    for (const Case& c : cases) {
        velkor::AxisScale x, y;
        // Label 0 is the Bottom of an x axis but the Top of a y axis, so y labels run downwards.
        // Giving both the same value lets one row of the table test both ends.
        x.Bottom = c.end, x.Step = c.step;
        y.Top = c.end, y.Step = c.step;
        const velkor::AxisLabels labels = velkor::AxisLabelTexts('U', x, y);
        EXPECT_EQ(labels.x[0], c.x) << c.end;
        EXPECT_EQ(labels.y[0], c.y) << c.end;
    }
    // The next labels step on: 0.0005, 0.001, 0.0015 on x.
    velkor::AxisScale x, y;
    // Label k is stepped from the end, so label 1 is 0.0005 + 0.0005 = 0.001. That is shown as "
    // .001", while 0.0005 itself takes the E form.
    x.Bottom = 0.0005, x.Step = 0.0005;
    EXPECT_EQ(velkor::AxisLabelTexts('U', x, y).x[1], " .001");
    EXPECT_EQ(velkor::AxisLabelTexts('Z', x, y).x[0], "") << "another scale mode gives no texts";
}

TEST(GlyphNumber, CodesOfTheLabelCharacters) {
    const std::string chars = "-. 0123456789E+:;A/";
    // '0' to '9' are glyphs 3 to 12. ':' and ';' follow '9' in ASCII, and the same sum c - '0' + 3
    // gives them 13 and 14, the glyphs of E and +. 'A' and '/' have no glyph and get 2, the blank.
    const int want[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 13, 14, 2, 2};
    for (std::size_t i = 0; i < chars.size(); ++i)
        EXPECT_EQ(velkor::GlyphIndex(chars[i]), want[i]) << chars[i];
}

// Compares a page region with a picture: '#' the colour, '.' anything else.
void ExpectPicture(const pc::GraphicsPage& p, int x0, int y0, const std::vector<std::string>& rows,
                   int colour) {
    // Builds a row of text from the pixels before comparing, so a failure shows the drawn row
    // beside the wanted one. Each picture row sets its own width.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string got;
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            got += At(p, x0 + static_cast<int>(c), y0 + static_cast<int>(r)) == colour ? '#' : '.';
        EXPECT_EQ(got, rows[r]) << "row " << r;
    }
}

TEST(GlyphNumber, EgaLabelAsDrawnByHand) {
    pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    // A ground of colour 3 instead of 0 tells pixels the glyphs leave alone from pixels they would
    // clear.
    pc::Line(p, 0, 0, 639, 349, 3, pc::LineShape::FilledBox);
    pc::SetDrawColour(p, 14);
    // DrawGlyphNumber takes x by reference and moves it 8 pixels a character: four characters take
    // it from 10 to 42.
    int16_t x = 10;
    // The y given is the centre row of a glyph nine rows high, so 20 covers rows 16 to 24. The
    // picture starts at 15 and ends at 25 to show an untouched row above and below.
    velkor::DrawGlyphNumber(p, x, 20, "-1.5", true);
    EXPECT_EQ(x, 42);
    // "-", "1", ".", "5": rows y 16..24 from x 10, eight pixels a glyph.
    ExpectPicture(p, 10, 15,
                  {
                      "................................",
                      "...........##...........#######.",
                      "..........###...........##......",
                      ".........####...........##......",
                      "...........##...........##......",
                      "#######....##...........#######.",
                      "...........##................##.",
                      "...........##................##.",
                      "...........##......##...##...##.",
                      ".........######....##....#####..",
                      "................................",
                  },
                  14);
    EXPECT_EQ(At(p, 10, 16), 3) << "a 0 bit leaves what lies beneath";
    // Any other character: a blank cell that still advances.
    x = 100;
    velkor::DrawGlyphNumber(p, x, 50, "A", true);
    EXPECT_EQ(x, 108);
    // The area reaches beyond the cell's rows 46 to 54, so a pixel drawn above or below the blank
    // is caught too.
    for (int y = 40; y < 60; ++y)
        for (int i = 100; i < 108; ++i) ASSERT_EQ(At(p, i, y), 3);
}

TEST(GlyphNumber, CgaLabelAsDrawnByHand) {
    pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Cga640x200);
    int16_t x = 0;
    // CGA glyphs are seven rows high, three on either side of y. No draw colour is set here, and
    // the page draws in colour 1.
    velkor::DrawGlyphNumber(p, x, 3, "4E", false);  // rows 0..6
    ExpectPicture(p, 0, 0,
                  {
                      "...###..#######.",
                      "..####...##...#.",
                      ".##.##...##.#...",
                      "##..##...####...",
                      "#######..##.#...",
                      "....##...##...#.",
                      "...####.#######.",
                      "................",
                  },
                  1);
}

TEST(PlotAxesGeometry, TickPositionsAndLabelRows) {
    // The spacing varies from 57 to 59 pixels, so the positions are listed instead of computed.
    // Tick 10 is at 640, one past the last pixel column.
    const int ticks[] = {64, 121, 179, 236, 294, 351, 408, 466, 523, 581, 640};
    const int egaRows[] = {5, 32, 63, 94, 126, 158, 189, 220, 252, 284, 315};
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(velkor::TickX(k), ticks[k]) << k;
        EXPECT_EQ(velkor::YLabelRow(k, true), egaRows[k]) << k;
        // CGA rows are 18 apart, except that label 0 is at 4: centred on row 0, a seven-row glyph
        // would start at row -3, above the page.
        EXPECT_EQ(velkor::YLabelRow(k, false), k == 0 ? 4 : 18 * k) << k;
    }
}

// Takes the maximum before the minimum, in the order of CheckAxisRange, which fills the scale. The
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value; a
// refused range is reported and the scale is still returned.
velkor::AxisScale Axis(double max, double min, float ratio) {
    velkor::AxisScale a;
    EXPECT_TRUE(velkor::CheckAxisRange(max, min, a, ratio));
    return a;
}

TEST(DrawPlotAxes, EgaFramePlotAreaMarksAndLabels) {
    const velkor::AxisScale x = Axis(5000, 0, 1e6f), y = Axis(0.4, -83.2, 1000);
    pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    // The first flag selects the EGA layout and the second the grid, which is off here.
    velkor::DrawPlotAxes(p, 'A', x, y, {true, false, 'D'});
    EXPECT_EQ(At(p, 0, 0), 7);
    EXPECT_EQ(At(p, 639, 200), 7);
    EXPECT_EQ(At(p, 63, 100), 7) << "plot-area border";
    EXPECT_EQ(At(p, 300, 150), 8) << "plot-area fill";
    EXPECT_EQ(At(p, 64, 314), 7) << "tick mark at the bottom-left corner of the plot area";
    EXPECT_EQ(At(p, 351, 158), 8) << "no grid";
    // The tick mark is six rows long and belongs to tick 2, whose column 179 is TickX(2). Row 322
    // checks that it stops there.
    for (int yy = 316; yy <= 321; ++yy) EXPECT_EQ(At(p, 179, yy), 15) << "x tick mark, row " << yy;
    EXPECT_NE(At(p, 179, 322), 15);
    // x label "1000" at tick 2 (x 175, centred on row 329): the "1" and the first "0".
    EXPECT_EQ(At(p, 178, 325), 15);
    EXPECT_EQ(At(p, 179, 325), 15);
    EXPECT_NE(At(p, 177, 325), 15);
    for (int i = 184; i <= 188; ++i) EXPECT_EQ(At(p, i, 325), 15);
    // Tick 10 (5000) gets no label: the glyph rows under x 636 stay empty.
    EXPECT_NE(At(p, 637, 325), 15);
    // y labels: " 10" at the top (row 6), "-10" at k = 2 (row 64) starting one cell further left.
    for (int i = 33; i <= 38; ++i) EXPECT_EQ(At(p, i, 10), 15) << "foot of the 1 of 10";
    // The minus lies on the centre row of its glyph, so this fixes the label's centre at 64, one
    // below the 63 of YLabelRow(2, true). It occupies the cell before the one at x 32, where the 1
    // of 10 also starts, so the digits line up.
    for (int i = 24; i <= 30; ++i) EXPECT_EQ(At(p, i, 64), 15) << "minus of -10";
    EXPECT_EQ(p.palette[0], (pc::Rgb{0, 0, 0xAA})) << "COLOR 15, 1 on the EGA page";
    // The drawing leaves no window and a view over the full page, so a caller that draws next
    // works in plain pixels.
    EXPECT_FALSE(p.window);
    EXPECT_EQ(p.viewX1, 0);
    EXPECT_EQ(p.viewY2, 349);
    // The title needs the 14-row font, so the check is made if that font is installed. Cell (25,
    // 32) starts at row 24 * 14 = 336 and column 31 * 8 = 248. One lit pixel is enough, as the
    // shape of the F depends on the font.
    if (pc::CellFont(14).present['F']) {
        int lit = 0;
        for (int yy = 336; yy < 349; ++yy)
            for (int i = 248; i < 256; ++i) lit += At(p, i, yy) == 15;
        EXPECT_GT(lit, 0) << "the F of the title in cell (25, 32)";
    }
}

TEST(DrawPlotAxes, GridAndUserScale) {
    velkor::AxisScale x, y;
    // User-scale axes are filled in by hand instead of through CheckAxisRange. Ten steps span
    // each: 100 up to 1000, and 5 from -50 to 0.
    x.Bottom = 0, x.Top = 1000, x.Step = 100;
    y.Bottom = -50, y.Top = 0, y.Step = 5;
    pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    velkor::DrawPlotAxes(p, 'U', x, y, {true, true, 'L'});
    // The same pixel is plain fill, 8, in the test without a grid. The pixel checked next to it
    // stays 8, so the grid has not painted over that spot.
    EXPECT_EQ(At(p, 351, 158), 7) << "grid point at world (50, 50)";
    EXPECT_EQ(At(p, 352, 160), 8);
    for (int i = 176; i <= 180; ++i) EXPECT_EQ(At(p, i, 325), 15) << "top of the 2 of 200";
    // Label 1 is 0 - 5 = -5, centred on row 33, one below YLabelRow(1, true) = 32.
    for (int i = 24; i <= 30; ++i) EXPECT_EQ(At(p, i, 33), 15) << "minus of -5";
    for (int i = 33; i <= 37; ++i) EXPECT_EQ(At(p, i, 2), 15) << "top of the 0 after a blank";
}

TEST(DrawPlotAxes, CgaTwoColours) {
    const velkor::AxisScale x = Axis(5000, 0, 1e6f), y = Axis(0.4, -83.2, 1000);
    pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Cga640x200);
    velkor::DrawPlotAxes(p, 'A', x, y, {false, false, 'D'});
    EXPECT_EQ(At(p, 0, 0), 1);
    // The left edge of the plot area is at column 64 here; on the EGA page the border is found at
    // 63.
    EXPECT_EQ(At(p, 64, 100), 1);
    EXPECT_EQ(At(p, 639, 180), 1);
    EXPECT_EQ(At(p, 300, 100), 0) << "no fill on the CGA";
    // The mark is at the same column as on the EGA page but is checked over four rows, from 180.
    for (int yy = 180; yy <= 183; ++yy) EXPECT_EQ(At(p, 179, yy), 1);
    // Entry 0 stays black; the EGA page turns it blue.
    EXPECT_EQ(p.palette[0], (pc::Rgb{0, 0, 0}));
}

}  // namespace
