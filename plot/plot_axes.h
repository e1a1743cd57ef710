// The frame of a plot: outline, plot area with grid or tick marks, tick
// labels drawn in a small glyph font of their own (so numbers can sit at any
// pixel), and the axis titles in text cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "plot/plot_scales.h"
#include "platform/graphics.h"

namespace velkor {

// 15 glyphs in the order "-", ".", blank, "0"-"9", "E", "+". Each row's bits
// 15..9 are the glyph's seven pixels, bit 15 leftmost.
inline constexpr int kGlyphCount = 15;
extern const std::array<std::array<uint16_t, 9>, kGlyphCount> kEgaGlyphs;  // 9 rows, top first
extern const std::array<std::array<uint16_t, 7>, kGlyphCount> kCgaGlyphs;  // 7 rows

// The glyph index of a label character; a character without a glyph is blank (2).
int GlyphIndex(char c);

// Draws text in the glyph font at (x, y) of the page's current coordinates,
// each glyph centred vertically on y, in the current colour over what lies
// beneath; x advances by 8 for every character.
void DrawGlyphNumber(pc::GraphicsPage& page, int16_t& x, int16_t y, std::string_view text,
                     bool ega);

// The label text of value x 10^exponent: " 0", " 5", "-5", "300", "1.5",
// "0.025", "15E+7", "4E-8".
// The sample plot writes large and small exponents as "15.0 E8", "-25.0 E-9".
// The spectrum plot writes the E form from an exponent of 5 on (Standard: 7).
enum class AxisNumberForm { Standard, PointZeroE, EFromFive };
std::string FormatAxisNumber(int32_t value, int16_t exponent,
                             AxisNumberForm form = AxisNumberForm::Standard);

// The texts of the eleven tick labels, k = 0..10 (x from the left, y from
// the top), before DrawPlotAxes draws them. Automatic scale ('A'): the
// multiples of the step digits in FormatAxisNumber form (an x text longer
// than 10 characters in the suite's number text); user scale ('U'): the
// values stepped from the axis ends, in the suite's number text, a y value
// within 1e-6 of zero shown as 0. Any other mode gives empty texts.
struct AxisLabels {
    std::array<std::string, 11> x, y;
};
AxisLabels AxisLabelTexts(char scaleMode, const AxisScale& xAxis, const AxisScale& yAxis,
                          AxisNumberForm form = AxisNumberForm::Standard);

// The geometry of the frame. Response: tick marks one unit long on all four
// sides, the grid dotted every unit, the plot area (64,1)-(638,315) on the
// EGA and the labels in their own viewport. Spectrum: tick marks a tenth of
// a unit long on the left and bottom sides only, the grid dotted every two
// units, the plot area (64,0)-(639,315), the labels on the whole page, the
// x ticks at 64, 122, 179, 236, ... and the horizontal title in colour 11.
enum class PlotFrameForm { Response, Spectrum };

struct PlotAxesOptions {
    bool EgaGraphics = true;    // 640 x 350, 16 colours; else CGA 640 x 200
    bool DrawGrid = false;      // dotted grid along every tenth; else tick marks on all four sides
    char MagnitudeScale = 'D';  // 'D' dB, 'L' linear
    AxisNumberForm NumberForm = AxisNumberForm::Standard;  // of the automatic tick labels
    // The horizontal title on row 25 from XTitleColumn; the vertical title one
    // character a row on column 2 from YTitleRow. An empty YTitle gives the
    // response plot's magnitude title of MagnitudeScale.
    std::string_view XTitle = "F R E Q U E N C Y   (Hz)";
    int XTitleColumn = 32;
    std::string_view YTitle = {};
    int YTitleRow = 3;
    PlotFrameForm Frame = PlotFrameForm::Response;
};

// Pixel geometry of the axes.
int TickX(int k, PlotFrameForm form = PlotFrameForm::Response);  // x of tick k (0..10)
int YLabelRow(int k, bool ega);  // label row of y tick k, counted from the top

// Draws the frame, the plot area, the tick labels and the titles on a page
// in graphics mode that has just been cleared; scaleMode 'A' (automatic
// axes) or 'U' (the user's exact ends). Leaves the full-page viewport and
// physical coordinates in force.
void DrawPlotAxes(pc::GraphicsPage& page, char scaleMode, const AxisScale& xAxis,
                  const AxisScale& yAxis, const PlotAxesOptions& options);

}  // namespace velkor
