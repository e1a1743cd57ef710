// Item 2: the FFT size, the optional scaling and quantization of the
// samples, the window, then the transform, the mode's scaling and the
// magnitude and phase. Until the transform runs nothing of the state
// changes, so Esc at any prompt before it keeps the earlier spectrum.
#include <string>
#include <vector>

#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/print_centered.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"
#include "spectrum/spectrum_compute.h"
#include "spectrum/transform_prep.h"
#include "spectrum/windows.h"
#include "suite/codes.h"

namespace velkor::morbelk {
namespace {

// The FFT size; false after Esc.
bool ChooseSize(MorbelkState& s, TransformPlan& plan) {
    SpectrumState& st = s.spectrum;
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    // Byte F2 is the greater-or-equal sign in code page 437.
    PutAt(1, 7, " FFT of" + Num(st.SelectedCount) + " Real-Valued Time Samples" + "  (FFT size must be " +
                    '\xf2' + Num(st.SelectedCount) + ")");
    const std::vector<std::string> sizes = FftSizeList();
    for (;;) {
        // Counts of 1 and 2 keep the size chosen last; any size takes them.
        const int item = st.SelectedCount <= 2 ? st.SizeItem : DefaultFftSizeItem(st.SelectedCount);
        const int c = Choose(s, sizes, 3, 30, item);
        if (c == 0) return false;
        // PlanFftSize checks the chosen size against the sample count and fills the plan. A size
        // it refuses brings the list up again.
        if (PlanFftSize(c, st.SelectedCount, plan).ok) break;
    }
    PrintCentered("FFT size =" + pc::NumberText(static_cast<float>(plan.fftSize)), 3);
    return true;
}

// The scale factor and wordlength; false when the computation is abandoned.
bool ChooseQuantization(MorbelkState& s, TransformPlan& plan) {
    // The state is held as const here: answers go into the plan, so leaving at any prompt has
    // nothing to undo.
    const SpectrumState& st = s.spectrum;
    plan.quantizeChoice = static_cast<int16_t>(
        AskYesNo(s, "SCALE & QUANTIZE TIME SAMPLE VALUES ?", 5, 17, 1, {.allowEsc = false}));
    // Answer 2 is yes. Otherwise the scale factor and wordlength in the plan keep their initial
    // values.
    if (plan.quantizeChoice != 2) return true;
    pc::Color(14, 1);
    PrintCentered(" Scaling & Quantizing of Time Samples", 5);
    // The largest magnitude among the selected samples is shown to the user and later decides
    // whether a scale factor fits.
    const float m = SampleMaxMagnitude(st.SampleValues, st.SelectedCount);
    pc::NewLine();
    pc::NewLine();
    pc::PrintTab(5);
    pc::PrintItem("Maximum time sample value magnitude =");
    pc::Color(15, 1);
    pc::PrintLine(Num(m));
    pc::NewLine();
    pc::Color(14, 1);
    const int row = pc::CsrLin();
    std::string entry;
    for (;;) {
        PutAt(row, 5, "Enter a scale factor (<= 1 and a power of .5) ");
        const EditFieldResult r = EditField(entry, 13);
        pc::NewLine();
        if (r.key == pc::kKeyEsc) return false;
        // Keeps the typed text, so a refused factor is offered again for correction instead of an
        // empty field.
        entry = r.text;
        plan.scaleFactor = ScaleFactorFromEntry(pc::ValSingle(entry));
        // The test uses the converted factor, not the typed number, because the converted one is
        // what the plan carries on.
        if (ScaleFactorFits(plan.scaleFactor, m)) break;
        RejectionTone();
    }
    pc::Color(14, 1);
    PutAt(12, 5, "Wordlength in bits (2 to 23, not including sign) ? ");
    const EditFieldResult w = EditField("15", 2, {.verticalKeysEnd = true});
    pc::Color(15, 1);
    if (w.key == pc::kKeyEsc) return false;
    // Unlike the scale factor, a refused wordlength is not asked for again: the message appears
    // and the whole computation is abandoned.
    if (!SampleWordlengthFromEntry(pc::Val(w.text), plan.sampleWordlength).ok) {
        RejectionTone();
        ShowMessage(s, "..error..", 13);
        return false;
    }
    return true;
}

// The window of the block (item 0: none).
void ChooseWindow(MorbelkState& s, TransformPlan& plan) {
    const SpectrumState& st = s.spectrum;
    // Set before the question, so that both a no and Esc in the window list end with no windowing.
    plan.windowItem = 0;
    if (AskYesNo(s, " WINDOW TIME SAMPLES ? ", 5, 27, 1) != 2) return;
    pc::Color(15, 1);
    pc::Cls();
    pc::PrintTab(26);
    pc::PrintLine("WINDOWING OF" + Num(st.SelectedCount) + "DATA SAMPLES");
    pc::NewLine();
    pc::PrintLine(">> Select one of the following window characteristics");
    const std::vector<std::string>& table = WindowTable();
    // The window stored in the state is preselected. Esc gives 0, which here means no window and
    // does not abandon the computation.
    const int item = Choose(s, std::vector<std::string>(table.begin(), table.end()), 5, 10, st.WindowItem,
                            {.allowEsc = true, .close = ChoiceBoxClose::Leave});
    if (item == 0) {
        PutAt(13, 1, "(...no windowing...)");
        return;
    }
    PutAt(14, 1, "...windowing...");
    PaintAttribute(14, 1, 14, 15, 223);
    plan.windowItem = static_cast<int16_t>(item);
}

// "...Sampling frequency (Hz) ? " and its field from the cursor; a negative
// frequency is refused with the tone and asked again. 0 gives 1 Hz.
float AskSamplingFrequency(const std::string& initial) {
    // The row is remembered because each new attempt has to redraw the prompt in the same place
    // after the cursor has moved.
    const int row = pc::CsrLin();
    for (;;) {
        PutAt(row, 1, "...Sampling frequency (Hz) ? ");
        // A refused entry is replaced by the initial value; the typed text is not kept.
        const EditFieldResult r = EditField(initial, 14);
        const float fs = SamplingFrequencyFromEntry(pc::ValSingle(r.text));
        if (fs > 0) {
            pc::NewLine();
            pc::NewLine();
            return fs;
        }
        RejectionTone();
    }
}

// Data of these two source kinds bring their sampling frequency along, so the series branch does
// not ask for it.
bool ResponseData(const SpectrumState& st) { return st.SourceKind == "IIR" || st.SourceKind == "FIR"; }

// The mode's scaling, asking for the sampling frequency where the data do not carry it.
SpectrumScaling ChooseScaling(MorbelkState& s) {
    SpectrumState& st = s.spectrum;
    SpectrumScaling scaling;
    if (s.actionCode == "FSE") {
        scaling.mode = SpectrumMode::kSeries;
        pc::PrintLine("** Computing Fourier series coefficients...");
        if (!ResponseData(st)) {
            // Gives the field a usable default of 1 Hz. The answer is stored in the state and so
            // becomes the default of the next series computation.
            if (st.DataSamplingFrequency == 0) st.DataSamplingFrequency = 1;
            pc::NewLine();
            st.DataSamplingFrequency = AskSamplingFrequency(pc::PrintForm(st.DataSamplingFrequency));
        }
        scaling.samplingFrequency = st.DataSamplingFrequency;
        return scaling;
    }
    scaling.mode = SpectrumMode::kTransform;
    // For other response kinds neither question is asked, and scaleByPeriod keeps its initial
    // value.
    if (st.ResponseKind == "T" || st.ResponseKind == "ELSE") {
        const int yes = AskYesNo(s, "SCALE SPECTRUM BY T = 1/FSAMP ?", 15, 22, 2, {.allowEsc = false});
        pc::Locate(15, 1);
        // For "ELSE" the frequency is asked for whichever way the scaling question was answered; a
        // yes just adds the explanation. For "T" the frequency already in the state is used.
        if (st.ResponseKind == "ELSE") {
            st.DataSamplingFrequency = 1;
            pc::NewLine();
            if (yes == 2) {
                pc::PrintLine("> Proper scaling of DFT values to provide an approximation to a Fourier");
                pc::PrintLine("  Transform requires a value for the sampling frequency in Hz.");
                pc::NewLine();
            }
            st.DataSamplingFrequency = AskSamplingFrequency("1");
        }
        if (yes == 2) {
            pc::PrintLine("** Scaling for Fourier transform...");
            scaling.scaleByPeriod = true;
        }
    }
    scaling.samplingFrequency = st.DataSamplingFrequency;
    return scaling;
}

}  // namespace

// The order matters: the size must be known before the work array is filled, scaling and
// quantizing happen during the fill, and the window is applied to the quantized values.
// RequireData comes first because the prompts after it use the selected sample count.
void ComputeItem(MorbelkState& s) {
    if (!RequireData(s)) return;
    SpectrumState& st = s.spectrum;
    TransformPlan plan;
    if (!ChooseSize(s, plan)) return;
    if (!ChooseQuantization(s, plan)) return;
    std::vector<float> work;
    // Ends the item without a message; the state has not been changed at this point.
    if (!FillWorkArray(st.SampleValues, st.SelectedCount, plan, work).ok) return;
    ChooseWindow(s, plan);
    // The window acts on the work array over the selected samples alone, not over the whole FFT
    // size.
    if (plan.windowItem != 0) ApplyWindow(work, st.SelectedCount, plan.windowItem);

    PutAt(14, 1, "...computing...");
    PaintAttribute(14, 1, 14, 15, 223);
    // Brings the notice to the screen before the transform starts, as nothing is drawn while it
    // runs.
    pc::PresentScreen();
    const float t0 = pc::Timer();
    if (Status t = TransformWork(st, plan, work); !t.ok) {
        ShowMessage(s, " ..." + t.message + "...no spectrum.. ", 23);
        return;
    }
    // Taken before ChooseScaling, so the elapsed time covers the transform and not the user's time
    // at the prompts.
    const float t1 = pc::Timer();
    pc::Locate(14, 1);
    pc::PrintLine(Num(plan.fftSize) + "real-point FFT...Elapsed time =" + Num(t1 - t0) + " seconds");

    const SpectrumScaling scaling = ChooseScaling(s);
    pc::PrintLine("** Computing magnitude & phase...");
    bool zero = false;
    // The transform values stay in the work array until here; the scaling answers decide how they
    // become magnitude and phase. Its zero flag selects the closing note.
    if (Status m = ScaleAndMagnitude(st, work, scaling, zero); !m.ok) {
        ShowMessage(s, " ..." + m.message + "...no spectrum.. ", 23);
        return;
    }
    // A magnitude of zero has no finite value in decibels, which is why the note names a fixed
    // substitute. Without such values the same message call is made with blank text.
    ShowMessage(s, zero ? " NOTE: zero-valued magnitudes are arbitrarily set to -500 dB " : "  ", 23);
}

}  // namespace velkor::morbelk
