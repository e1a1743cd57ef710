// Items 1 to 3: automatic plotting, quantizing the coefficients, computing a
// response for the plot item.
#include <array>

#include "freq_response/dmr_difference.h"
#include "freq_response/fir_response.h"
#include "freq_response/iir_response.h"
#include "freq_response/quantize_value.h"
#include "freq_response/weskarin/compute_rules.h"
#include "freq_response/weskarin/menu.h"
#include "freq_response/weskarin/response_plot.h"
#include "freq_response/weskarin/screen_parts.h"
#include "freq_response/weskarin/section_dialog.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/param_table.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "plot/plot_scales.h"

namespace velkor::weskarin {
namespace {

// The first string is the box title, so the answers count from the second: 2 is the DMR curve and
// 3 the difference, as AskDmrChoice tests them.
const std::vector<std::string> kDmrChoices = {
    "CHOICES FOR ARBITRARY MAGNITUDE RESPONSE", "Plot filter response only",
    "Plot filter response and DMR curve", "Plot difference between filter response and DMR"};
const std::vector<std::string> kZohBox = {"PLOT ZOH COMPENSATION CURVE ?", "NO", "YES"};

// Marks a failed IIR computation: nothing to plot, list or save.
void ForgetResponse(ResponseSet& r) {
    r.LastIndex = 0;
    r.Available = kFalse;
}

// An IIR grid over the current range of sections; the unstable-pole message
// is shown here. False on any failure (the response is then forgotten).
bool ComputeIirGrid(WeskarinState& s, float low, float high, int16_t lastIndex) {
    const FreqStatus st = IirResponseGrid(s.design, s.response, low, high, lastIndex);
    if (st.ok) return true;
    if (st.code == FreqCode::UnstablePole) ShowMessage(s, kUnstablePoleMessage, 13);
    // IirResponseGrid leaves the record alone when it refuses a call, and UserGridComputation has
    // by then stored its new LastIndex. Clearing it here keeps that count from describing points
    // that were not computed.
    ForgetResponse(s.response);
    return false;
}

// The FIR response by one FFT of s.response.FftSize points, with the
// desired-magnitude difference when the file has desired points.
bool ComputeFirFft(WeskarinState& s) {
    // The transform size is not a parameter: both callers store it in FftSize before they come
    // here.
    if (!FirResponseByFft(s.design, s.response).ok) {
        ForgetResponse(s.response);
        return false;
    }
    if (s.design.DmrPresent) ComputeDmrCurve(s.design, s.response);
    return true;
}

// The desired-magnitude box: which of the curves the plot shows. False after Esc.
bool AskDmrChoice(WeskarinState& s, int row) {
    const int c = Choose(s, kDmrChoices, row, 16, 1);
    if (c == 0) return false;
    // This memory is shared with the RESPONSE COMPUTATION box, whose items 1 and 3 are blank.
    // ComputationItem therefore adjusts the value before that box opens.
    s.remembered.computation = c;
    // Both flags are written for every answer, so choosing the filter response only also switches
    // off a curve or difference left on by an earlier plot.
    s.plot.ShowDmrCurve = c == 2 ? kTrue : kFalse;
    s.plot.ShowDifference = c == 3 ? kTrue : kFalse;
    return true;
}

// Checks an axis range; a refusal is reported and sets AxisError.
bool AxisAccepted(WeskarinState& s, double maximum, double minimum, AxisScale& axis, float ratio) {
    if (CheckAxisRange(maximum, minimum, axis, ratio)) return true;
    ShowMessage(s, kAxisRangeMessage, 20);
    s.plot.AxisError = kTrue;
    return false;
}

}  // namespace

// Picks between reuse and a fresh floating-point computation, asks the FIR questions, then scales
// both axes and draws. The questions come up even when the response is reused, because they select
// curves and not data.
void AutomaticPlot(WeskarinState& s) {
    LoadedDesign& d = s.design;
    ResponseSet& r = s.response;
    PlotOptions& o = s.plot;
    ClearWindow(25, 1, 25, 80, 78);
    pc::Locate(25, 1);
    PutColoured(" ...computing...", 30, 4);
    PutColoured(" Strike P key for hard copy of plot, any other key to clear.", 14, 4);
    pc::Color(15, 1);

    const bool reuse = AutoPlotReusable(d, r);
    if (!reuse) {
        // Working coefficients and Wordlength change together: the plot is of the unrounded
        // design, and 24 is the value that stands for it.
        d.WorkSections = d.DesignSections;
        d.WorkTaps = d.DesignTaps;
        r.Wordlength = 24;
    }
    float maximum = 0, minimum = 0;
    if (d.Kind == "FIR") {
        if (d.DmrPresent && !AskDmrChoice(s, 10)) return;
        if (s.zohCompensated == kTrue) {
            // Esc is disabled in this box, so unlike the box above there is no answer 0 to handle.
            const int c = Choose(s, kZohBox, 10, 24, 1, {.allowEsc = false});
            s.remembered.computation = c;
            o.ShowZohCurve = c == 2 ? kTrue : kFalse;
        }
        if (!reuse) {
            // A filter of 1500 taps gets 2048 points; up to 1024 taps the size is 1024.
            r.FftSize = AutoFftSize(d.Length);
            if (!ComputeFirFft(s)) return;
        }
        // The axis limits must come from the same curve that PlotResponse receives at the end, so
        // both places choose by ShowDifference.
        const std::vector<float>& curve = o.ShowDifference ? r.DiffDb : r.Db;
        ArrayMinMax(curve, 0, r.LastIndex - 1, maximum, minimum);
    } else {
        if (!reuse) {
            // An earlier partial computation may have left a narrower range, so the whole cascade
            // is selected again. The 500 intervals over 0..Fs/2 are what AutoPlotReusable looks
            // for in an IIR response.
            r.FirstSection = 1;
            r.LastSection = d.SectionCount;
            if (!ComputeIirGrid(s, 0.0f, d.Fs / 2.0f, 500)) return;
        }
        ArrayMinMax(r.Db, 0, r.LastIndex, maximum, minimum);
        o.PlotPhase = kFalse;
        o.PlotDelay = kTrue;
    }
    // Deep notches would otherwise squeeze the passband into the top of the plot. With Amin = 40 a
    // minimum of -600 dB becomes -50.
    minimum = AutoPlotFloor(minimum, d.Amin);
    // Set before the axis checks, so a refused axis range stops the plot but keeps the computed
    // response available.
    r.Available = kTrue;

    if (!AxisAccepted(s, r.HighFreq, r.LowFreq, s.scales.FrequencyAxis, kFrequencyRatioLimit))
        return;
    if (!AxisAccepted(s, maximum, minimum, s.scales.AmplitudeAxis, kAmplitudeRatioLimit)) return;
    // The plot options change only after both axes are accepted.
    o.ScaleMode = "A";
    o.MagnitudeScale = "D";
    o.DrawBands = d.DmrPresent ? kFalse : kTrue;
    o.DrawGrid = kTrue;
    PlotResponse(s, o.ShowDifference ? r.DiffDb : r.Db);
}

namespace {

// Only Retry makes QuantizeItem ask again. A number outside 2..24 does not get this far, since
// AskWordlength repeats its own loop for it.
enum class WordlengthAnswer { Left, Quantized, Retry };

WordlengthAnswer AskWordlength(WeskarinState& s) {
    for (;;) {
        ClearWindow(9, 8, 14, 73, 110);
        pc::Color(14, 6);
        PutAt(10, 15, "Specify wordlength in bits (not including sign bit)");
        PutAt(11, 16, "[2 to 23 bits+sign.....use 24 for floating-point]");
        PutAt(13, 20, "[Esc to Exit].........Wordlength ? ");
        int maxLen = 2;
        std::string text;
        int key = 0;
        EditField(maxLen, text, -1, key);
        pc::Color(15, 1);
        if (key == 27) return WordlengthAnswer::Left;
        const int b = pc::CInt(pc::Val(text));
        // Checked before the narrowing to int16_t and before any coefficient is touched.
        if (b < 2 || b > 24) {
            RejectionTone();
            continue;
        }
        const FreqStatus st =
            QuantizeWorkingCoefficients(s.design, s.response, static_cast<int16_t>(b));
        // A zero gain leaves design and response as they were, so the user can simply try a longer
        // wordlength.
        if (st.code == FreqCode::ZeroGain) {
            RejectionTone();
            ShowMessage(s, kZeroGainMessage, 16);
            return WordlengthAnswer::Retry;
        }
        return WordlengthAnswer::Quantized;
    }
}

}  // namespace

void QuantizeItem(WeskarinState& s) {
    // The body is empty because the question itself does the work in the condition.
    while (AskWordlength(s) == WordlengthAnswer::Retry) {
    }
}

namespace {

// After the title, items 1 and 3 are blank spacers; 2 is the FFT and 4 the typed grid.
const std::vector<std::string> kComputationBox = {
    "RESPONSE COMPUTATION", "   ", "Full frequency range using FFT..up to 4096 frequency values",
    "   ", "User-specified frequency range & number of values"};
const std::vector<std::string> kPartialBox = {"COMPUTE PARTIAL RESPONSE ?", "NO", "YES"};

// The FFT computation of item 3: the size box until a size fits the filter.
void FftComputation(WeskarinState& s) {
    LoadedDesign& d = s.design;
    ResponseSet& r = s.response;
    const int n = d.Length;
    const std::string nText = IntPrintForm(n);
    PutAt(6, 4,
          " FFT of length" + nText + "FIR filter impulse response" + "  (FFT size must be " +
              std::string(1, '\xF2') + nText + ")");
    const std::vector<int> sizes = FftSizesFor(n);
    // Element 0 is the title, so box answer c belongs to sizes[c - 1]. Both lists must keep the
    // same order.
    std::vector<std::string> box = {"SELECT FFT SIZE"};
    for (int size : sizes) box.push_back(pc::NumberText(static_cast<float>(size)));
    for (;;) {
        // For 100 taps the box opens on 128, which is item 5. The remembered answer matters only
        // when FftDefaultItem finds no size from the length.
        const int c = Choose(s, box, 8, 30, FftDefaultItem(sizes, n, s.remembered.fftSize));
        if (c == 0) return;
        s.remembered.fftSize = c;
        // The largest size offered is 16384, which fits int16_t.
        r.FftSize = static_cast<int16_t>(sizes[static_cast<std::size_t>(c - 1)]);
        // A size shorter than the impulse response brings the box back; nothing has been computed
        // at this point.
        if (n <= r.FftSize) break;
    }
    ShowComputing();
    if (ComputeFirFft(s)) r.Available = kTrue;
}

void UserGridComputation(WeskarinState& s) {
    LoadedDesign& d = s.design;
    ResponseSet& r = s.response;
    const std::array<std::string, 3> labels = {"               Lowest frequency for plot (Hz)",
                                               "              Highest frequency for plot (Hz)",
                                               "Number of frequency values in plot (1000 max)"};
    std::array<float, 3> v{};
    for (;;) {
        // The defaults are restored on every pass, so refused entries are discarded and not
        // offered for correction.
        v = {0.0f, d.Fs / 2.0f, 500.0f};
        pc::Locate(7, 1);
        std::string esc, changed;
        ParamTableEdit(3, labels, v, 5, -1, esc, changed);
        if (esc == "\x1b") return;
        if (UserGridAccepted(v[0], v[1], v[2], d.Fs / 2.0f)) break;
        ShowMessage(s, "Invalid parameter values", 10);
    }
    // The response record is first touched here, after the grid is accepted; Esc in the table
    // leaves the previous response intact.
    r.LowFreq = v[0];
    r.HighFreq = v[1];
    r.LastIndex = pc::CInt(v[2]);
    // Cleared before the remaining dialogs and the computation, because the new grid no longer
    // matches the old curves. It turns true again only on success.
    r.Available = kFalse;
    if (d.Kind == "IIR") {
        const int c = Choose(s, kPartialBox, 12, 24, s.remembered.partial,
                             {.allowEsc = false, .close = ChoiceBoxClose::Leave});
        s.remembered.partial = c;
        if (c == 2) {
            SectionRange range;
            // Leaving the section dialog keeps the former section range, and the response stays
            // unavailable.
            if (!RunSectionDialog(s, SectionDialogForm::Compute, range)) return;
            r.FirstSection = range.first;
            r.LastSection = range.last;
        } else {
            // The full range is written out, since an earlier partial computation may have changed
            // it.
            r.FirstSection = 1;
            r.LastSection = d.SectionCount;
        }
        ShowComputing();
        if (ComputeIirGrid(s, r.LowFreq, r.HighFreq, r.LastIndex)) r.Available = kTrue;
        return;
    }
    ShowComputing();
    if (!FirResponseGrid(d, r, r.LowFreq, r.HighFreq, r.LastIndex).ok) {
        ForgetResponse(r);
        return;
    }
    if (d.DmrPresent) ComputeDmrCurve(d, r);
    r.Available = kTrue;
}

}  // namespace

void ComputeResponse(WeskarinState& s) {
    pc::Color(14, 1);
    pc::Cls();
    PutAt(2, 25, "FREQUENCY RESPONSE COMPUTATION");
    const int16_t w = s.response.Wordlength;
    PutAt(4, 20,
          std::string("Coefficient wordlength: ") +
              (w == 24 ? "floating point" : IntPrintForm(w) + " bits plus sign"));
    pc::Color(15, 1);
    // The FFT choice exists for FIR designs only; an IIR design goes straight to the typed grid.
    if (s.design.Kind == "FIR") {
        const int c = Choose(s, kComputationBox, 10, 9, ComputationItem(s.remembered.computation),
                             {.skipBlanks = true});
        if (c == 0) return;
        s.remembered.computation = c;
        // Blank items are skipped, which leaves 4 as the other answer, and that falls through to
        // the typed grid.
        if (c == 2) {
            FftComputation(s);
            return;
        }
    }
    UserGridComputation(s);
}

}  // namespace velkor::weskarin
