// Plot frame, tick labels and titles.
#include "plot/plot_axes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/font.h"
#include "platform/number_format.h"
#include "platform/numbers.h"

namespace velkor {
namespace {

// The runtime's integer print form: a blank before a non-negative number.
std::string IntPrintForm(long long v) { return (v < 0 ? "" : " ") + std::to_string(v); }

}  // namespace

// Subtracting 45, the code of "-", puts "-" at 0, "." at 1 and "0" to "9" at 3 to 12. A blank (32)
// falls below zero and so gets 2, the empty glyph.
int GlyphIndex(char c) {
    if (c == 'E') return 13;
    if (c == '+') return 14;
    const int g = static_cast<unsigned char>(c) - 45;
    return g >= 0 && g < kGlyphCount ? g : 2;
}

void DrawGlyphNumber(pc::GraphicsPage& page, int16_t& x, int16_t y, std::string_view text,
                     bool ega) {
    const int half = ega ? 4 : 3;
    for (char c : text) {
        const int g = GlyphIndex(c);
        for (int r = -half; r <= half; ++r) {
            const uint16_t bits =
                ega ? kEgaGlyphs[static_cast<std::size_t>(g)][static_cast<std::size_t>(r + half)]
                    : kCgaGlyphs[static_cast<std::size_t>(g)][static_cast<std::size_t>(r + half)];
            // Each glyph row is a horizontal line of seven pixels whose style pattern is the row's
            // bits, so clear bits leave the page as it was. Advancing by 8 then leaves one free
            // column between characters.
            pc::Line(page, x, y + r, x + 6, y + r, -1, pc::LineShape::Line, bits);
        }
        x = static_cast<int16_t>(x + 8);
    }
}

// Works on the decimal digits as text, so no rounding enters: the exponent appends zeros, places a
// point or is written out. Only a zero value or a zero exponent keeps the leading blank of a
// non-negative number.
std::string FormatAxisNumber(int32_t value, int16_t exponent, AxisNumberForm form) {
    if (value == 0) return " 0";
    const std::string t = IntPrintForm(value);
    if (exponent == 0) return t;
    const int a = std::abs(static_cast<int>(exponent));
    const std::string sign = value < 0 ? "-" : "";
    // Widened before taking the magnitude, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    const int d = static_cast<int>(digits.size());
    if (a >= 7 && form == AxisNumberForm::PointZeroE)
        return sign + digits + ".0 E" + (exponent > 0 ? "" : "-") + std::to_string(a);
    if (a >= (form == AxisNumberForm::EFromFive ? 5 : 7)) return sign + digits + "E" + (exponent > 0 ? "+" : "-") + std::to_string(a);
    if (exponent > 0) return sign + digits + std::string(static_cast<std::size_t>(a), '0');
    // For 15 and exponent -1, a = 1 is below d = 2, giving "1.5". Further down, 25 with -2 gives
    // "0.25", and with -3 one zero is filled in for "0.025".
    if (a < d)
        return sign + digits.substr(0, static_cast<std::size_t>(d - a)) + "." +
               digits.substr(static_cast<std::size_t>(d - a));
    if (a == d) return sign + "0." + digits;
    return sign + "0." + std::string(static_cast<std::size_t>(a - d), '0') + digits;
}

// Ticks are 57.6 pixels apart, then nudged by fixed amounts. Tick 3 is at 236.8, rounded to 237,
// and both forms make it 236; tick 6 rounds to 410, which becomes 409 for the spectrum and 408 for
// the response plot.
int TickX(int k, PlotFrameForm form) {
    int x = static_cast<int>(pc::RoundHalfEven(64.0f + 57.6f * static_cast<float>(k)));
    if (form == PlotFrameForm::Spectrum) return k == 3 || k == 6 || k == 7 || k == 8 ? x - 1 : x;
    if (k % 2 == 1) --x;
    if (k == 6 || k == 8) x -= 2;
    return x;
}

// The top label is moved down from 0 to 5 (EGA) or 4 (CGA) so that the 4 or 3 glyph rows above its
// centre stay on the page. Halves round to even: tick 1 at 31.5 gives 32, tick 3 at 94.5 gives 94.
int YLabelRow(int k, bool ega) {
    if (ega) return k == 0 ? 5 : static_cast<int>(pc::RoundHalfEven(31.5 * k));
    return k == 0 ? 4 : 18 * k;
}

AxisLabels AxisLabelTexts(char scaleMode, const AxisScale& xAxis, const AxisScale& yAxis,
                          AxisNumberForm form) {
    AxisLabels labels;
    float yValue = 0, xValue = 0;
    if (scaleMode == 'U') {
        // Both start one step outside the axis because the loop steps before it formats, so k = 0
        // lands on Top and Bottom.
        yValue = static_cast<float>(yAxis.Top + yAxis.Step);
        xValue = static_cast<float>(xAxis.Bottom - xAxis.Step);
    }
    const int32_t xDigits =
        static_cast<int32_t>(pc::RoundHalfEven(std::atof(xAxis.StepDigits.c_str())));
    const int32_t yDigits =
        static_cast<int32_t>(pc::RoundHalfEven(std::atof(yAxis.StepDigits.c_str())));
    std::string xText, yText;
    for (int k = 0; k <= 10; ++k) {
        if (scaleMode == 'A') {
            // 32-bit multiples; CheckAxisRange keeps them in range (wrap-around arithmetic
            // otherwise).
            const auto xMul = static_cast<int32_t>(static_cast<uint32_t>(xAxis.TopIndex - 10 + k) *
                                                   static_cast<uint32_t>(xDigits));
            // With TopIndex 4, digits 25 and exponent -1 the y labels run "10.0", "7.5", "5.0",
            // "2.5", " 0", "-2.5" and on downwards.
            const auto yMul = static_cast<int32_t>(static_cast<uint32_t>(yAxis.TopIndex - k) *
                                                   static_cast<uint32_t>(yDigits));
            xText = FormatAxisNumber(xMul, xAxis.LabelExponent, form);
            if (xText.size() > 10) xText = pc::NumberText(static_cast<float>(std::atof(xText.c_str())));
            yText = FormatAxisNumber(yMul, yAxis.LabelExponent, form);
        } else if (scaleMode == 'U') {
            yValue = static_cast<float>(yValue - yAxis.Step);
            // Removes what repeated float subtraction leaves near zero; later ticks then step on
            // from an exact zero.
            if (std::fabs(yValue) < 1e-6f) yValue = 0;
            xValue = static_cast<float>(xValue + xAxis.Step);
            yText = pc::NumberText(yValue);
            xText = pc::NumberText(xValue);
        }
        labels.x[static_cast<std::size_t>(k)] = xText;
        labels.y[static_cast<std::size_t>(k)] = yText;
    }
    return labels;
}

void DrawPlotAxes(pc::GraphicsPage& page, char scaleMode, const AxisScale& xAxis,
                  const AxisScale& yAxis, const PlotAxesOptions& options) {
    const bool ega = options.EgaGraphics;
    const int white = ega ? 15 : page.colours - 1;
    pc::ViewAll(page);
    pc::WindowOff(page);

    // 1. Frame.
    if (ega) {
        pc::Line(page, 64, 0, 639, 315, 7, pc::LineShape::Box);
        pc::Line(page, 0, 0, 639, 349, 7, pc::LineShape::Box);
    } else {
        pc::Line(page, 64, 0, 639, 180, -1, pc::LineShape::Box);
        pc::Line(page, 0, 0, 639, 199, -1, pc::LineShape::Box);
    }

    // 2. Plot area, world coordinates 0..100 with y up.
    const bool spectrum = options.Frame == PlotFrameForm::Spectrum;
    if (ega) {
        pc::View(page, 64, spectrum ? 0 : 1, spectrum ? 639 : 638, 315, 8, 7);
        pc::SetDrawColour(page, 7);
    } else {
        pc::View(page, 64, 0, 639, 180);
    }
    pc::Window(page, 0, 0, 100, 100);
    if (options.DrawGrid) {
        const int step = spectrum ? 2 : 1;
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 100; j += step) {
                pc::PSet(page, j, 10 * i);
                pc::PSet(page, 10 * i, j);
            }
    } else if (spectrum) {
        for (int t = 0; t <= 100; t += 10) {
            pc::Line(page, 0, t, 0.1, t);
            pc::Line(page, t, 0, t, 0.1);
        }
    } else {
        for (int t = 0; t <= 100; t += 10) {
            pc::Line(page, 0, t, 1, t);
            pc::Line(page, 99, t, 100, t);
            pc::Line(page, t, 0, t, 1);
            pc::Line(page, t, 99, t, 100);
        }
    }
    // The tick marks and labels below are placed in pixels, not in the 0..100 world.
    pc::WindowOff(page);

    // 3. Label viewport, coordinates from its top-left corner (the spectrum
    // plot's labels use the whole page).
    if (ega) {
        if (spectrum)
            pc::ViewAll(page);
        else
            pc::View(page, 0, 1, 638, 348);
        pc::SetDrawColour(page, 15);
    } else if (spectrum) {
        pc::ViewAll(page);
    } else {
        pc::View(page, 0, 0, 639, 199);
    }

    // 4.-5. Tick labels and x tick marks.
    const AxisLabels labels = AxisLabelTexts(scaleMode, xAxis, yAxis, options.NumberForm);
    const int markTop = ega ? 320 : 183, markBottom = ega ? 315 : 180, xRow = ega ? 328 : 187;
    for (int k = 0; k <= 10; ++k) {
        std::string xText = labels.x[static_cast<std::size_t>(k)];
        // Reset for every label because DrawGlyphNumber moves it; from 24 there is room for five
        // characters before the plot area at 64.
        int16_t x = 24;
        DrawGlyphNumber(page, x, static_cast<int16_t>(YLabelRow(k, ega)), labels.y[static_cast<std::size_t>(k)], ega);
        if (!xText.empty() && xText[0] == ' ') xText.erase(0, 1);
        const int tx = TickX(k, options.Frame);
        pc::Line(page, tx, markTop, tx, markBottom);
        // Labelling every second tick leaves about 115 pixels, or 14 characters, for each number;
        // tick 10 at the right edge gets a mark but no number.
        if (k % 2 == 0 && k <= 8) {
            // The number starts 4 pixels left of its tick, which puts the first character about on
            // the mark; the blank removed above would have shifted it a place to the right.
            x = static_cast<int16_t>(tx - 4);
            DrawGlyphNumber(page, x, static_cast<int16_t>(xRow), xText, ega);
        }
    }

    // 6. Titles in text cells; on the EGA page COLOR 15, 1 also makes the
    // background blue, as the runtime's COLOR does in that mode.
    const pc::BitmapFont& font = pc::CellFont(pc::CellHeight(page.mode));
    if (ega) {
        pc::Palette(page, 0, 1);
        pc::SetDrawColour(page, 15);
    }
    pc::DrawText(page, font, 25, options.XTitleColumn, options.XTitle, spectrum && ega ? 11 : white);
    // Both magnitude titles are 21 characters long, filling rows 3 to 23 from the default
    // YTitleRow.
    const std::string_view title = !options.YTitle.empty()         ? options.YTitle
                                   : options.MagnitudeScale == 'L' ? " MAGNITUDE RESPONSE  "
                                                                   : "MAGNITUDE RESPONSE-DB";
    for (std::size_t i = 0; i < title.size(); ++i)
        pc::DrawText(page, font, options.YTitleRow + static_cast<int>(i), 2, title.substr(i, 1), white);

    // 7. Whole page, outer frame again.
    pc::ViewAll(page);
    if (ega)
        pc::Line(page, 0, 0, 639, 349, 7, pc::LineShape::Box);
    else
        pc::Line(page, 0, 0, 639, 199, -1, pc::LineShape::Box);
}

}  // namespace velkor
