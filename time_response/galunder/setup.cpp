/*
 * Leads the user through the questions that precede a response run and prepares the coefficients
 * for it. The steps work on one copy of the state and depend on their order: the input signal, the
 * split of A, the working coefficients, and for fixed point the placement, the range check with
 * scaling and the conversion to the integer grid. The display choice comes last. A step returns
 * false on Esc or refusal, which drops the copy; success moves it into the shared state. The
 * excitation scale lies outside the copy and is put back separately.
 */
#include "time_response/galunder/setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "time_response/compfxfp/coefficients.h"
#include "time_response/galunder/coefficient_range.h"
#include "time_response/galunder/describe.h"
#include "time_response/galunder/handover_io.h"
#include "time_response/galunder/response_plot.h"

namespace velkor::galunder {

namespace {

// Element 0 is the slot for the box title. A user of this array copies it and puts its own
// question there.
const std::array<std::string, 3> kYesNo = {"", "YES", "NO"};

std::string NoLeadingBlank(std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    return t;
}

// Foreground 26 is colour 10 plus 16, which makes text blink in text mode. No line end is printed,
// so ClearCursorRow can wipe the message from the same row when the work is done.
void Blinking(std::string_view text) {
    pc::Color(26, 1);
    pc::PrintItem(text);
}

// Clears the cursor's row to attribute 31 and puts the cursor at its column 1.
void ClearCursorRow() {
    const int row = pc::CsrLin();
    ClearWindow(row, 1, row, 80, 31);
    pc::Locate(row, 1);
}

void Labelled(std::string_view label, std::string_view value) {
    pc::Color(14, 1);
    pc::PrintItem(label);
    pc::Color(15, 1);
    pc::PrintLine(value);
    pc::NewLine();
}

// True when the first count excitation samples times factor are all finite:
// a factor that would turn samples into no number is refused.
bool ScalesToFiniteSamples(const TimeResponseState& w, int count, float factor) {
    // With a count of 0 only the factor itself is tested. A sample of 1E10 with a factor of 1E30
    // would give 1E40, beyond the float range of about 3.4E38, and is refused.
    if (!std::isfinite(factor)) return false;
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(w.SampleBuffer[static_cast<std::size_t>(i)] * factor)) return false;
    return true;
}

// The samples of the excitation file scaled as the user asks; false on Esc.
bool ReadExcitation(GalunderState& s, TimeResponseState& w) {
    PrintCentered("NEW TIME RESPONSE COMPUTATION", 1);
    pc::Color(15, 1);
    PrintCentered("Excitation data samples from", 3);
    pc::Locate(4, 1);
    pc::PrintLine(FileTitleText(s.block.ExcitationFileName));
    pc::NewLine();
    // Zeroed first so that positions the file does not fill are read as zero input and not as
    // samples of an earlier run.
    w.SampleBuffer.fill(0);
    std::string text;
    ExcitationFile e;
    Status read = LoadDataFile(s.block.ExcitationFileName, text);
    // Parsing runs only when the load worked, so one status holds whichever failure came first and
    // its message is the one printed.
    if (read.ok) read = ReadExcitationFile(text, e);
    if (!read.ok) {
        // Say why before the common message (a damaged file, not just a missing block).
        pc::Locate(9, 1);
        pc::Color(15, 1);
        pc::PrintItem(read.message);
        MessageBox(" Excitation data sequence not found ... returning to VELKOR command level ", s.save,
                   {.row = 11, .form = MessageBoxForm::Magenta});
        ChainToShell(s);
    }
    pc::Color(14, 1);
    pc::PrintItem("Label in excitation file:");
    pc::Color(12, 1);
    pc::PrintLine(e.label.size() >= 1 ? e.label : "");
    pc::NewLine();
    int count = e.count;
    pc::Color(14, 1);
    pc::PrintItem("        Number of time samples in excitation file =");
    pc::Color(15, 1);
    pc::PrintLine(CountText(count));
    pc::NewLine();
    // The count is cut to the buffer length before any sample is copied, since it also bounds the
    // copying, the search for the maximum and the scaling.
    if (count > kTimeBufferLength) {
        count = kTimeBufferLength;
        pc::PrintLine("* Excitation sequence more than" + CountText(kTimeBufferLength) + " samples long....only first" +
                      CountText(kTimeBufferLength) + " used.");
    }
    Blinking("...reading file...");
    // The loop is bounded by the stated count and by the samples really read. If the file states
    // 100 but yields 80, the last 20 stay zero and still count as excitation.
    for (int i = 0; i < count && i < static_cast<int>(e.samples.size()); ++i)
        w.SampleBuffer[static_cast<std::size_t>(i)] = e.samples[static_cast<std::size_t>(i)];
    ClearCursorRow();
    w.ExcitationCount = static_cast<int16_t>(count);
    float m = 0;
    for (int i = 0; i < count; ++i) m = std::max(m, std::fabs(w.SampleBuffer[static_cast<std::size_t>(i)]));
    Labelled("Maximum sample value magnitude in excitation file =", pc::NumberText(m));

    float factor = 1;
    pc::Color(14, 1);
    // Floating point accepts a positive factor of any size as long as the products stay finite;
    // zero or a negative entry counts as 1. The fixed-point branch also requires the largest
    // product to be at most 1.
    if (w.ArithmeticType == "FP") {
        pc::PrintLine("Excitation samples can be scaled to any desired magnitude.");
        pc::NewLine();
        const int row = pc::CsrLin();
        for (;;) {
            pc::Locate(row, 1);
            pc::Color(14, 1);
            pc::PrintItem("....enter a scale factor value (default is 1.0)   ");
            EditFieldResult r = EditField("1.0", 18);
            if (r.key == pc::kKeyEsc) return false;
            factor = pc::ValSingle(r.text);
            if (factor <= 0) factor = 1;
            if (!ScalesToFiniteSamples(w, count, factor)) {
                RejectionTone();
                continue;
            }
            break;
        }
        pc::NewLine();
    } else {
        std::string def = "1.0";
        if (m > 1) {
            pc::PrintLine("Excitation samples must be scaled to a magnitude <= 1.");
            // Finds the largest power of one half that brings the maximum down to 1 or less. A
            // maximum of 5 goes through 2.5 and 1.25 to 0.625, while d goes through 0.5 and 0.25
            // to 0.125, which becomes the default entry.
            float d = 1;
            float x = m;
            while (x > 1) {
                x /= 2;
                d /= 2;
            }
            def = NoLeadingBlank(pc::NumberText(d));
        } else {
            pc::PrintLine("Excitation samples can be scaled to any magnitude <= 1.");
        }
        pc::NewLine();
        const int row = pc::CsrLin();
        for (;;) {
            pc::Locate(row, 2);
            pc::Color(14, 1);
            pc::PrintItem(m > 1 ? ".........enter a scale factor value (power of .5)   "
                                : "....enter a scale factor value (power of 2 or .5)   ");
            EditFieldResult r = EditField(def, 18);
            pc::NewLine();
            if (r.key == pc::kKeyEsc) return false;
            factor = pc::ValSingle(r.text);
            if (factor <= 0) factor = 1;
            // With a maximum of 5, a factor of 0.25 gives 1.25 and is asked again, while 0.125
            // gives 0.625 and passes. An entry of 0 has become 1 by now, so it too is refused when
            // the maximum is above 1.
            if (factor * m > 1 || !ScalesToFiniteSamples(w, count, factor)) {
                RejectionTone();
                continue;
            }
            break;
        }
    }
    // The factor is kept in the copy and in the shared state. The second is written at once, so a
    // cancel in a later step relies on SetupResponse to put the old value back.
    w.InputLevel = factor;
    s.excitationScale = factor;
    pc::NewLine();
    Blinking("...scaling values...");
    // Scales in place, so it must run once, after the factor is final. The refused entries above
    // were tested without changing the buffer.
    for (int i = 0; i < count; ++i) w.SampleBuffer[static_cast<std::size_t>(i)] *= factor;
    ClearCursorRow();
    pc::Color(15, 1);
    return true;
}

// Impulse, step or sine with level and frequency; false on Esc.
bool ChooseResponseType(GalunderState& s, TimeResponseState& w) {
    static const std::array<std::string, 4> kTypes = {
        "CHOOSE RESPONSE TYPE", "   IMPULSE -- Input is single non-zero sample at time 0",
        "      STEP -- Input is a constant value at each sample time",
        "SINUSOIDAL -- Input is a sampled sine wave"};
    pc::Locate(2, 10);
    // The box is given the response type of the last set-up as its starting choice. Types count
    // from 1, so the title tables are read at type - 1.
    const int type = ChoiceBox(kTypes, s.save,
                               {.allowEsc = true, .close = ChoiceBoxClose::Leave, .background = 4,
                                .choice = w.ResponseType});
    if (type == 0) return false;
    w.ResponseType = static_cast<int16_t>(type);
    static const std::array<std::string, 3> kTitles = {"Impulse Response Computation", "Step Response Computation",
                                                       "Sinusoidal Response Computation"};
    static const std::array<std::string, 3> kLines = {
        "A single sample, usually = 1.0, will be input at time index 0.",
        "A constant input, usually = 1.0, will be input at all sample times.",
        "Samples of a sine wave with peak=1.0 will be input at each sample time."};
    pc::Color(14, 1);
    PrintCentered(kTitles[static_cast<std::size_t>(type - 1)], 9);
    pc::Color(15, 1);
    PrintCentered(kLines[static_cast<std::size_t>(type - 1)], 11);
    PrintCentered("It may be necessary to reduce this value to avoid overflow.", 12);
    PrintCentered("For fixed-point arithmetic the decimal value specified will be", 13);
    PrintCentered("converted to an integer value consistent with the computational wordlength.", 14);
    pc::Locate(17, 5);
    pc::PrintItem("** Value for input level (1.0 is default and maximum) ");
    EditFieldResult r = EditField("1.0", 8);
    if (r.key == pc::kKeyEsc) return false;
    float v = pc::ValSingle(r.text);
    // Zero and values above 1 in magnitude fall back to 1. Negative levels are kept, so -0.5 gives
    // an inverted input of half size.
    w.InputLevel = (v == 0 || std::fabs(v) > 1) ? 1.0f : v;
    // A word of b bits and sign cannot hold +1, so the level becomes the largest value it can
    // hold. For 15 bits that is 32767/32768, about 0.99997. A level of -1 is representable and
    // stays.
    if (w.InputLevel == 1 && w.ArithmeticType == "FX")
        w.InputLevel = (w.FixedPointScale - 1) / w.FixedPointScale;
    if (type == 3) {
        pc::Locate(20, 5);
        pc::PrintItem("** Frequency of sine wave (Hz) <" + pc::PrintForm(w.SamplingFrequency / 2) + " ");
        EditFieldResult f = EditField(NoLeadingBlank(pc::NumberText(w.SineFrequency)), 14);
        if (f.key == pc::kKeyEsc) return false;
        w.SineFrequency = pc::ValSingle(f.text);
        // The step of the sine's angle per sample in radians, formed in double precision. A sine
        // of 1000 Hz sampled at 8000 Hz gives 0.125 times 2 pi, about 0.7854.
        w.SineOmega = static_cast<double>(w.SineFrequency) / static_cast<double>(w.SamplingFrequency) * 6.28318530718;
    }
    ClearWindow(17, 1, 20, 80, kKeepAttribute);
    return true;
}

// The split of A for canonic sections; false on Esc.
bool ChooseAForm(GalunderState& s, TimeResponseState& w) {
    // Both forms are shown as formulas before the choice. Only the form number is stored here; the
    // split itself is worked out by FormWorkingCoefficients, which SetupResponse calls afterwards.
    pc::Color(14, 1);
    pc::Cls();
    PrintCentered("IMPLEMENTATION OF THE 'A' COEFFICIENT FOR CANONIC FORM BIQUADS", 2);
    pc::Color(15, 1);
    pc::NewLine();
    pc::Color(12, 1);
    pc::PrintLine(".....FIRST FORM:");
    pc::Color(11, 1);
    pc::PrintLine("-  Input to biquad scaled by A1 < 1 ... provides some control of overflow.");
    // A2 is the constant 1 - 2/scale, for 15 bits 32766/32768, so A1 carries nearly all of A.
    pc::PrintLine("-  Factor A as A = A1 * A2, with A2 = (" + pc::PrintForm(w.FixedPointScale - 2) + "/" +
                  pc::PrintForm(w.FixedPointScale) + ")");
    // The literals are split after the bar character because a hex escape takes in every hex digit
    // that follows, and the A and 2 of A2 would otherwise become part of it.
    pc::PrintLine("   (This keeps \xb3" "A2*D\xb3 < 2, and \xb3" "A2*E\xb3 < 1)");
    pc::NewLine();
    pc::Color(15, 1);
    const std::string first = "A2 + A2*D z^-1 + A2*E z^-2";
    pc::PrintTab(10);
    // The dashes below take their number from this text, so the fraction bar stays as long as the
    // numerator if the text is changed.
    pc::PrintLine(first);
    pc::PrintTab(7);
    pc::PrintLine("A1 " + std::string(first.size(), '-'));
    pc::PrintTab(13);
    pc::PrintLine("1 + B z^-1 + C z^-2");
    pc::Color(12, 1);
    pc::NewLine();
    pc::NewLine();
    pc::PrintLine(".....SECOND FORM:");
    pc::Color(11, 1);
    pc::PrintLine("-  No scaling of input to biquad...faster execution, but no overflow control.");
    pc::PrintLine("   ( A1 = 1, A2 = A )");
    pc::Color(15, 1);
    pc::NewLine();
    const std::string second = "A + A*D z^-1 + A*E z^-2";
    pc::PrintTab(10);
    pc::PrintLine(second);
    pc::PrintTab(10);
    pc::PrintLine(std::string(second.size(), '-'));
    pc::PrintTab(12);
    pc::PrintLine("1 + B z^-1 + C z^-2");
    static const std::array<std::string, 3> kBox = {"'A' COEFFICIENT CHOICE", "First Form", "Second Form"};
    pc::Locate(18, 50);
    const int form = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .background = 4});
    if (form == 0) return false;
    w.AForm = static_cast<int16_t>(form);
    return true;
}

// Upper or lower placement of c-bit coefficients in the b-bit word; false on Esc.
bool ChoosePlacement(GalunderState& s, TimeResponseState& w) {
    // Without spare bits in the computation word there is nothing to choose, and the upper
    // placement is taken without a question. Coefficients kept in floating point carry a
    // wordlength of 24 and end here too, as the form admits at most 23 computation bits.
    if (w.ComputationWordlength <= w.CoefficientWordlength) {
        SetCoefficientPlacement(w, false);
        w.CoefficientPlacement = "UPPER";
        return true;
    }
    ClearWindow(13, 5, 22, 75, 110);
    pc::Color(14, 6);
    // The count includes the sign, so 15-bit coefficients are announced as 16 bits.
    PrintCentered("Place coefficients in upper or lower" + CountText(w.CoefficientWordlength + 1) +
                      " bits of computation word ?",
                  14);
    static const std::array<std::string, 3> kBox = {"CHOICE FOR PLACEMENT ?", "Upper", "Lower"};
    pc::Locate(16, 27);
    const int c = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .background = 4});
    if (c == 0) return false;
    SetCoefficientPlacement(w, c == 2);
    w.CoefficientPlacement = c == 2 ? "LOWER" : "UPPER";
    ClearWindow(13, 5, 22, 75, 110);
    return true;
}

// Only shows the notice. The return to the menu comes about because the caller then returns false.
void Refusal(GalunderState& s, int messageRow) {
    MessageBox(" (returning to main menu) ", s.save, {.row = messageRow, .form = MessageBoxForm::Magenta});
}

// Shared by the IIR case above 2 and the FIR case above 1. The two headings differ, but the
// remedies are the same.
void ScaleDownWindow(GalunderState& s, const std::string& first, const std::string& second) {
    ClearWindow(8, 5, 15, 75, 79);
    pc::Color(15, 4);
    pc::Locate(8, 10);
    pc::PrintItem(first);
    pc::Locate(10, 10);
    pc::PrintItem(second);
    pc::Locate(11, 10);
    pc::PrintItem("   1. Select shorter coefficient wordlength.");
    pc::Locate(12, 10);
    pc::PrintItem("   2. Place coefficients in lower part of computation word.");
    Refusal(s, 14);
}

// FACT2BD or FACT2ALL; "" on Esc.
std::string ScalingChoice(GalunderState& s, const TimeResponseState& w) {
    // Both options work by halving. A coefficient of 1.6 becomes two products with 0.8 under
    // FACT2BD, or one product with 0.8 in a sum that is doubled at the end under FACT2ALL. The
    // equations shown follow the topology, because canonic sections have state variables where
    // merged ones keep past inputs and outputs.
    const bool merged = w.BiquadTopology == "M";
    pc::Color(14, 1);
    pc::Cls();
    PrintCentered(merged ? "[ EQUATIONS FOR MERGED-BIQUADS TOPOLOGY ]" : "[ EQUATIONS FOR CANONIC FORM BIQUADS ]", 1);
    PrintCentered("FIXED-POINT SCALING OPTIONS FOR COEFFICIENTS > 1 IN MAGNITUDE", 2);
    auto equations = [](const char* a, const char* b) {
        pc::Color(15, 1);
        pc::PrintTab(10);
        pc::PrintLine(a);
        pc::PrintTab(10);
        pc::PrintLine(b);
    };
    pc::Color(12, 1);
    pc::PrintLine(".....FACT2BD:");
    pc::Color(11, 1);
    pc::PrintLine("-  Replace multiplications using coefficients A2*D and B with two");
    pc::PrintLine("   multiplications, each using 1/2 the coefficient value.");
    if (merged)
        equations("YN = A2*XN + A2D/2*XNm1 + A2D/2*XNm1 + A2E*XNm2", "     - B/2*YNm1 - B/2*YNm1 - C*YNm2");
    else
        equations("WN = A1*XN - B/2*WNm1 - B/2*WNm1 - C*WNm2", "YN = A2*WN + A2D/2*WNm1 + A2D/2*WNm1 + A2E*WNm2");
    pc::Color(12, 1);
    pc::PrintLine(".....FACT2ALL:");
    pc::Color(11, 1);
    pc::PrintLine("-  Scale all coefficients by 1/2.");
    pc::PrintLine("   (Suitable for use on processor with shifter capability.)");
    if (merged)
        equations("YN = 2 * [ A2/2*XN + A2D/2*XNm1 + A2E/2*XNm2", "          - B/2*YNm1 - C/2*YNm2 ]");
    else
        equations("WN = 2 * [ A1/2*XN - B/2*WNm1 - C/2*WNm2 ]", "YN = 2 * [ A2/2*WN + A2D/2*WNm1 + A2E/2*WNm2 ]");
    pc::Color(15, 1);
    pc::Locate(18, 1);
    if (merged) {
        for (const char* line : {"XN, XNm1, & XNm2 are input samples", "YN, YNm1, & YNm2 are output samples",
                                 "*Computation wordlength is b bits+sign", "For merged-biquads  A1=1, A2=A"})
            pc::PrintLine(line);
    } else {
        for (const char* line : {"XN is input sample", "WN, WNm1, & WNm2 are state variables", "YN is the output sample",
                                 "*Computation wordlength is b bits+sign", "(1st Form: A1=A/A2, A2=1-2^(1-b))",
                                 "(2nd Form: A1=1, A2=A)"})
            pc::PrintLine(line);
    }
    pc::Locate(11, 65);
    pc::PrintItem("A2D \xf0 A2 * D");
    pc::Locate(12, 65);
    pc::PrintItem("A2E \xf0 A2 * E");
    pc::Locate(25, 1);
    pc::PrintItem("  (There is at least one coefficient > 1 in magnitude. Scaling is required.)");
    PaintAttribute(25, 1, 25, 80, 63);
    static const std::array<std::string, 3> kBox = {"COEFFICIENT SCALING CHOICE", " FACT2BD: Scale A2*D and B",
                                                    "FACT2ALL: Scale all coefficients"};
    pc::Locate(19, 43);
    const int c = ChoiceBox(kBox, s.save, {.allowEsc = true, .close = ChoiceBoxClose::Leave, .background = 4});
    // An empty result means cancelled. It must stay distinct from "(none)", which the caller uses
    // for a run without scaling.
    return c == 1 ? "FACT2BD" : c == 2 ? "FACT2ALL" : "";
}

// The IIR range check with its windows and the scaling; false when refused or cancelled.
bool CheckAndScaleIir(GalunderState& s, TimeResponseState& w) {
    w.ScalingOption = "(none)";
    // The range is taken from the coefficients as already placed in the word, so ChoosePlacement
    // has to come first; this is why the lower placement is offered as a remedy for values that
    // are too large.
    const CoefficientRange range = CheckCoefficientRange(w);
    w.A1TooLarge = range.a1TooLarge ? -1 : 0;
    std::string option = "(none)";
    switch (JudgeCoefficientRange(w, range)) {
        // The second form cures this because it sets A1 to 1 and leaves A whole in A2.
        case RangeVerdict::kA1TooLarge:
            ClearWindow(13, 5, 22, 75, 110);
            pc::Color(14, 6);
            pc::Locate(14, 10);
            pc::PrintItem("** An A1 coefficient is > 1.0  ( >" + CountText(static_cast<long>(w.FixedPointScale)) + ")");
            pc::Locate(16, 15);
            pc::PrintItem("1. Choose the second form for 'A' coefficient or");
            pc::Locate(18, 15);
            pc::PrintItem("2. Increase computation wordlength");
            Refusal(s, 20);
            return false;
        // Halving is the strongest scaling on offer and cannot help here: 2.4 would still be 1.2,
        // above the limit of 1. The set-up is therefore refused without asking for an option.
        case RangeVerdict::kAboveTwo:
            ScaleDownWindow(s, ">> At least one coefficient has magnitude > 2.0",
                            " IIR coefficient values must be scaled down...do the following:");
            return false;
        case RangeVerdict::kNoScaling:
            break;
        // Three ways out: Esc cancels the set-up, YES goes on to the choice of option, where Esc
        // cancels as well, and NO keeps "(none)".
        case RangeVerdict::kScalingOptional: {
            ClearWindow(13, 5, 22, 75, 110);
            pc::Color(14, 6);
            pc::Locate(14, 18);
            pc::PrintItem("There are no coefficients of magnitude > 1.0");
            pc::Locate(15, 18);
            pc::PrintItem("Coefficient scaling is therefore optional.");
            std::array<std::string, 3> box = kYesNo;
            box[0] = "SCALE COEFFICIENTS ?";
            pc::Locate(17, 28);
            const int c = ChoiceBox(box, s.save,
                                    {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Leave, .background = 4});
            if (c == 0) return false;
            if (c == 1) {
                option = ScalingChoice(s, w);
                if (option.empty()) return false;
            } else {
                ClearWindow(13, 5, 22, 75, 110);
            }
            break;
        }
        case RangeVerdict::kScalingImpossible:
            pc::Color(15, 1);
            pc::Locate(5, 1);
            pc::PrintLine(" IIR coefficient values must be scaled down further...do the following:");
            pc::PrintLine("   1. Select shorter coefficient wordlength.");
            pc::PrintLine("   2. Place coefficients in lower part of computation word.");
            Refusal(s, 10);
            return false;
        case RangeVerdict::kScalingRequired:
            option = ScalingChoice(s, w);
            if (option.empty()) return false;
            break;
    }
    // Called for "(none)" as well, so each accepted path passes through the same step before the
    // conversion to the grid.
    ApplyCoefficientScaling(w, option);
    return true;
}

// Has no cancel path: the box is opened without allowEsc, and a result other than 1 means
// free-running. The overflow flags are cleared so that the display does not start with marks from
// an earlier run.
void ChooseSnapshotDisplay(GalunderState& s, TimeResponseState& w) {
    static const std::array<std::string, 3> kBox = {"MODE FOR SNAPSHOT DISPLAY",
                                                    " SINGLE STEP -- Snapshot display freezes after each sample",
                                                    "FREE-RUNNING -- Snapshot display continuously updated"};
    pc::Locate(17, 9);
    const int c = ChoiceBox(kBox, s.save, {.close = ChoiceBoxClose::Leave, .background = 4});
    w.SingleStep = c == 1 ? -1 : 0;
    for (auto& row : w.OverflowFlag) std::fill(row.items.begin(), row.items.end(), int16_t{0});
    w.SnapshotOn = -1;
}

}  // namespace

bool SetupResponse(GalunderState& s) {
    // The set-up works on a copy: a cancel leaves the state (and any unsaved
    // samples) as they were.
    TimeResponseState w = s.tr();
    // Kept apart because ReadExcitation writes this value to the shared state and not to the copy.
    const float keptScale = s.excitationScale;
    w.StopReason = "";
    w.TimeIndex = 0;
    w.NextBreakpoint = 1;
    w.ScalingOption = "(none)";
    // Neutral factors for the paths that skip placement and scaling, as floating-point runs do.
    // Values left from an earlier fixed-point set-up would otherwise remain in the copy.
    w.PlacementFactor = 1;
    w.SectionOutputFactor = 1;
    ClearFilterStates(w);
    if (w.BreakpointCount == 0) w.Breakpoint[1] = kTimeBufferLength;  // never reached
    pc::Color(14, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    // The steps sit in a lambda so that every early return reaches the single place below where
    // the old scale is put back.
    const bool ok = [&] {
        if (w.ForcedResponse != 0) {
            if (!ReadExcitation(s, w)) return false;
        } else if (!ChooseResponseType(s, w)) {
            return false;
        }
        if (IsIir(w)) {
            if (w.BiquadTopology == "C") {
                if (!ChooseAForm(s, w)) return false;
            } else {
                // Merged sections take the second form without a question, since they use A1 = 1
                // and A2 = A.
                w.AForm = 2;
            }
        }
        // Needs AForm, so it follows the choice above, and it comes before the range check, which
        // judges the coefficients formed here.
        if (IsIir(w) && !FormWorkingCoefficients(w).ok) return false;
        if (w.ArithmeticType == "FX") {
            w.GraphicalDisplay = 0;
            if (!ChoosePlacement(s, w)) return false;
            if (IsIir(w)) {
                // FIR coefficients have no halving option, so a magnitude above 1 is refused in
                // the other branch. There h keeps its sign: with -1.25 as the largest in
                // magnitude, the window shows -1.25 and not 1.25.
                if (!CheckAndScaleIir(s, w)) return false;
            } else if (FirCoefficientMaximum(w) > 1) {
                float h = 0;
                for (int n = 0; n < w.FirTapCount; ++n)
                    if (std::fabs(w.FirCoefficient(n)) > std::fabs(h)) h = w.FirCoefficient(n);
                ScaleDownWindow(s, ">> The maximum coefficient value is" + pc::PrintForm(h),
                                " FIR coefficient values must be scaled down...do the following:");
                return false;
            }
            // Comes last because the conversion must see the coefficients after placement and
            // scaling.
            if (!ConvertCoefficientsToGrid(w).ok) return false;
        }
        w.GraphicalDisplay = 0;
        // The plot is offered for floating-point IIR filters up to order 30; other runs go
        // straight to the snapshot question. When GRAPHICAL is chosen, the dialog's result is the
        // result of the whole set-up and the snapshot question is skipped.
        if (w.ArithmeticType == "FP" && IsIir(w) && s.block.FilterOrder <= 30) {
            static const std::array<std::string, 3> kBox = {
                "SELECT DISPLAY TYPE", "  NUMERIC -- Display values of input and output",
                "GRAPHICAL -- Plot input, output, and state variables (EGA/VGA only)"};
            pc::Locate(17, 5);
            const int c = ChoiceBox(kBox, s.save, {.allowEsc = true, .background = 4});
            if (c == 0) return false;
            if (c == 2) return PlotDialog(s, w);
        }
        ChooseSnapshotDisplay(s, w);
        return true;
    }();
    if (!ok) {
        s.excitationScale = keptScale;
        return false;
    }
    // The one point where the shared state changes as a whole. The copy is moved from and must not
    // be used after this.
    s.tr() = std::move(w);
    return true;
}

}  // namespace velkor::galunder
