// The axis dialogue of the spectrum plot: the shared scale dialog in the
// spectrum's form (its texts, the flowing rows of its summary, its range
// rule and refusals, and the user scale of its own tick data).
#include <string>

#include "lib/number_text.h"
#include "platform/number_format.h"
#include "plot/plot_scales.h"
#include "plot/select_plot_scales.h"
#include "spectrum/morbelk/plot.h"
#include "spectrum/morbelk/plot_rules.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"
#include "suite/codes.h"

namespace velkor::morbelk {
namespace {

// The summary's line for a normalized plot; "" when unnormalized.
std::string NormalizationNote(const MorbelkState& s) {
    const SpectrumState& st = s.spectrum;
    const PlotState& p = s.plot;
    if (p.normalization != 2 && p.normalization != 3) return "";
    // The casts keep the division from being done in integers, where an index below FftSize would
    // give 0. Component 64 of 1024 at 8000 Hz gives 0.0625 * 8000 = 500 Hz.
    const float fr =
        static_cast<float>(p.ReferenceIndex) / static_cast<float>(st.FftSize) * st.DataSamplingFrequency;
    // EngFormat supplies the picture for a number and UsingText fills the pictures in, so the
    // values in braces must stand in the same order as in the text.
    if (p.MagnitudeScaleKind == "L")
        return pc::UsingText("  [Magnitude values normalized to value of " + EngFormat(p.ReferenceMagnitude) +
                                 " at " + EngFormat(fr) + " Hz]",
                             {p.ReferenceMagnitude, fr});
    return pc::UsingText("    [Magnitude normalized to value of " + EngFormat(p.ReferenceDb) + " dB at " +
                             EngFormat(fr) + " Hz]",
                         {p.ReferenceDb, fr});
}

}  // namespace

// Describes the spectrum's variant of the shared dialog in a form, runs it, and copies the axes
// into the plot state once they are accepted. The array p must hold components 0 to FftHalf, since
// the range search indexes it by component number.
bool PlotDialog(MorbelkState& s, std::span<const float> p) {
    SpectrumState& st = s.spectrum;
    PlotState& ps = s.plot;
    const int last = st.FftHalf;
    const float fs = st.DataSamplingFrequency;
    const float half = fs / 2;
    // The bin width: with fs 8000 and last 512 it is 4000 / 512 = 7.8125 Hz. There are last + 1
    // points, because both ends of the range count.
    const float df = (half - 0) / static_cast<float>(last);
    const std::string freqTail = " end of Frequency Scale (Hz) ...";
    const std::string magTail = " of Magnitude Scale (" + ps.MagnitudeUnit + ") ...";

    ScaleDialogForm f;
    f.plotName = "spectrum";
    f.summaryRow = 5;
    f.dataHeading = "* SPECTRUM DATA:";
    f.dataExtent = IntPrint(last + 1) + " Points from" +
                   pc::UsingText(EngFormat(0.0f) + " Hz to " + EngFormat(half) + " Hz", {0.0f, half});
    f.unitText = ps.MagnitudeUnit;
    f.summaryNote = NormalizationNote(s);
    f.xHeading = ">> FREQUENCY AXIS SPECIFICATION:";
    f.yHeading = ">> MAGNITUDE AXIS SPECIFICATION:";
    f.xLabels = {" Low" + freqTail, "High" + freqTail};
    f.yLabels = {"     Top" + magTail, "  Bottom" + magTail};
    f.xTable = f.yTable = {.labelColumn = 5, .engineering = true};
    f.tableGap = 4;
    f.xRatioLimit = f.yRatioLimit = 0;
    f.rangeOptions = kSpectrumAxisRange;
    f.messageForm = MessageBoxForm::ShiftedLeft;
    f.refusalEndsDialog = true;
    f.extremesEachStart = true;
    f.plotLow = ps.PlotRangeLow;
    f.plotHigh = ps.PlotRangeHigh;
    f.wholeLow = 0;
    f.wholeHigh = half;
    f.lastPosition = last;
    f.constantMessage = " Spectrum is constant...use PRINT/DISPLAY option ";
    // Turns a frequency range into component numbers and searches only those, so the magnitude
    // axis fits the part of the spectrum in view.
    f.rangeMinMax = [p, df, last](double low, double high, float& maximum, float& minimum) {
        const ComponentRange k = ComponentsOf(static_cast<float>(low), static_cast<float>(high), df, last);
        ArrayMinMax(p, k.first, k.last, maximum, minimum);
    };
    f.refuseRange = [df, fs](float low, float high) { return !FrequencyEntriesAccepted(low, high, df, fs); };
    f.xRefusal = "Frequencies are inconsistent, or no points in range. [strike a key when ready]";
    // Writes through to the plot state at once, not at the end of the dialog. The next pass of the
    // plot loop therefore opens on this range, even if the user then leaves with Esc.
    f.acceptRange = [&ps](float low, float high) {
        ps.PlotRangeLow = low;
        ps.PlotRangeHigh = high;
        return std::pair<double, double>(low, high);
    };
    f.yRefusal = "Magnitude values are inconsistent  [strike a key when ready]";
    f.clearRefusal = true;
    f.escHint = "[Type Esc to Exit]";
    f.escHintColumn = 31;
    f.hideCursor = false;
    f.floatAutoEnds = false;
    f.userAxis = UserAxis;

    // The dialog works on these locals, so Esc or a refusal leaves the axes and scale mode of the
    // previous plot untouched.
    AxisScale freq, mag;
    float maximum = 0, minimum = 0;
    std::string scaleMode = ps.ScaleMode;
    std::string key;
    const ScaleDialogAxes axes{
        .x = freq, .y = mag, .dataMaximum = maximum, .dataMinimum = minimum, .scaleMode = scaleMode};
    // A refused range sets the error flag as well as returning false; PlotItem clears the flag
    // again.
    if (!SelectPlotScales(p, f, axes, key, s.save)) {
        st.AxisRangeError = kTrue;
        return false;
    }
    // Esc arrives as a one-character key text and leaves the flag alone, which keeps it distinct
    // from a refusal.
    if (key == std::string(1, '\x1b')) return false;
    ps.ScaleMode = scaleMode;
    ps.freq = freq;
    ps.mag = mag;
    return true;
}

}  // namespace velkor::morbelk
