// The title and category menu, the four tolerance forms with their checks,
// the equal-transition adjustment, the length step and the next action.
#include <cmath>
#include <string>

#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/yorvinta/handover_io.h"
#include "fir_equiripple/yorvinta/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/parameter_form.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "suite/codes.h"

namespace velkor::yorvinta {

namespace {

// Edge and attenuation labels are all padded on the left to the same width of 33 characters, so
// their right ends line up in the parameter table and in the list of adjustments. A reworded label
// has to keep that width.
const std::string kEndOfPassband = "             End of passband (Hz)";
const std::string kBeginningOfStopband = "       Beginning of stopband (Hz)";
const std::string kEndOfStopband = "             End of stopband (Hz)";
const std::string kBeginningOfPassband = "       Beginning of passband (Hz)";
const std::string kEndOfLowerStopband = "       End of lower stopband (Hz)";
const std::string kBeginningOfUpperStopband = " Beginning of upper stopband (Hz)";
const std::string kEndOfLowerPassband = "       End of lower passband (Hz)";
const std::string kBeginningOfUpperPassband = " Beginning of upper passband (Hz)";
const std::string kMaxAttenuation = "Maximum passband attenuation (dB)";
const std::string kMinAttenuation = "Minimum stopband attenuation (dB)";

// The number text brings its own leading blank, which is why callers join it straight onto a word
// such as "length".
std::string LengthText(int n) { return pc::NumberText(static_cast<float>(n)); }

// Copies the numbers out of the specification, so the form can edit them without touching the
// fields behind the pointers until they are written back.
std::vector<float> FormValues(const ToleranceFormRows& rows) {
    std::vector<float> v;
    for (const float* f : rows.fields) v.push_back(*f);
    return v;
}

bool BandpassOrBandstop(int type) { return type == kBandBandpass || type == kBandBandstop; }

// The length checks of the estimate and of a typed length: too large goes
// back to the form (false), too small becomes 5 after the message.
bool CheckLength(int& n) {
    // Both limits are tested on the int, before callers narrow it to 16 bits. A length of 4 passes
    // unchanged, while 3 becomes 5 and still returns true.
    if (n > kMaxEquirippleLength) {
        ShowErrorBox(" Filter length" + LengthText(n) + " is too large; change specifications. ",
                     14);
        return false;
    }
    if (n < 4) {
        ShowErrorBox(
            " Filter length is too small to be reliably estimated...using minimum length 5 ", 14);
        // n is a reference, so the caller goes on with 5 and not with the value it passed in.
        n = 5;
    }
    return true;
}

}  // namespace

// Labels and fields are parallel lists: entry i of one belongs to entry i of the other, with the
// band edges in rising frequency. The fields point into s.block.spec, so writing through them
// changes the specification itself, and they hold only while s exists. A type other than the first
// three gets the bandstop form.
ToleranceFormRows ToleranceRows(YorvintaState& s, int type) {
    SpecExtension& p = s.block.spec;
    ToleranceFormRows r;
    switch (type) {
        case kBandLowpass:
            r.title = "PARAMETER SPECIFICATIONS FOR LOWPASS FILTER";
            r.labels = {kEndOfPassband, kBeginningOfStopband};
            r.fields = {&p.FP, &p.FA};
            break;
        case kBandHighpass:
            r.title = "PARAMETER SPECIFICATIONS FOR HIGHPASS FILTER";
            r.labels = {kEndOfStopband, kBeginningOfPassband};
            r.fields = {&p.FA, &p.FP};
            break;
        case kBandBandpass:
            r.title = "PARAMETER SPECIFICATIONS FOR BANDPASS FILTER";
            r.labels = {kEndOfLowerStopband, kBeginningOfPassband, kEndOfPassband,
                        kBeginningOfUpperStopband};
            r.fields = {&p.FA1, &p.FP1, &p.FP2, &p.FA2};
            break;
        default:
            r.title = "PARAMETER SPECIFICATIONS FOR BANDSTOP FILTER";
            r.labels = {kEndOfLowerPassband, kBeginningOfStopband, kEndOfStopband,
                        kBeginningOfUpperPassband};
            r.fields = {&p.FP1, &p.FA1, &p.FA2, &p.FP2};
            break;
    }
    // The attenuations follow the edges for every type, giving four rows for lowpass and highpass
    // and six for bandpass and bandstop.
    r.labels.push_back(kMaxAttenuation);
    r.labels.push_back(kMinAttenuation);
    r.fields.push_back(&p.Amax);
    r.fields.push_back(&p.Amin);
    return r;
}

Next TitleScreen(YorvintaState& s) {
    pc::Color(15, 1);
    pc::Cls();
    pc::Color(14, 1);
    PrintCentered(">> EQUIRIPPLE FIR DIGITAL FILTER DESIGN <<", 1);
    pc::Color(15, 1);
    pc::NewLine();
    pc::NewLine();
    for (const char* line : {"The Parks-McClellan design technique uses an empirical formula for",
                             "estimating filter length.  It may be necessary to try a few designs",
                             "of different lengths to obtain the desired performance."}) {
        pc::PrintTab(5);
        pc::PrintLine(line);
    }
    pc::NewLine();
    // A frequency of 0 would break the later divisions by it. With 1, edges are entered as
    // fractions of the sampling frequency and the upper limit is 0.5.
    if (s.block.spec.SamplingFrequency == 0) s.block.spec.SamplingFrequency = 1;
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    pc::Locate(10, 12);
    const std::string items[] = {"CHOOSE FILTER RESPONSE CATEGORY", "   ",
                                 "Lowpass, Highpass, Bandpass, Bandstop (2 to 3 bands)", "   ",
                                 "Multiple Pass & Stop Bands (2 to 7 bands)"};
    const int choice = ChoiceBox(items, s.save,
                                 {.centre = true, .skipBlanks = true, .allowEsc = true,
                                  .close = ChoiceBoxClose::Restore, .background = 4, .choice = 1});
    // Results count the heading and blanks of items from 0, so 2 is the first real entry and 0
    // means Esc. What remains after these two tests is the multiband entry.
    if (choice == 0) ChainToShell(s);
    if (choice == 2) ChainToSpecification(s);
    s.type = kBandMultiband;
    s.block.SpecBandType = kBandMultiband;
    s.block.spec.BandTypeName = BandTypeName(kBandMultiband);
    return Next::MultibandForm;
}

// A failed check returns Next::ToleranceForm, so the main loop calls this function again with the
// values just entered. Only a form that passes both checks, and any transition adjustment, reaches
// the length step.
Next ToleranceForm(YorvintaState& s) {
    SpecExtension& spec = s.block.spec;
    const float fs = spec.SamplingFrequency;
    pc::Color(15, 1);
    pc::Cls();
    spec.BandTypeName = BandTypeName(s.type);
    const ToleranceFormRows rows = ToleranceRows(s, s.type);
    std::vector<float> values = FormValues(rows);
    if (s.block.SpecBandType != 0) {
        // A specification just handed over is shown once before it is checked.
        ShowParameterTable(rows.title, rows.labels, values, fs);
        // Clearing the type makes the next pass open the editor, so a specification that fails the
        // checks below can be corrected by hand.
        s.block.SpecBandType = 0;
    } else {
        const int key =
            EditParameterTable(rows.title, rows.labels, values, fs,
                               {.valueText = ParameterFormOptions::ValueText::NumberText,
                                .fieldColumn = 45,
                                .fieldCells = 12,
                                .rangeCheck = true});
        // Leaving here skips the write-back, so Esc discards the edits and the specification keeps
        // its earlier values.
        if (key == pc::kKeyEsc) return Next::Title;
    }
    // Written back before the checks, so a rejected form comes up again with what the user typed.
    for (std::size_t i = 0; i < values.size(); ++i) *rows.fields[i] = values[i];
    // The sign of an attenuation is ignored: -40 is taken as 40 dB. This must come before the
    // attenuation check and the length estimate, which both read these fields.
    spec.Amax = std::fabs(spec.Amax);
    spec.Amin = std::fabs(spec.Amin);
    const bool twoTransitions = BandpassOrBandstop(s.type);
    // An empty string means the attenuations are acceptable; otherwise the text is the message to
    // show.
    const std::string attenuation = CheckEquirippleAttenuations(spec.Amax, spec.Amin);
    if (!attenuation.empty()) {
        ShowErrorBox(attenuation, 10);
        return Next::ToleranceForm;
    }
    if (!ToleranceEdgesInOrder(s.type, spec)) {
        ShowErrorBox("Frequency values are inconsistent...redo", twoTransitions ? 12 : 10);
        return Next::ToleranceForm;
    }
    if (twoTransitions) {
        pc::NewLine();
        const TransitionWidths w = ToleranceTransitionWidths(s.type, spec);
        // The length estimate works from a single width, so a clear difference between the two
        // transitions is offered for adjustment first. The result is false only when the user
        // pressed Esc to redo the specifications.
        if (std::fabs(w.lower - w.upper) >= kEqualTransitionTolerance && !AdjustTransitions(s))
            return Next::ToleranceForm;
    }
    // Runs after the adjustment so that the band table and deltaF are made from the moved edges.
    s.deltaF = FillToleranceBandTable(s.type, spec);
    return Next::LengthStep;
}

// Offers three ways to equalise the transitions and applies the chosen one directly to the
// specification. Returns true after an accepted option or N, which keeps unequal widths, and false
// on Esc with the edges unchanged.
bool AdjustTransitions(YorvintaState& s) {
    SpecExtension& spec = s.block.spec;
    const TransitionAdjustment a = ProposeTransitionAdjustment(s.type, spec);
    const bool pass = s.type == kBandBandpass;
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    pc::NewLine();
    pc::PrintItem("    * Stopband edges should be adjusted to get equal width transition bands *   ");
    PaintAttribute(pc::CsrLin(), 1, pc::CsrLin(), 80, 94);
    pc::NewLine();
    pc::NewLine();
    pc::PrintTab(5);
    pc::Color(11, 1);
    pc::PrintLine("Choose one of the following adjustments ... (Type N for no adjustment)");
    const std::string& lower = pass ? kEndOfLowerStopband : kEndOfLowerPassband;
    const std::string& upper = pass ? kBeginningOfUpperStopband : kBeginningOfUpperPassband;
    // Prints one proposed edge, marking it when it is outside the permitted range. The value is
    // shown even then, so the user sees why the option is closed.
    auto edge = [&](int column, const std::string& number, const std::string& label, float value,
                    bool allowed) {
        pc::PrintTab(column);
        pc::Color(11, 1);
        pc::PrintItem(number);
        pc::Color(15, 1);
        pc::PrintItem(label + " = " + NumberToText(value, -1));
        if (!allowed) {
            pc::Color(14, 1);
            pc::PrintItem("  <-- Not allowed");
            pc::Color(15, 1);
        }
    };
    auto length = [&](int option) {
        // A refused option gets no length, since its width would belong to an edge that cannot be
        // used.
        if (!a.allowed[static_cast<std::size_t>(option)]) return;
        // The estimate takes the width as a fraction of the sampling frequency: 200 Hz at 8000 Hz
        // is passed as 0.025.
        const EquirippleLengthEstimate e = EstimateEquirippleLength(
            a.width[static_cast<std::size_t>(option)] / spec.SamplingFrequency, spec.Amax,
            spec.Amin);
        pc::PrintTab(63);
        pc::PrintItem("(Length =" + pc::PrintForm(static_cast<float>(e.length)) + ")");
    };
    const float half = spec.SamplingFrequency / 2;
    pc::NewLine();
    edge(10, "1. ", lower, a.option1, a.allowed[1]);
    length(1);
    pc::NewLine();
    pc::NewLine();
    edge(10, "2. ", upper, a.option2, a.allowed[2]);
    length(2);
    pc::NewLine();
    pc::NewLine();
    // Option 3 moves both edges and takes two rows. Each row is tested against its own limit, zero
    // below or half the sampling frequency above, so the mark shows which edge is at fault.
    edge(10, "3. ", lower, a.option3Lower, a.option3Lower > 0);
    pc::NewLine();
    // Column 13 is column 10 plus the three characters of "3. ", which puts this label under the
    // one above.
    edge(13, "", upper, a.option3Upper, a.option3Upper < half);
    length(3);
    pc::NewLine();
    pc::NewLine();
    pc::Color(11, 1);
    pc::PrintItem("(Esc to redo specs)   Choice (1,2,3, or N) ? ");
    pc::Color(15, 1);
    const int row = pc::CsrLin();
    const int col = pc::Pos();
    for (;;) {
        pc::Locate(row, col);
        const EditFieldResult answer = EditField("", 1);
        if (answer.key == pc::kKeyEsc) return false;
        if (answer.text == "N" || answer.text == "n") break;
        // Turns a typed '2' into 2. Empty input becomes 0, and other characters give numbers
        // outside the menu, which are left to ApplyTransitionAdjustment to refuse.
        const int option = answer.text.size() == 1 ? answer.text[0] - '0' : 0;
        // A refused option sounds the tone and asks again at the same screen position.
        if (ApplyTransitionAdjustment(s.type, option, a, spec)) break;
        RejectionTone();
    }
    pc::Cls();
    // The table is drawn again from the specification so that the moved edges are visible before
    // the length is chosen.
    const ToleranceFormRows rows = ToleranceRows(s, s.type);
    ShowParameterTable(rows.title, rows.labels, FormValues(rows), spec.SamplingFrequency);
    return true;
}

// Estimates the length, lets the user accept or replace it, then shows the final specification
// with its warnings and the action menu. Esc or a length that is too large leads back to the
// tolerance form.
Next LengthStep(YorvintaState& s) {
    SpecExtension& spec = s.block.spec;
    s.estimate = EstimateEquirippleLength(s.deltaF, spec.Amax, spec.Amin);
    int n = s.estimate.length;
    if (!CheckLength(n)) return Next::ToleranceForm;
    spec.FirLength = static_cast<int16_t>(n);
    // The weights come from the estimate and are not set again when another length is typed below.
    SetToleranceWeights(s.estimate, spec);

    pc::NewLine();
    pc::NewLine();
    const int row = pc::CsrLin();
    ClearWindow(25, 1, 25, 80, 31);
    StoreCharRun(25, 1,
                 std::string("Type new value if desired (use editing keys). <") + char(17) +
                     char(196) + char(217) + "> = accept, <Esc> = redo specs",
                 31);
    PaintAttribute(25, 1, 25, 80, 78);
    for (;;) {
        pc::Locate(row, 1);
        pc::PrintItem("[Max = 2000]  (Estimated).... Filter length  ");
        std::string text = pc::NumberText(static_cast<float>(spec.FirLength));
        // The leading blank of the number text would use up one of the field's four characters.
        text.erase(0, text.find_first_not_of(' '));
        const EditFieldResult edit = EditField(text, 4);
        if (edit.key == pc::kKeyEsc) return Next::ToleranceForm;
        n = pc::CInt(pc::Val(edit.text));
        // Must be noted before CheckLength, which overwrites a small n with 5. Typing 2 shows the
        // message, puts 5 in the field and asks again, so the replacement is confirmed by the
        // user.
        const bool tooSmall = n < 4;
        if (!CheckLength(n)) return Next::ToleranceForm;
        spec.FirLength = static_cast<int16_t>(n);
        if (!tooSmall) break;
    }

    pc::Cls();
    const ToleranceFormRows rows = ToleranceRows(s, s.type);
    ShowParameterTable("SPECIFICATIONS FOR A " + spec.BandTypeName +
                           " EQUIRIPPLE FIR FILTER OF LENGTH" + LengthText(spec.FirLength),
                       rows.labels, FormValues(rows), spec.SamplingFrequency);
    pc::NewLine();
    pc::NewLine();
    auto warning = [](const char* text) {
        pc::PrintItem(text);
        PaintAttribute(pc::CsrLin(), 1, pc::CsrLin(), 80, 94);
        pc::NewLine();
    };
    // Both warnings only inform; the design can still go ahead from the menu.
    if (BandpassOrBandstop(s.type) && TransitionsTooDissimilar(spec))
        warning("   *** WARNING:  Transition band widths are too dissimilar--design may fail.");
    // A symmetric filter of even length has zero response at half the sampling frequency, where
    // highpass and bandstop filters must pass. Length 30 is warned about, 31 is not.
    if ((s.type == kBandHighpass || s.type == kBandBandstop) && spec.FirLength % 2 == 0)
        warning("     *** WARNING:  Even length filter is not recommended--design may fail.");
    else
        pc::NewLine();
    pc::NewLine();
    return NextActionMenu(s, pc::CsrLin(), 25);
}

// Serves the multiband type as well as the four tolerance types. Proceeding chains to the next
// program; Esc and the redo entry stay in this one.
Next NextActionMenu(YorvintaState& s, int row, int col) {
    pc::Locate(row, col);
    const std::string items[] = {"SELECT NEXT ACTION", "   ", "Proceed with filter design", "   ",
                                 "Redo filter specifications"};
    const int choice = ChoiceBox(items, s.save,
                                 {.centre = true, .skipBlanks = true, .allowEsc = true,
                                  .close = ChoiceBoxClose::Restore, .background = 4, .choice = 1});
    if (choice == 2) ChainToDesiredMagnitude(s);
    // For multiband, Esc goes to the title and redo to its form, with the band table left as it
    // is. The tolerance types return to their form in both cases.
    if (s.type == kBandMultiband) return choice == 0 ? Next::Title : Next::MultibandForm;
    // The form edits the tolerance fields; the band table goes back to Hz.
    SpecExtension& spec = s.block.spec;
    // Fourteen entries are two edges for each of up to seven bands, with index 0 unused. An edge
    // of 0.125 at 8000 Hz becomes 1000 Hz; ToleranceForm fills the table anew before the next
    // length step.
    for (std::size_t k = 1; k <= 14; ++k) spec.BandEdges[k] *= spec.SamplingFrequency;
    return Next::ToleranceForm;
}

}  // namespace velkor::yorvinta
