// The axis dialogue of the spectrum plot: the summary of the data, the
// frequency and magnitude tables, and the choice of the automatic or the
// user's scale.
#include <array>
#include <string>

#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/param_table.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "plot/plot_scales.h"
#include "plot/select_plot_scales.h"
#include "spectrum/morbelk/plot.h"
#include "spectrum/morbelk/plot_rules.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"
#include "suite/codes.h"

namespace velkor::morbelk {
namespace {

bool NiceAxis(MorbelkState& s, double maximum, double minimum, AxisScale& axis) {
    if (CheckSpectrumAxisRange(maximum, minimum, axis)) return true;
    ShowMessage(s, kAxisRangeMessage, 20);
    s.spectrum.AxisRangeError = kTrue;
    return false;
}

// The complaint on row 25, answered by one key.
void Complain(std::string_view text, int col) {
    RejectionTone();
    ClearWindow(25, 1, 25, 80, 31);
    PutAt(25, col, text);
    PaintAttribute(25, 1, 25, 80, 32);
    pc::WaitKey();
    ClearWindow(25, 1, 25, 80, 31);
}

void Summary(const MorbelkState& s, float maximum, float minimum) {
    const SpectrumState& st = s.spectrum;
    const PlotState& p = s.plot;
    const float half = st.DataSamplingFrequency / 2;
    ShowPlotSummaryHeading("spectrum");
    pc::Locate(3, 1);
    pc::NewLine();
    pc::NewLine();
    pc::Color(14, 1);
    pc::PrintItem("* SPECTRUM DATA:");
    pc::Color(15, 1);
    pc::PrintLine(IntPrint(st.FftHalf + 1) + " Points from" +
                  pc::UsingText(EngFormat(0.0f) + " Hz to " + EngFormat(half) + " Hz", {0.0f, half}));
    pc::PrintTab(18);
    pc::PrintLine("Max. =" + Num(maximum) + " " + p.MagnitudeUnit + ", Min. =" + Num(minimum) + " " +
                  p.MagnitudeUnit);
    if (p.normalization == 2 || p.normalization == 3) {
        const float fr = static_cast<float>(p.ReferenceIndex) / static_cast<float>(st.FftSize) *
                         st.DataSamplingFrequency;
        if (p.MagnitudeScaleKind == "L")
            pc::PrintLine(pc::UsingText("  [Magnitude values normalized to value of " + EngFormat(p.ReferenceMagnitude) +
                                            " at " + EngFormat(fr) + " Hz]",
                                        {p.ReferenceMagnitude, fr}));
        else
            pc::PrintLine(pc::UsingText("    [Magnitude normalized to value of " + EngFormat(p.ReferenceDb) +
                                            " dB at " + EngFormat(fr) + " Hz]",
                                        {p.ReferenceDb, fr}));
    }
    pc::NewLine();
}

void ScaleLine(const std::string& label, float automatic, float user) {
    pc::PrintItem(label);
    pc::PrintTab(42);
    pc::PrintItem(Num(automatic));
    pc::PrintTab(66);
    pc::PrintLine(Num(user));
}

}  // namespace

bool PlotDialog(MorbelkState& s, std::span<const float> p) {
    SpectrumState& st = s.spectrum;
    PlotState& ps = s.plot;
    const int last = st.FftHalf;
    const float fs = st.DataSamplingFrequency;
    const float df = (fs / 2 - 0) / static_cast<float>(last);
    const std::string freqTail = " end of Frequency Scale (Hz) ...";
    const std::string magTail = " of Magnitude Scale (" + ps.MagnitudeUnit + ") ...";
    const std::array<std::string, 2> freqLabels = {" Low" + freqTail, "High" + freqTail};
    const std::array<std::string, 2> magLabels = {"     Top" + magTail, "  Bottom" + magTail};

    for (;;) {
        float maximum = 0, minimum = 0;
        if (ps.PlotRangeLow == 0 && ps.PlotRangeHigh == fs / 2) {
            ArrayMinMax(p, 0, last, maximum, minimum);
            if (maximum == minimum) {
                ShowMessage(s, " Spectrum is constant...use PRINT/DISPLAY option ", 20);
                st.AxisRangeError = kTrue;
                return false;
            }
        } else {
            const ComponentRange k = ComponentsOf(ps.PlotRangeLow, ps.PlotRangeHigh, df, last);
            ArrayMinMax(p, k.first, k.last, maximum, minimum);
        }
        Summary(s, maximum, minimum);
        AxisScale freq, mag;
        if (!NiceAxis(s, ps.PlotRangeHigh, ps.PlotRangeLow, freq)) return false;
        if (!NiceAxis(s, maximum, minimum, mag)) return false;

        // The frequency table.
        pc::Color(14, 1);
        pc::PrintLine(">> FREQUENCY AXIS SPECIFICATION:");
        pc::Color(15, 1);
        const int freqRow = pc::CsrLin();
        float userLow = 0, userHigh = 0;
        bool freqChanged = false;
        for (;;) {
            pc::Locate(freqRow, 1);
            std::array<float, 2> v = {static_cast<float>(freq.Bottom), static_cast<float>(freq.Top)};
            const ParamTableResult edit = ParamTableEdit(freqLabels, v, {.labelColumn = 5, .engineering = true});
            if (edit.escaped) return false;
            if (!edit.changed) {
                userLow = static_cast<float>(freq.Bottom);
                userHigh = static_cast<float>(freq.Top);
                const ComponentRange k = ComponentsOf(userLow, userHigh, df, last);
                ArrayMinMax(p, k.first, k.last, maximum, minimum);
                if (!NiceAxis(s, maximum, minimum, mag)) return false;
                break;
            }
            if (!FrequencyEntriesAccepted(v[0], v[1], df, fs)) {
                Complain("Frequencies are inconsistent, or no points in range. [strike a key when ready]", 1);
                continue;
            }
            freqChanged = true;
            userLow = ps.PlotRangeLow = v[0];
            userHigh = ps.PlotRangeHigh = v[1];
            const ComponentRange k = ComponentsOf(userLow, userHigh, df, last);
            ArrayMinMax(p, k.first, k.last, maximum, minimum);
            if (!NiceAxis(s, userHigh, userLow, freq)) return false;
            if (!NiceAxis(s, maximum, minimum, mag)) return false;
            break;
        }

        // The magnitude table.
        pc::Locate(freqRow + 2, 1);
        pc::NewLine();
        pc::NewLine();
        pc::Color(14, 1);
        pc::PrintLine(">> MAGNITUDE AXIS SPECIFICATION:");
        pc::Color(15, 1);
        const int magRow = pc::CsrLin();
        float userTop = 0, userBottom = 0;
        bool restart = false, magChanged = false;
        for (;;) {
            pc::Locate(magRow, 1);
            std::array<float, 2> v = {static_cast<float>(mag.Top), static_cast<float>(mag.Bottom)};
            const ParamTableResult edit = ParamTableEdit(magLabels, v, {.labelColumn = 5, .engineering = true});
            if (edit.escaped) {
                restart = true;
                break;
            }
            if (!edit.changed) {
                userTop = static_cast<float>(mag.Top);
                userBottom = static_cast<float>(mag.Bottom);
                break;
            }
            if (v[0] <= v[1]) {
                Complain("Magnitude values are inconsistent  [strike a key when ready]", 10);
                continue;
            }
            magChanged = true;
            userTop = v[0];
            userBottom = v[1];
            if (!NiceAxis(s, userTop, userBottom, mag)) return false;
            break;
        }
        if (restart) continue;
        if (!freqChanged && !magChanged) {
            ps.ScaleMode = "A";
            ps.freq = freq;
            ps.mag = mag;
            return true;
        }

        // The choice of scale.
        pc::Locate(magRow + 2, 1);
        pc::NewLine();
        pc::NewLine();
        pc::Color(14, 1);
        pc::PrintLine(">> SCALE SELECTION FOR PLOTTING " + std::string(45, '.'));
        pc::Color(15, 1);
        pc::PrintTab(37);
        pc::PrintItem("[Automatic Scale (");
        pc::Color(12, 1);
        pc::PrintItem("A");
        pc::Color(15, 1);
        pc::PrintItem(")]");
        pc::PrintTab(62);
        pc::PrintItem("[User Scale (");
        pc::Color(12, 1);
        pc::PrintItem("U");
        pc::Color(15, 1);
        pc::PrintLine(")]");
        ScaleLine(freqLabels[0], static_cast<float>(freq.Bottom), userLow);
        ScaleLine(freqLabels[1], static_cast<float>(freq.Top), userHigh);
        ScaleLine(magLabels[0], static_cast<float>(mag.Top), userTop);
        ScaleLine(magLabels[1], static_cast<float>(mag.Bottom), userBottom);
        pc::NewLine();
        pc::PrintTab(13);
        pc::Color(14, 4);
        pc::PrintItem(" Choice for scale (A,U) ... ? ");
        pc::Color(30, 4);
        pc::PrintItem(" _");
        pc::Color(15, 1);
        ClearWindow(25, 1, 25, 80, 31);
        PutAt(25, 31, "[Type Esc to Exit]");
        PaintAttribute(25, 1, 25, 80, 78);
        int key = 0;
        for (;;) {
            key = pc::WaitKey();
            if (key == pc::kKeyEsc || key == 'A' || key == 'a' || key == 'U' || key == 'u') break;
            RejectionTone();
        }
        if (key == pc::kKeyEsc) continue;
        if (key == 'A' || key == 'a') {
            ps.ScaleMode = "A";
            ps.freq = freq;
            ps.mag = mag;
        } else {
            ps.ScaleMode = "U";
            ps.freq = UserAxis(userLow, userHigh);
            ps.mag = UserAxis(userBottom, userTop);
        }
        return true;
    }
}

}  // namespace velkor::morbelk
