// The plot screen: the frame, the magnitude curve and the phase curve, and
// the key that may start the hard copy.
#include <cctype>
#include <cmath>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "plot/plot_screen.h"
#include "spectrum/morbelk/plot.h"
#include "spectrum/spectrum_curve.h"
#include "suite/codes.h"

namespace velkor::morbelk {

// Draws one curve from the first component in the window onwards. It replaces the page's window,
// so later drawing uses this curve's coordinates until another window is set.
void PlotSpectrumCurve(MorbelkState& s, std::span<const float> values, int n, double fl, double fh, double x0,
                       double x1, double yb, double yt, uint16_t style, int colour, bool phase) {
    pc::GraphicsPage& page = pc::Graphics();
    const bool ega = s.spectrum.GraphicsClass != kFalse;
    const PlotState& ps = s.plot;
    pc::Window(page, x0, yb, x1, yt);
    // With EGA the curves are told apart by colour and drawn solid; otherwise no colour is given
    // and the line pattern passed in tells them apart.
    const int c = ega ? colour : -1;
    if (ega) {
        pc::SetDrawColour(page, colour);
        style = 0xFFFF;
    }
    const double df = (fh - fl) / n;
    // The marker radius in Hz, a fixed share of the window's width: a window 4000 Hz wide gives
    // about 28.
    const double rm = (x1 - x0) / 142;
    int k = CurveFirstIndex(x0, fl, df, n);
    auto at = [&](int i) { return fl + i * df; };
    if (phase) {
        float previous = 0;
        for (bool first = true; k <= n; first = false) {
            const double f = at(k);
            const float p = FoldPhase(values[static_cast<std::size_t>(k)]);
            // A jump larger than the break limit is a wrap of the folded phase, so the curve
            // starts afresh with a point instead of a long stroke across the plot.
            if (first || std::fabs(p - previous) > kPhaseBreak)
                pc::PSet(page, f, p, c);
            else
                pc::Line(page, at(k - 1), previous, f, p, c, pc::LineShape::Line, style);
            previous = p;
            ++k;
            // Tested before the next point is drawn, so the phase curve stays inside the window.
            // The magnitude curve below goes one point further.
            if (!(at(k) <= fh && at(k) <= x1)) break;
        }
        if (ega) pc::SetDrawColour(page, 15);
        return;
    }
    const CurveClip clip = MagnitudeClip(yb, yt);
    const bool discrete = ps.CurveStyle == "D", marks = ps.MarkPoints == 2;
    double previous = 0;
    for (bool first = true;; first = false) {
        const double f = at(k);
        const double v = clip.Clamp(values[static_cast<std::size_t>(k)]);
        if (discrete)
            pc::Line(page, f, yb, f, v, c, pc::LineShape::Line, style);
        else if (first)
            pc::PSet(page, f, v, c);
        else
            pc::Line(page, at(k - 1), previous, f, v, c, pc::LineShape::Line, style);
        if (marks) pc::Circle(page, f, v, rm, ega ? 15 : -1);
        previous = v;
        // The point past the right edge is drawn too (the curve reaches the
        // edge), but never one past the last component.
        if (!first && !(f <= fh && f <= x1)) break;
        // With bins of 30 Hz and a right edge at 100, the points at 0, 30, 60 and 90 are drawn,
        // then 120, and the test above ends the loop. This check keeps k inside the array when the
        // data end first.
        if (++k > n) break;
    }
    // The zero line, drawn last so that it lies over the curve.
    pc::Line(page, x0, 0, x1, 0, ega ? 12 : -1);
    if (ega) pc::SetDrawColour(page, 15);
}

// Opens the screen with the accepted axes and draws the magnitude first, then the phase if wanted.
// Both share the frequency axis.
void PlotSpectrum(MorbelkState& s, std::span<const float> p) {
    const SpectrumState& st = s.spectrum;
    PlotState& ps = s.plot;
    const bool ega = st.GraphicsClass != kFalse;
    pc::GraphicsPage& page =
        OpenPlotScreen(ps.ScaleMode == "U" ? 'U' : 'A', ps.freq, ps.mag,
                       {.EgaGraphics = ega,
                        .DrawGrid = ps.DrawGrid == 2,
                        .MagnitudeScale = ps.MagnitudeScaleKind == "D" ? 'D' : 'L',
                        .NumberForm = AxisNumberForm::EFromFive,
                        .YTitle = ps.MagnitudeScaleKind == "D" ? "SPECTRUM MAGNITUDE-DB" : " SPECTRUM MAGNITUDE  ",
                        .YTitleRow = 3,
                        .Frame = PlotFrameForm::Spectrum});
    const double half = st.DataSamplingFrequency / 2;
    PlotSpectrumCurve(s, p, st.FftHalf, 0, half, ps.freq.Bottom, ps.freq.Top, ps.mag.Bottom, ps.mag.Top, 0xFFFF, 15,
                      false);
    // The phase has its own vertical window of -180 to 180 degrees and comes from the stored
    // spectrum, not from p, so normalization does not touch it.
    if (ps.PlotPhase == "Y")
        PlotSpectrumCurve(s, st.SpectrumPhase, st.FftHalf, 0, half, ps.freq.Bottom, ps.freq.Top, -180, 180, 0xCCCC,
                          13, true);
    // The copy is taken from the screen, so it must run before the caller switches back to text.
    if (EndPlotScreen(page, s.printerType)) HardCopySpectrumPlot(s);
}

}  // namespace velkor::morbelk
