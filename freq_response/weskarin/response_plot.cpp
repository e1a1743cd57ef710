#include "freq_response/weskarin/response_plot.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "freq_response/log10_floor.h"
#include "freq_response/weskarin/hardcopy_plot.h"
#include "freq_response/weskarin/screen_parts.h"
#include "platform/font.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "plot/plot_axes.h"
#include "plot/plot_screen.h"

namespace velkor::weskarin {

float WrapPhase(float degrees) {
    const double w = std::trunc(degrees / 180.0f);
    float v = static_cast<float>(degrees - 180.0 * w);
    if (std::fmod(w, 2.0) != 0.0) v = static_cast<float>(v - 180.0 * (w > 0 ? 1 : -1));
    return v;
}

CurveLimits MarginLimits(double yBottom, double yTop) {
    const float b = static_cast<float>(yBottom), t = static_cast<float>(yTop);
    return {b <= 0 ? b * 1.1f : b / 1.1f, t > 0 ? t * 1.1f : t / 1.1f};
}

int CurveStartIndex(float low, float high, int n, double xStart) {
    const double df = static_cast<double>(high - low) / n;
    double k = (xStart - low) / df;
    k = std::clamp(k, 0.0, static_cast<double>(n));
    int i = static_cast<int>(std::floor(k));
    while (i >= 1 && i * df + low > xStart) --i;
    return i;
}

namespace {

struct BoundaryPen {
    double X0, X1, Y0, Y1, halfFs;
    std::vector<Segment> out;

    void Add(double xa, double ya, double xb, double yb) { out.push_back({xa, ya, xb, yb}); }

    void Pass(double a, double b, double c, double d, double top, double bottom) {
        if (top <= Y0 || bottom >= Y1 || d <= X0 || a >= X1) return;
        a = std::clamp(a, X0, X1);
        b = std::clamp(b, X0, X1);
        c = std::clamp(c, X0, X1);
        d = std::clamp(d, X0, X1);
        top = std::clamp(top, Y0, Y1);
        bottom = std::clamp(bottom, Y0, Y1);
        if (Y0 < top && top < Y1) Add(a, top, d, top);
        if (Y0 < bottom && bottom < Y1) Add(b, bottom, c, bottom);
        if (X0 < b && b < X1) Add(b, Y0, b, bottom);
        if (X0 < c && c < X1 && c < halfFs) Add(c, Y0, c, bottom);
    }

    void Stop(double a, double d, double level, double left, double right) {
        if (!(left > Y0 || right > Y0) || !(level < Y1) || !(d > X0) || !(a < X1)) return;
        a = std::clamp(a, X0, X1);
        d = std::clamp(d, X0, X1);
        level = std::clamp(level, Y0, Y1);
        left = std::clamp(left, Y0, Y1);
        right = std::clamp(right, Y0, Y1);
        if (level > Y0) Add(a, level, d, level);
        if (X0 < a && a < X1) Add(a, level, a, left);
        if (X0 < d && d < X1 && d < halfFs) Add(d, level, d, right);
    }
};

// A linear level, or its dB value on a dB plot.
double Level(float linear, bool linearScale) {
    return linearScale ? linear : 20.0f * Log10Floor(linear);
}

void MultibandBoundaries(const LoadedDesign& d, bool linear, BoundaryPen& pen) {
    const int n = d.FirBandCount;
    const auto low = [&](int b) { return b >= 1 && b <= n ? d.BandLow[b - 1] : 0.0f; };
    const auto high = [&](int b) { return b >= 1 && b <= n ? d.BandHigh[b - 1] : 0.0f; };
    const auto dev = [&](int b) { return b >= 1 && b <= n ? d.BandDeviation[b - 1] : 0.0f; };
    const float fs = d.Fs;
    for (int b = 1; b <= n; ++b) {
        const std::string& kind = d.BandKind[static_cast<std::size_t>(b - 1)];
        if (kind == "PASS") {
            const double edge = b < n ? low(b + 1) * fs : high(b) * fs;
            pen.Pass(high(b - 1) * fs, low(b) * fs, high(b) * fs, edge, Level(1 + dev(b), linear),
                     Level(1 - dev(b), linear));
        } else if (kind == "STOP") {
            float left = 1 + dev(b - 1), right = 1 + dev(b + 1);
            if (b == 1) left = right;
            if (b == n) right = left;
            if (n == 1) left = right = 1;
            pen.Stop(low(b) * fs, high(b) * fs, Level(dev(b), linear), Level(left, linear),
                     Level(right, linear));
        }
    }
}

}  // namespace

std::vector<Segment> BandBoundarySegments(const LoadedDesign& d, bool linear, double x0, double x1,
                                          double y0, double y1) {
    BoundaryPen pen{x0, x1, y0, y1, d.Fs / 2.0f, {}};
    const std::string type = d.Kaiser ? std::string("MULTIBAND") : d.TypeName;
    if (type == "MULTIBAND") {
        MultibandBoundaries(d, linear, pen);
        return pen.out;
    }
    const double passTop = linear ? 1.0 : 0.0;
    const double passBottom = linear ? std::pow(10.0f, -d.Amax / 20.0f) : -d.Amax;
    const double stop = linear ? std::pow(10.0f, -d.Amin / 20.0f) : -d.Amin;
    const double h = d.Fs / 2.0f;
    const auto pass = [&](double a, double b, double c, double e) {
        pen.Pass(a, b, c, e, passTop, passBottom);
    };
    const auto stopband = [&](double a, double e) { pen.Stop(a, e, stop, passTop, passTop); };
    if (type == "LOWPASS") {
        pass(0, 0, d.FP1, d.FA1);
        stopband(d.FA1, h);
    } else if (type == "HIGHPASS") {
        stopband(0, d.FA1);
        pass(d.FA1, d.FP1, h, h);
    } else if (type == "BANDPASS") {
        stopband(0, d.FA1);
        pass(d.FA1, d.FP1, d.FP2, d.FA2);
        stopband(d.FA2, h);
    } else if (type == "BANDSTOP") {
        pass(0, 0, d.FP1, d.FA1);
        stopband(d.FA1, d.FA2);
        pass(d.FA2, d.FP2, h, h);
    }
    return pen.out;
}

IndexRange DelayIndexRange(const ResponseSet& r, double axisBottom, double axisTop) {
    const double span = r.HighFreq - r.LowFreq;
    const double a = (axisBottom - r.LowFreq) / span, b = (axisTop - r.LowFreq) / span;
    int first = a > 1 ? 0 : pc::CInt(r.LastIndex * a);
    int last = b > 1 ? r.LastIndex : pc::CInt(r.LastIndex * b);
    first = std::clamp(first, 0, static_cast<int>(r.LastIndex));
    last = std::clamp(last, 0, static_cast<int>(r.LastIndex));
    return {first, last};
}

std::vector<std::vector<std::pair<float, float>>> ZohCurvePieces(const LoadedDesign& d, bool linear,
                                                                 double x0, double x1) {
    std::vector<std::vector<std::pair<float, float>>> pieces;
    const float df = static_cast<float>((x1 - x0) / 500.0);
    float f = static_cast<float>(x0) + 0.0001f;
    bool open = false;
    // At most 501 points: a 32-bit f + df can stop moving on a wide axis.
    for (int count = 0; count <= 500 && f <= x1; ++count, f += df) {
        const float u = f / d.Fs;
        int band = 0;
        for (int b = 1; b <= d.FirBandCount && band == 0; ++b)
            if (d.BandLow[b - 1] <= u && u <= d.BandHigh[b - 1]) band = b;
        if (band != 0 && d.BandKind[band - 1] == "PASS") {
            const double x = std::numbers::pi * u;
            double v = x / std::sin(x);
            if (!linear) v = 20.0 * std::log10(v);
            if (!open) pieces.emplace_back();
            pieces.back().emplace_back(f, static_cast<float>(v));
            open = true;
        } else {
            open = false;
        }
    }
    return pieces;
}

void PlotCurve(pc::GraphicsPage& page, std::span<const float> values, int n, float low, float high,
               double x0, double x1, double y0, double y1, uint16_t& style, int colour, bool ega,
               bool phaseMode) {
    if (ega) {
        pc::SetDrawColour(page, colour);
        style = 0xFFFF;
    }
    pc::Window(page, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
               static_cast<float>(y1));
    if (n < 1 || values.size() < static_cast<std::size_t>(n) + 1) return;
    const double df = static_cast<double>(high - low) / n;
    int i = CurveStartIndex(low, high, n, x0);
    const auto xAt = [&](int k) { return k * df + low; };
    if (phaseMode) {
        float previous = 0;
        for (bool first = true; i <= n && xAt(i) <= high && xAt(i) <= x1; ++i, first = false) {
            const float v = WrapPhase(values[static_cast<std::size_t>(i)]);
            if (first || std::fabs(v - previous) > 80.0f)
                pc::PSet(page, xAt(i), v);
            else
                pc::LineTo(page, xAt(i), v, -1, pc::LineShape::Line, style);
            previous = v;
        }
    } else {
        const CurveLimits lim = MarginLimits(y0, y1);
        const auto clip = [&](int k) {
            return ClipValue(values[static_cast<std::size_t>(k)], lim.lower, lim.upper);
        };
        pc::PSet(page, xAt(i), clip(i));
        for (++i; i <= n && xAt(i) <= high && xAt(i) <= x1; ++i)
            pc::LineTo(page, xAt(i), clip(i), -1, pc::LineShape::Line, style);
    }
    if (ega) pc::SetDrawColour(page, 15);
}

namespace {

void DrawSegments(pc::GraphicsPage& page, const std::vector<Segment>& segments) {
    for (const Segment& g : segments) pc::Line(page, g.x1, g.y1, g.x2, g.y2);
}

void SetAxesWindow(pc::GraphicsPage& page, const AxisScale& x, const AxisScale& y) {
    pc::Window(page, static_cast<float>(x.Bottom), static_cast<float>(y.Bottom),
               static_cast<float>(x.Top), static_cast<float>(y.Top));
}

// A message box drawn on the plot itself (the text screen is hidden under
// the graphics page), waiting for its key.
void PlotMessage(pc::GraphicsPage& page, bool ega, std::string_view text, int row) {
    const pc::BitmapFont& font = pc::CellFont(pc::CellHeight(page.mode));
    const std::string_view prompt = "...strike a key when ready...";
    const auto col = [](std::string_view t) {
        return static_cast<int>(pc::RoundHalfEven(41.0 - static_cast<double>(t.size()) / 2.0));
    };
    pc::DrawText(page, font, row, col(text), text, ega ? 14 : 1);
    pc::DrawText(page, font, row + 1, col(prompt), prompt, ega ? 14 : 1);
    pc::WaitKey();
}

// The delay curve on its own axis from 0; false when that axis is refused.
bool PlotDelay(WeskarinState& s, pc::GraphicsPage& page, uint16_t& style) {
    const ResponseSet& r = s.response;
    AxisScale& x = s.scales.FrequencyAxis;
    AxisScale& y = s.scales.AmplitudeAxis;
    const bool ega = s.plot.EgaGraphics != kFalse;
    const IndexRange range = DelayIndexRange(r, x.Bottom, x.Top);
    float maximum = 0, minimum = 0;
    ArrayMinMax(r.Delay, range.first, range.last, maximum, minimum);
    if (!CheckAxisRange(maximum, 0.0, y, kAmplitudeRatioLimit)) {
        PlotMessage(page, ega, kAxisRangeMessage, 20);
        s.plot.AxisError = kTrue;
        return false;
    }
    style = 0xF0F0;
    PlotCurve(page, r.Delay, r.LastIndex, r.LowFreq, r.HighFreq, x.Bottom, x.Top, y.Bottom, y.Top,
              style, 10, ega, false);
    const std::string title = "Group Delay (Samples)";
    std::string scale = "Scale: 0 to" + pc::PrintForm(static_cast<float>(y.Top));
    if (scale.size() < title.size()) scale.resize(title.size(), ' ');
    const int colour = ega ? 10 : 1;
    const pc::BitmapFont& font = pc::CellFont(pc::CellHeight(page.mode));
    pc::DrawText(page, font, 21, 59, title, colour);
    pc::DrawText(page, font, 22, 59, scale, colour);
    return true;
}

void PlotDmrPoints(WeskarinState& s, pc::GraphicsPage& page) {
    const LoadedDesign& d = s.design;
    const AxisScale& x = s.scales.FrequencyAxis;
    const CurveLimits lim = MarginLimits(s.scales.AmplitudeAxis.Bottom, s.scales.AmplitudeAxis.Top);
    const bool linear = s.plot.MagnitudeScale == "L";
    if (s.plot.EgaGraphics) pc::SetDrawColour(page, 12);
    for (int b = 1; b <= d.FirBandCount; ++b) {
        const int n = pc::CInt(d.DmrCount[static_cast<std::size_t>(b)]);
        bool first = true;
        for (int j = 1; j <= n; ++j) {
            const float f = d.DmrFreq[b][j];
            if (f < x.Bottom || f > x.Top) continue;
            const float v =
                ClipValue(linear ? d.DmrMag[b][j] : d.DmrDb[b][j], lim.lower, lim.upper);
            if (first)
                pc::PSet(page, f, v);
            else
                pc::LineTo(page, f, v);
            first = false;
        }
    }
}

void PlotZohCurve(WeskarinState& s, pc::GraphicsPage& page) {
    if (s.plot.EgaGraphics) pc::SetDrawColour(page, 12);
    const auto pieces = ZohCurvePieces(s.design, s.plot.MagnitudeScale == "L",
                                       s.scales.FrequencyAxis.Bottom, s.scales.FrequencyAxis.Top);
    for (const auto& piece : pieces)
        for (std::size_t k = 0; k < piece.size(); ++k) {
            if (k == 0)
                pc::PSet(page, piece[k].first, piece[k].second);
            else
                pc::LineTo(page, piece[k].first, piece[k].second);
        }
}

}  // namespace

void DrawResponsePlot(WeskarinState& s, pc::GraphicsPage& page, std::span<const float> values) {
    const LoadedDesign& d = s.design;
    const ResponseSet& r = s.response;
    PlotOptions& o = s.plot;
    AxisScale& x = s.scales.FrequencyAxis;
    AxisScale& y = s.scales.AmplitudeAxis;
    const bool ega = o.EgaGraphics != kFalse;
    StartPlotPage(page, o.ScaleMode == "U" ? 'U' : 'A', x, y,
                  {.EgaGraphics = ega,
                   .DrawGrid = o.DrawGrid != kFalse,
                   .MagnitudeScale = o.MagnitudeScale == "L" ? 'L' : 'D'});
    uint16_t style = 0xFFFF;
    PlotCurve(page, values, r.LastIndex, r.LowFreq, r.HighFreq, x.Bottom, x.Top, y.Bottom, y.Top,
              style, 15, ega, false);
    if (o.DrawBands) {
        if (ega) pc::SetDrawColour(page, 12);
        SetAxesWindow(page, x, y);
        DrawSegments(page, BandBoundarySegments(d, o.MagnitudeScale == "L", x.Bottom, x.Top,
                                                y.Bottom, y.Top));
        if (ega) pc::SetDrawColour(page, 15);
        SetAxesWindow(page, x, y);
    }
    if (d.Kind == "IIR") {
        if (o.PlotPhase) {
            o.ScaleMode = "U";
            y.Top = 180;
            y.Bottom = -180;
            y.Step = 36;
            y.TopIndex = 5;
            style = 0xCCCC;
            PlotCurve(page, r.Phase, r.LastIndex, r.LowFreq, r.HighFreq, x.Bottom, x.Top, -180.0,
                      180.0, style, 13, ega, true);
        }
        if (o.PlotDelay) PlotDelay(s, page, style);
    } else {
        SetAxesWindow(page, x, y);
        if (o.ShowDmrCurve && d.DmrPresent) PlotDmrPoints(s, page);
        if (o.ShowZohCurve) PlotZohCurve(s, page);
        if (ega) pc::SetDrawColour(page, 15);
    }
    pc::ViewAll(page);
    pc::WindowOff(page);
}

void PlotResponse(WeskarinState& s, std::span<const float> values) {
    const bool ega = s.plot.EgaGraphics != kFalse;
    pc::SetScreenMode(ega ? pc::GraphicsMode::Ega640x350 : pc::GraphicsMode::Cga640x200);
    pc::GraphicsPage& page = pc::Graphics();
    DrawResponsePlot(s, page, values);
    if (EndPlotScreen(page, s.printerType)) HardCopyPlot(s, ega);
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
}

}  // namespace velkor::weskarin
