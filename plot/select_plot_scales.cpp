#include "plot/select_plot_scales.h"

#include <array>

#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "lib/param_table.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor {
namespace {

const std::string kEsc(1, '\x1b');

void Put(int row, int col, std::string_view text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

void Coloured(std::string_view text, int fg, int bg = 1) {
    pc::Color(fg, bg);
    pc::PrintItem(text);
    pc::Color(15, 1);
}

// CheckAxisRange, with the range message and the error flag on a refusal.
bool CheckAxis(double maximum, double minimum, AxisScale& axis, float ratio, PlotOptions& o, ScreenSaveBuffer& save) {
    if (CheckAxisRange(maximum, minimum, axis, ratio)) return true;
    MessageBox(kAxisRangeMessage, save, {.row = 20});
    o.AxisError = kTrue;
    return false;
}

// The complaint on row 25, answered by one key.
void Complain(std::string_view text, int col, std::string& key) {
    RejectionTone();
    ClearWindow(25, 1, 25, 80, 31);
    Put(25, col, text);
    PaintAttribute(25, 1, 25, 80, 32);
    const int k = pc::WaitKey();
    key = k > 0 && k < 256 ? std::string(1, static_cast<char>(k)) : std::string();
}

struct Ranges {
    float autoLow = 0, autoHigh = 0, autoTop = 0, autoBottom = 0;
    float userLow = 0, userHigh = 0, userTop = 0, userBottom = 0;
};

}  // namespace

void SelectPlotScales(std::span<const float> values, const LoadedDesign& d, const ResponseSet& r, PlotOptions& o,
                      PlotScaleState& st, std::string& key, ScreenSaveBuffer& save) {
    const float df = (r.HighFreq - r.LowFreq) / static_cast<float>(r.LastIndex);
    float maximum = 0, minimum = 0;
    if (o.PlotLow == r.LowFreq && o.PlotHigh == r.HighFreq) {
        ArrayMinMax(values, 0, r.LastIndex, maximum, minimum);
        st.ResponseMaximum = maximum;
        st.ResponseMinimum = minimum;
        ApplyDbFloor(maximum, minimum, d.Amin);
    } else {
        AmplitudeRange(values, o.PlotLow, o.PlotHigh, r.LowFreq, df, r.LastIndex, d.Amin, maximum, minimum);
    }
    const std::string freqTail = " end of Frequency Scale (Hz) ...";
    const std::string ampTail = " of Amplitude Scale (" + o.UnitText + ") ...";
    const std::array<std::string, 2> freqLabels = {" Low" + freqTail, "High" + freqTail};
    const std::array<std::string, 2> ampLabels = {"     Top" + ampTail, "  Bottom" + ampTail};

    for (;;) {
        // The summary screen; Esc in the later steps comes back here.
        pc::Color(15, 1);
        pc::Cls();
        ClearWindow(1, 1, 2, 80, 31);
        Put(1, 10, "After response is plotted:  strike P key for hard copy output, ");
        Put(2, 38, "strike any other key to clear screen.");
        PaintAttribute(1, 1, 2, 80, 95);
        pc::Color(15, 1);
        pc::Locate(4, 1);
        Coloured("* RESPONSE DATA:", 14);
        pc::PrintItem(pc::PrintForm(static_cast<float>(r.LastIndex + 1)) + " Points from" + EngineeringText(r.LowFreq) +
                      " Hz to" + EngineeringText(r.HighFreq) + " Hz");
        Put(5, 18, "Max. =" + pc::PrintForm(st.ResponseMaximum) + " " + o.UnitText + ", Min. =" +
                       pc::PrintForm(st.ResponseMinimum) + " " + o.UnitText);

        if (!CheckAxis(o.PlotHigh, o.PlotLow, st.FrequencyAxis, kFrequencyRatioLimit, o, save)) return;
        if (!CheckAxis(maximum, minimum, st.AmplitudeAxis, kAmplitudeRatioLimit, o, save)) return;
        Ranges g;
        g.autoLow = static_cast<float>(st.FrequencyAxis.Bottom);
        g.autoHigh = static_cast<float>(st.FrequencyAxis.Top);
        g.autoTop = static_cast<float>(st.AmplitudeAxis.Top);
        g.autoBottom = static_cast<float>(st.AmplitudeAxis.Bottom);

        // The frequency table.
        pc::Locate(7, 1);
        Coloured(">> FREQUENCY AXIS SPECIFICATION", 14);
        bool freqChanged = false;
        for (;;) {
            pc::Locate(8, 1);
            std::array<float, 2> v = {g.autoLow, g.autoHigh};
            const ParamTableResult edit = ParamTableEdit(freqLabels, v, {.labelColumn = 10, .engineering = true});
            if (edit.escaped) {
                key = kEsc;
                return;
            }
            if (!edit.changed) {
                g.userLow = g.autoLow;
                g.userHigh = g.autoHigh;
                AmplitudeRange(values, g.autoLow, g.autoHigh, r.LowFreq, df, r.LastIndex, d.Amin, maximum, minimum);
                // A refusal here is reported; the caller notices the flag after the dialog.
                CheckAxis(maximum, minimum, st.AmplitudeAxis, kAmplitudeRatioLimit, o, save);
                g.autoTop = static_cast<float>(st.AmplitudeAxis.Top);
                g.autoBottom = static_cast<float>(st.AmplitudeAxis.Bottom);
                break;
            }
            const float low = v[0], high = v[1];
            if (high < low || high < 0 || low < 0 || high - low < 2 * df || low >= d.Fs / 2 ||
                high < r.LowFreq + df) {
                Complain("Frequencies are inconsistent, or no points in range. [strike a key when ready]", 1, key);
                continue;
            }
            freqChanged = true;
            o.PlotLow = low;
            o.PlotHigh = high;
            g.userLow = low;
            g.userHigh = high;
            AmplitudeRange(values, low, high, r.LowFreq, df, r.LastIndex, d.Amin, maximum, minimum);
            if (!CheckAxis(high, low, st.FrequencyAxis, kFrequencyRatioLimit, o, save)) return;
            if (!CheckAxis(maximum, minimum, st.AmplitudeAxis, kAmplitudeRatioLimit, o, save)) return;
            g.autoLow = static_cast<float>(st.FrequencyAxis.Bottom);
            g.autoHigh = static_cast<float>(st.FrequencyAxis.Top);
            g.autoTop = static_cast<float>(st.AmplitudeAxis.Top);
            g.autoBottom = static_cast<float>(st.AmplitudeAxis.Bottom);
            break;
        }

        // The amplitude table.
        pc::Locate(11, 1);
        Coloured(">> AMPLITUDE AXIS SPECIFICATION", 14);
        pc::Locate(12, 1);
        Coloured("(Suggested values are based on specified frequency axis range)", 14);
        bool restart = false, showChoice = true;
        for (;;) {
            pc::Locate(13, 1);
            std::array<float, 2> v = {g.autoTop, g.autoBottom};
            const ParamTableResult edit = ParamTableEdit(ampLabels, v, {.labelColumn = 10, .engineering = true});
            if (edit.escaped) {
                restart = true;
                break;
            }
            if (!edit.changed) {
                g.userTop = g.autoTop;
                g.userBottom = g.autoBottom;
                if (!freqChanged) {
                    key = "A";
                    showChoice = false;
                }
                break;
            }
            if (v[0] <= v[1]) {
                Complain("Amplitude values are inconsistent  [strike a key when ready]", 10, key);
                continue;
            }
            if (!CheckAxis(v[0], v[1], st.AmplitudeAxis, kAmplitudeRatioLimit, o, save)) return;
            g.autoTop = static_cast<float>(st.AmplitudeAxis.Top);
            g.autoBottom = static_cast<float>(st.AmplitudeAxis.Bottom);
            g.userTop = v[0];
            g.userBottom = v[1];
            break;
        }
        if (restart) continue;

        if (showChoice) {
            pc::Locate(16, 1);
            Coloured(">> SCALE SELECTION FOR PLOTTING " + std::string(45, '.'), 14);
            pc::Locate(17, 37);
            pc::PrintItem("[Automatic Scale (");
            Coloured("A", 12);
            pc::PrintItem(")]");
            pc::PrintTab(62);
            pc::PrintItem("[User Scale (");
            Coloured("U", 12);
            pc::PrintItem(")]");
            const std::array<std::pair<std::string, std::pair<float, float>>, 4> rows = {{
                {freqLabels[0], {g.autoLow, g.userLow}},
                {freqLabels[1], {g.autoHigh, g.userHigh}},
                {ampLabels[0], {g.autoTop, g.userTop}},
                {ampLabels[1], {g.autoBottom, g.userBottom}},
            }};
            for (std::size_t i = 0; i < rows.size(); ++i) {
                Put(18 + static_cast<int>(i), 1, rows[i].first);
                pc::PrintTab(42);
                pc::PrintItem(pc::PrintForm(rows[i].second.first));
                pc::PrintTab(66);
                pc::PrintItem(pc::PrintForm(rows[i].second.second));
            }
            pc::Locate(23, 13);
            Coloured(" Choice for scale (A,U) ... ? ", 14, 4);
            Coloured(" _", 30, 4);
            pc::ShowCursor(false);
            ClearWindow(25, 1, 25, 80, 31);
            Put(25, 33, "[Esc to Exit]");
            PaintAttribute(25, 1, 25, 80, 78);
            int k = 0;
            for (;;) {
                k = pc::WaitKey();
                if (k == pc::kKeyEsc) break;
                if (k > 0 && k < 256) k = std::toupper(k);
                if (k == 'A' || k == 'U') break;
                RejectionTone();
            }
            if (k == pc::kKeyEsc) continue;
            key = std::string(1, static_cast<char>(k));
        }

        if (key == "U") {
            o.ScaleMode = "U";
            st.FrequencyAxis.Top = g.userHigh;
            st.FrequencyAxis.Bottom = g.userLow;
            st.AmplitudeAxis.Top = g.userTop;
            st.AmplitudeAxis.Bottom = g.userBottom;
            for (AxisScale* a : {&st.FrequencyAxis, &st.AmplitudeAxis}) {
                a->Step = (a->Top - a->Bottom) / 10.0;
                a->TopIndex = pc::CLng(a->Top / a->Step);
            }
        } else {
            o.ScaleMode = "A";
            st.FrequencyAxis.Top = g.autoHigh;
            st.FrequencyAxis.Bottom = g.autoLow;
            st.AmplitudeAxis.Top = g.autoTop;
            st.AmplitudeAxis.Bottom = g.autoBottom;
        }
        return;
    }
}

}  // namespace velkor
