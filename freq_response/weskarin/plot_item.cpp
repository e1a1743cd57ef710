// Item 4: the computed response plotted over any frequency and amplitude
// range, again and again until Esc in the scale dialog.
#include "freq_response/weskarin/menu.h"
#include "freq_response/weskarin/response_plot.h"
#include "freq_response/weskarin/screen_parts.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "plot/select_plot_scales.h"

namespace velkor::weskarin {
namespace {

std::vector<std::string> NoYesBox(const char* title) { return {title, "NO", "YES"}; }

// A NO/YES box at row 15 that opens on its last answer; false after Esc.
bool AskFlag(WeskarinState& s, const char* title, int col, int& remembered, int16_t& flag) {
    const int c = Choose(s, NoYesBox(title), 15, col, remembered);
    if (c == 0) return false;
    remembered = c;
    flag = c == 2 ? kTrue : kFalse;
    return true;
}

// The boxes of the plot options; false after Esc in any of them.
bool AskPlotOptions(WeskarinState& s) {
    const LoadedDesign& d = s.design;
    PlotOptions& o = s.plot;
    RememberedChoices& m = s.remembered;
    const int scale = Choose(s, {"MAGNITUDE SCALE", "dB", "Linear"}, 15, 30, m.magnitudeScale);
    if (scale == 0) return false;
    m.magnitudeScale = scale;
    o.MagnitudeScale = scale == 1 ? "D" : "L";
    if (d.Kind == "IIR") {
        if (!AskFlag(s, "Plot Phase?", 30, m.plotPhase, o.PlotPhase)) return false;
        if (!AskFlag(s, "Plot Delay?", 30, m.plotDelay, o.PlotDelay)) return false;
    }
    if (d.Kind == "FIR" && d.DmrPresent) {
        const int c = Choose(s,
                             {"CHOICES FOR ARBITRARY MAGNITUDE RESPONSE",
                              "Plot filter response only", "Plot filter response and DMR curve",
                              "Plot difference between filter response and DMR"},
                             15, 16, 1);
        if (c == 0) return false;
        m.computation = c;
        o.ShowDmrCurve = c == 2 ? kTrue : kFalse;
        o.ShowDifference = c == 3 ? kTrue : kFalse;
    }
    if (!o.ShowDifference && s.zohCompensated == kTrue &&
        !AskFlag(s, "PLOT ZOH COMPENSATION CURVE ?", 24, m.zohPlot, o.ShowZohCurve))
        return false;
    if (!AskFlag(s, "DRAW BAND BOUNDARIES ?", 29, m.drawBands, o.DrawBands)) return false;
    return AskFlag(s, "DRAW GRID LINES ?", 31, m.drawGrid, o.DrawGrid);
}

}  // namespace

void PlotComputedResponse(WeskarinState& s) {
    ResponseSet& r = s.response;
    PlotOptions& o = s.plot;
    if (!r.Available || r.LastIndex < 1) {
        ShowMessage(s, " No response computed yet ", 14);
        return;
    }
    for (;;) {
        if (!AskPlotOptions(s)) return;
        o.PlotLow = r.LowFreq;
        o.PlotHigh = r.HighFreq;
        for (;;) {
            const bool linear = o.MagnitudeScale == "L";
            const std::vector<float>& curve = linear
                                                  ? (o.ShowDifference ? r.DiffLinear : r.Magnitude)
                                                  : (o.ShowDifference ? r.DiffDb : r.Db);
            o.UnitText = linear ? "  " : "dB";
            std::string key;
            SelectPlotScales(curve, s.design, r, o, s.scales, key, s.save);
            if (o.AxisError) return;
            if (key == "\x1b") break;
            PlotResponse(s, curve);
            // A refused group-delay axis ends the plotting after this plot.
            if (o.AxisError) return;
        }
        pc::Color(15, 1);
        pc::Cls();
    }
}

}  // namespace velkor::weskarin
