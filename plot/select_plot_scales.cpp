/*
 * Runs the dialog that settles the axes of a plot: a summary of the data, a table for the
 * horizontal range, a table for the amplitude range, then the choice between automatic and user
 * scale. The general SelectPlotScales is driven by a ScaleDialogForm whose functions take, refuse
 * and store ranges, and it writes its results through the references in ScaleDialogAxes. The
 * second overload fills such a form for the frequency response. Each new horizontal range yields a
 * new amplitude range, so the tables must run in that order. Esc in the first table leaves the
 * dialog; Esc at a later step starts it again from the summary.
 */
#include "plot/select_plot_scales.h"

#include <array>
#include <cctype>

#include "lib/dialogs.h"
#include "lib/number_text.h"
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

// Goes back to 15 on 1, not to the colours in force before the call, so a caller using others must
// set them again.
void Coloured(std::string_view text, int fg, int bg = 1) {
    pc::Color(fg, bg);
    pc::PrintItem(text);
    pc::Color(15, 1);
}

// The complaint on row 25, answered by one key.
void Complain(std::string_view text, int col, std::string& key, bool clearAfter) {
    // The key that answers the complaint lands in the dialog's own key string; a code outside 1 to
    // 255 leaves it empty. The dialog sets key again before it ends with Esc, A or U, so this
    // value does not count as a choice.
    RejectionTone();
    ClearWindow(25, 1, 25, 80, 31);
    Put(25, col, text);
    PaintAttribute(25, 1, 25, 80, 32);
    const int k = pc::WaitKey();
    key = k > 0 && k < 256 ? std::string(1, static_cast<char>(k)) : std::string();
    if (clearAfter) ClearWindow(25, 1, 25, 80, 31);
}

// The auto fields hold the ends worked out by CheckAxisRange, the user fields those typed in, or
// copies of the automatic ones where a table was left unchanged. They are floats because the
// tables edit floats.
struct Ranges {
    float autoLow = 0, autoHigh = 0, autoTop = 0, autoBottom = 0;
    float userLow = 0, userHigh = 0, userTop = 0, userBottom = 0;
};

}  // namespace

void ShowPlotSummaryHeading(std::string_view plotted) {
    pc::Color(15, 1);
    pc::Cls();
    ClearWindow(1, 1, 2, 80, 31);
    Put(1, 10, "After " + std::string(plotted) + " is plotted:  strike P key for hard copy output, ");
    Put(2, 38, "strike any other key to clear screen.");
    PaintAttribute(1, 1, 2, 80, 95);
    pc::Color(15, 1);
}

// The outer loop is one pass from summary to choice. A pass that is started again keeps the plot
// range accepted so far, so the next summary and its suggestions build on it.
bool SelectPlotScales(std::span<const float> values, const ScaleDialogForm& f, const ScaleDialogAxes& ax,
                      std::string& key, ScreenSaveBuffer& save) {
    // Remembers a refusal that did not end the dialog at once. It is not reset when the dialog
    // starts again, so even a later Esc in the first table returns false.
    bool refused = false;
    // CheckAxisRange, with the range message and the error flag on a refusal.
    const auto check = [&](double maximum, double minimum, AxisScale& axis, float ratio) {
        if (CheckAxisRange(maximum, minimum, axis, ratio, f.rangeOptions)) return true;
        MessageBox(kAxisRangeMessage, save, {.row = 20, .form = f.messageForm});
        refused = true;
        return false;
    };
    const auto allZero = [&](float maximum, float minimum) {
        // Only exact zeros at both extremes count, and only for forms that supply a message.
        if (f.allZeroMessage.empty() || maximum != 0 || minimum != 0) return false;
        MessageBox(f.allZeroMessage, save, {.row = f.allZeroRow, .form = f.messageForm});
        return true;
    };

    double plotLow = f.plotLow, plotHigh = f.plotHigh;
    float maximum = 0, minimum = 0;
    // The extremes of the plot range; false when a constant whole range was refused.
    const auto extremes = [&](bool whole) {
        if (whole) {
            ArrayMinMax(values, 0, f.lastPosition, maximum, minimum);
            if (!f.constantMessage.empty() && maximum == minimum) {
                MessageBox(f.constantMessage, save, {.row = 20, .form = f.messageForm});
                return false;
            }
            // The summary's extremes are stored before the floor rule raises the minimum, so they
            // show the data as it is while the axis is built from the floored value. With
            // extremesEachStart they are overwritten below with the values after the rule.
            ax.dataMaximum = maximum;
            ax.dataMinimum = minimum;
            if (f.floorRule) f.floorRule(maximum, minimum);
        } else {
            // A partial range leaves the summary's extremes as they were, unless extremesEachStart
            // is set.
            f.rangeMinMax(plotLow, plotHigh, maximum, minimum);
        }
        if (f.extremesEachStart) {
            ax.dataMaximum = maximum;
            ax.dataMinimum = minimum;
        }
        return true;
    };
    if (!f.extremesEachStart && !extremes(f.wholeRange)) return false;
    // Rows below the amplitude heading move down by its note line; rows
    // below the summary by the summary's note.
    const int note = f.yHeadingNote.empty() ? 0 : 1;
    // With summaryRow 4, no summary note, tableGap 3 and an amplitude note, the headings land on
    // rows 7 and 11, the tables on 8 and 13, and the scale selection on 16.
    const int xHeadingRow = f.summaryRow + 3 + (f.summaryNote.empty() ? 0 : 1);
    const int xRow = xHeadingRow + 1;
    const int yHeadingRow = xRow + f.tableGap;
    const int yRow = yHeadingRow + 1 + note;
    const int top = yRow + f.tableGap;

    for (;;) {
        if (f.extremesEachStart && !extremes(plotLow == f.wholeLow && plotHigh == f.wholeHigh)) return false;
        // The summary screen; Esc in the later steps comes back here.
        ShowPlotSummaryHeading(f.plotName);
        pc::Locate(f.summaryRow, 1);
        Coloured(f.dataHeading, 14);
        pc::PrintItem(f.dataExtent);
        if (!f.summaryNote.empty()) Put(f.summaryRow + 2, 1, f.summaryNote);
        Put(f.summaryRow + 1, f.maxColumn, f.maxText + pc::PrintForm(ax.dataMaximum) + " " + f.unitText + f.minText +
                                pc::PrintForm(ax.dataMinimum) + " " + f.unitText);

        // The axes must be worked out here, before the tables, because their ends are the values
        // the tables offer.
        if (!check(plotHigh, plotLow, ax.x, f.xRatioLimit)) return false;
        if (!check(maximum, minimum, ax.y, f.yRatioLimit)) return false;
        Ranges g;
        g.autoLow = static_cast<float>(ax.x.Bottom);
        g.autoHigh = static_cast<float>(ax.x.Top);
        g.autoTop = static_cast<float>(ax.y.Top);
        g.autoBottom = static_cast<float>(ax.y.Bottom);

        // The horizontal table.
        pc::Locate(xHeadingRow, 1);
        Coloured(f.xHeading, 14);
        bool xChanged = false, restart = false;
        for (;;) {
            pc::Locate(xRow, 1);
            // Filled anew on every pass, so after a refusal the table offers the automatic ends
            // again, not the refused entries.
            std::array<float, 2> v = {g.autoLow, g.autoHigh};
            const ParamTableResult edit = ParamTableEdit(f.xLabels, v, f.xTable);
            if (edit.escaped) {
                key = kEsc;
                return !refused;
            }
            if (!edit.changed) {
                g.userLow = g.autoLow;
                g.userHigh = g.autoHigh;
                // The automatic ends can lie outside the plot range they were made from, so the
                // amplitude range is taken again over them. plotLow and plotHigh stay as they are
                // and acceptRange is not called.
                f.rangeMinMax(g.autoLow, g.autoHigh, maximum, minimum);
                if (allZero(maximum, minimum)) {
                    restart = true;
                    break;
                }
                // A refusal here is reported; the caller notices it after the dialog.
                if (!check(maximum, minimum, ax.y, f.yRatioLimit) && f.refusalEndsDialog) return false;
                g.autoTop = static_cast<float>(ax.y.Top);
                g.autoBottom = static_cast<float>(ax.y.Bottom);
                break;
            }
            const float low = v[0], high = v[1];
            if (f.refuseRange(low, high)) {
                Complain(f.xRefusal, 1, key, f.clearRefusal);
                continue;
            }
            xChanged = true;
            // The amplitude range is taken over the ends as stored, which a form may change, while
            // the axis and the user scale below use the ends as typed.
            const std::pair<double, double> stored = f.acceptRange(low, high);
            plotLow = stored.first;
            plotHigh = stored.second;
            g.userLow = low;
            g.userHigh = high;
            f.rangeMinMax(plotLow, plotHigh, maximum, minimum);
            if (allZero(maximum, minimum)) {
                restart = true;
                break;
            }
            if (!check(high, low, ax.x, f.xRatioLimit)) return false;
            if (!check(maximum, minimum, ax.y, f.yRatioLimit)) return false;
            // From here the automatic ends are those of the typed range, so the A column of the
            // choice no longer shows the first suggestion.
            g.autoLow = static_cast<float>(ax.x.Bottom);
            g.autoHigh = static_cast<float>(ax.x.Top);
            g.autoTop = static_cast<float>(ax.y.Top);
            g.autoBottom = static_cast<float>(ax.y.Bottom);
            break;
        }
        if (restart) continue;

        // The amplitude table.
        pc::Locate(yHeadingRow, 1);
        Coloured(f.yHeading, 14);
        if (note) {
            pc::Locate(yHeadingRow + 1, 1);
            Coloured(f.yHeadingNote, 14);
        }
        // With both tables left unchanged the two scales would be the same, so the question is
        // skipped and A is taken. A change in either table brings the question up.
        bool showChoice = true;
        for (;;) {
            pc::Locate(yRow, 1);
            // The top comes first here, unlike the horizontal table, which starts with the low
            // end.
            std::array<float, 2> v = {g.autoTop, g.autoBottom};
            const ParamTableResult edit = ParamTableEdit(f.yLabels, v, f.yTable);
            if (edit.escaped) {
                restart = true;
                break;
            }
            if (!edit.changed) {
                g.userTop = g.autoTop;
                g.userBottom = g.autoBottom;
                if (!xChanged) {
                    key = "A";
                    showChoice = false;
                }
                break;
            }
            // Equal ends are refused as well: 10 and 10 would leave an axis without height.
            if (v[0] <= v[1]) {
                Complain(f.yRefusal, 10, key, f.clearRefusal);
                continue;
            }
            if (!check(v[0], v[1], ax.y, f.yRatioLimit)) return false;
            g.autoTop = static_cast<float>(ax.y.Top);
            g.autoBottom = static_cast<float>(ax.y.Bottom);
            g.userTop = v[0];
            g.userBottom = v[1];
            break;
        }
        if (restart) continue;

        if (showChoice) {
            pc::Locate(top, 1);
            Coloured(">> SCALE SELECTION FOR PLOTTING " + std::string(45, '.'), 14);
            pc::Locate(top + 1, 37);
            pc::PrintItem("[Automatic Scale (");
            Coloured("A", 12);
            pc::PrintItem(")]");
            pc::PrintTab(62);
            pc::PrintItem("[User Scale (");
            Coloured("U", 12);
            pc::PrintItem(")]");
            // Each row pairs the automatic value with the user's, in the order of the two columns
            // headed above.
            const std::array<std::pair<std::string, std::pair<float, float>>, 4> rows = {{
                {f.xLabels[0], {g.autoLow, g.userLow}},
                {f.xLabels[1], {g.autoHigh, g.userHigh}},
                {f.yLabels[0], {g.autoTop, g.userTop}},
                {f.yLabels[1], {g.autoBottom, g.userBottom}},
            }};
            for (std::size_t i = 0; i < rows.size(); ++i) {
                Put(top + 2 + static_cast<int>(i), 1, rows[i].first);
                pc::PrintTab(42);
                pc::PrintItem(pc::PrintForm(rows[i].second.first));
                pc::PrintTab(66);
                pc::PrintLine(pc::PrintForm(rows[i].second.second));
            }
            // The prompt two lines below: a dialog whose rows reach the
            // bottom of the screen scrolls it.
            pc::NewLine();
            pc::PrintTab(13);
            Coloured(" Choice for scale (A,U) ... ? ", 14, 4);
            Coloured(" _", 30, 4);
            if (f.hideCursor) pc::ShowCursor(false);
            ClearWindow(25, 1, 25, 80, 31);
            Put(25, f.escHintColumn, f.escHint);
            PaintAttribute(25, 1, 25, 80, 78);
            int k = 0;
            for (;;) {
                k = pc::WaitKey();
                if (k == pc::kKeyEsc) break;
                // toupper is defined only for character codes, so larger key codes must not reach
                // it; they are answered by the tone.
                if (k > 0 && k < 256) k = std::toupper(k);
                if (k == 'A' || k == 'U') break;
                RejectionTone();
            }
            // This continues the outer loop, back to the summary, since the key loop has already
            // ended.
            if (k == pc::kKeyEsc) continue;
            key = std::string(1, static_cast<char>(k));
        }

        if (key == "U") {
            ax.scaleMode = "U";
            if (f.userAxis) {
                // A form with its own axis rule replaces both axes whole; note the argument order,
                // low end first.
                ax.x = f.userAxis(g.userLow, g.userHigh);
                ax.y = f.userAxis(g.userBottom, g.userTop);
                return !refused;
            }
            ax.x.Top = g.userHigh;
            ax.x.Bottom = g.userLow;
            ax.y.Top = g.userTop;
            ax.y.Bottom = g.userBottom;
            for (AxisScale* a : {&ax.x, &ax.y}) {
                // Ends of 150 and 950 give a step of 80 and a top index of 950 / 80 = 11.875,
                // rounded to 12. The step must not be zero, which the refusal of equal amplitude
                // entries ensures for typed ends.
                a->Step = (a->Top - a->Bottom) / 10.0;
                a->TopIndex = pc::CLng(a->Top / a->Step);
            }
        } else {
            ax.scaleMode = "A";
            // The axes already hold the automatic scale in double precision. Otherwise the ends
            // are replaced by their float values, so 0.1 becomes about 0.1000000015, while step
            // and top index stay.
            if (!f.floatAutoEnds) return !refused;
            ax.x.Top = g.autoHigh;
            ax.x.Bottom = g.autoLow;
            ax.y.Top = g.autoTop;
            ax.y.Bottom = g.autoBottom;
        }
        return !refused;
    }
}

void SelectPlotScales(std::span<const float> values, const LoadedDesign& d, const ResponseSet& r, PlotOptions& o,
                      PlotScaleState& st, std::string& key, ScreenSaveBuffer& save) {
    // The spacing of the points: 501 points from 0 to 5000 Hz have LastIndex 500 and lie 10 Hz
    // apart.
    const float df = (r.HighFreq - r.LowFreq) / static_cast<float>(r.LastIndex);
    const std::string freqTail = " end of Frequency Scale (Hz) ...";
    const std::string ampTail = " of Amplitude Scale (" + o.UnitText + ") ...";
    ScaleDialogForm f;
    f.dataHeading = "* RESPONSE DATA:";
    f.dataExtent = pc::PrintForm(static_cast<float>(r.LastIndex + 1)) + " Points from" + EngineeringText(r.LowFreq) +
                   " Hz to" + EngineeringText(r.HighFreq) + " Hz";
    f.unitText = o.UnitText;
    f.xHeading = ">> FREQUENCY AXIS SPECIFICATION";
    f.yHeading = ">> AMPLITUDE AXIS SPECIFICATION";
    f.yHeadingNote = "(Suggested values are based on specified frequency axis range)";
    f.xLabels = {" Low" + freqTail, "High" + freqTail};
    f.yLabels = {"     Top" + ampTail, "  Bottom" + ampTail};
    f.xTable = f.yTable = {.labelColumn = 10, .engineering = true};
    f.plotLow = o.PlotLow;
    f.plotHigh = o.PlotHigh;
    // Only an exact match with the computed range renews the extremes kept in st; for a narrower
    // plot the summary shows the ones stored earlier.
    f.wholeRange = o.PlotLow == r.LowFreq && o.PlotHigh == r.HighFreq;
    f.lastPosition = r.LastIndex;
    f.floorRule = [&d](float maximum, float& minimum) { ApplyDbFloor(maximum, minimum, d.Amin); };
    f.rangeMinMax = [&](double low, double high, float& maximum, float& minimum) {
        AmplitudeRange(values, static_cast<float>(low), static_cast<float>(high), r.LowFreq, df, r.LastIndex, d.Amin,
                       maximum, minimum);
    };
    f.refuseRange = [&](float low, float high) {
        // With points 10 Hz apart from 0 and Fs = 10000, the entry 100 to 115 is refused because
        // it spans less than 20 Hz, and a low end of 5000 because it reaches Fs / 2. The high end
        // has no such upper limit.
        return high < low || high < 0 || low < 0 || high - low < 2 * df || low >= d.Fs / 2 || high < r.LowFreq + df;
    };
    f.xRefusal = "Frequencies are inconsistent, or no points in range. [strike a key when ready]";
    f.acceptRange = [&o](float low, float high) {
        // The ends go into the options at once, so they stay there even if the user then leaves
        // with Esc.
        o.PlotLow = low;
        o.PlotHigh = high;
        return std::pair<double, double>(low, high);
    };
    // These are references, so the dialog changes st and o.ScaleMode directly, and an axis already
    // worked out stays changed when the dialog is left early.
    const ScaleDialogAxes axes{.x = st.FrequencyAxis,
                               .y = st.AmplitudeAxis,
                               .dataMaximum = st.ResponseMaximum,
                               .dataMinimum = st.ResponseMinimum,
                               .scaleMode = o.ScaleMode};
    // AxisError is only set here, not cleared. It can come together with Esc in key, when a range
    // was refused earlier in the same dialog.
    if (!SelectPlotScales(values, f, axes, key, save)) o.AxisError = kTrue;
}

}  // namespace velkor
