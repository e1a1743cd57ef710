// The parameter form of the band type and the steps that follow it: the
// attenuation, the deviation, the edges a specified length sets, the edge
// check, the equal-transition adjustment, the band table and the length.
#include <string>

#include "fir_kaiser/kaiser_bands.h"
#include "fir_kaiser/kaiser_formulas.h"
#include "fir_kaiser/lumbraze/design.h"
#include "fir_kaiser/lumbraze/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/parameter_form.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::lumbraze {
namespace {

constexpr const char* kInvalidEntry = "...invalid entry...try again...";

// The cursor's message with the wait, then the form again.
void LengthFailure(const std::string& message) {
    pc::PrintItem(message);
    pc::NewLine();
    // Holds the message until a key is pressed; the form's Cls would otherwise wipe it at once.
    WaitForKey(WaitForKeyForm::NoDots);
}

}  // namespace

// Runs one pass over the form and everything derived from it. A refused entry returns
// Next::ParameterForm, and KaiserDesignMain then calls this again; the values typed are already in
// s, so the form reopens with them for correction.
Next EnterBandSpecs(LumbrazeState& s) {
    pc::Color(15, 1);
    pc::Cls();
    FormRows form = BandFormRows(s);
    // Edits form.values in place. On Esc they are dropped before TakeFormValues, so s keeps its
    // earlier edges and attenuation.
    if (EditParameterTable(form.title, form.labels, form.values, s.fs) == pc::kKeyEsc)
        return Next::Restart;
    TakeFormValues(s, form.values);

    const KaiserDeviation d = DeviationFromAttenuation(s.As);
    if (!d.ok) {
        // Zero, or beyond what a 32-bit deviation holds.
        ShowMessageLine(pc::CsrLin(), d.message);
        return Next::ParameterForm;
    }
    s.deviation = d;
    const bool specified = s.mode == "S";
    // In mode "S" the hidden edges come from the length, so they must be set before the check
    // below sees them.
    if (specified) s.dF = TransitionFromLength(d.A, s.N, s.fs, s.bandType, s.edges);

    if (!CheckKaiserBandEdges(s.bandType, s.edges, s.fs)) {
        pc::NewLine();
        std::string text = "...edge frequencies inconsistent...";
        if (specified) text += "specified length too small to meet specs...";
        MessageBox(text, s.save, {.row = 12, .form = MessageBoxForm::ShiftedLeft});
        return Next::ParameterForm;
    }
    // A specified length makes both transitions equal by construction.
    if (!specified && (s.bandType == kBandBandpass || s.bandType == kBandBandstop) &&
        !AdjustTransitions(s))
        return Next::ParameterForm;

    s.table = BuildKaiserBandTable(s.bandType, s.edges, s.fs);
    s.beta = KaiserBeta(d.A);
    // Mode "C" takes dF from the table and the length from dF; mode "S" has both already. On a
    // failed estimate s.N keeps its previous value.
    if (!specified) {
        s.dF = s.table.dF;
        const KaiserLengthResult L = EstimateKaiserLength(d.A, s.dF);
        if (L.status != KaiserLengthStatus::Ok) {
            LengthFailure(L.message);
            return Next::ParameterForm;
        }
        s.N = L.length;
    }
    return Next::Summary;
}

// Offers three ways to equalise the two transitions: moving the lower edge, moving the upper edge,
// or moving both. Returns true as well when nothing needs changing, and then nothing is drawn.
bool AdjustTransitions(LumbrazeState& s) {
    const TransitionProposal p = ProposeEqualTransitions(s.bandType, s.edges, s.fs);
    if (!p.needed) return true;
    const bool bandpass = s.bandType == kBandBandpass;
    pc::NewLine();
    pc::NewLine();
    ClearWindow(25, 1, 25, 80, 31);
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    pc::PrintLine(bandpass
                      ? " * Stopband edges MUST be adjusted to get equal width transition bands *"
                      : " * Passband edges MUST be adjusted to get equal width transition bands *");
    pc::NewLine();
    pc::PrintLine(
        bandpass
            ? ">  Choose one of the following adjustments ... (Esc to redo specifications)"
            : ">  Choose one of the following adjustments ... (Type Esc to redo specifications)");
    const std::string lower = bandpass ? kEndOfLowerStopband : kEndOfLowerPassband;
    const std::string upper = bandpass ? kBeginningOfUpperStopband : kBeginningOfUpperPassband;
    // One option line; "  <-- Not allowed" in colour 10 for an edge outside 0 .. fs/2.
    auto optionLine = [&](int column, const std::string& text, const std::string& label,
                          float value) {
        pc::PrintTab(column);
        pc::PrintItem(text + label + " (Hz)" + " =" + pc::PrintForm(value));
        if (!EdgeAllowed(value, s.fs)) {
            pc::Color(10, 1);
            pc::PrintItem("  <-- Not allowed");
            pc::Color(15, 1);
        }
        pc::NewLine();
    };
    pc::NewLine();
    optionLine(10, "1. ", lower, p.option1);
    pc::NewLine();
    optionLine(10, "2. ", upper, p.option2);
    pc::NewLine();
    optionLine(10, "3. ", lower, p.option3Lower);
    // Second half of option 3, without a number of its own; column 13 is column 10 plus the three
    // characters of "3. ", so both labels line up.
    optionLine(13, "", upper, p.option3Upper);
    pc::NewLine();
    const int row = pc::CsrLin();
    for (;;) {
        pc::Locate(row, 1);
        pc::PrintItem(std::string(20, '.') + "Choice (1,2,3, or Esc)");
        // Discards keys pressed ahead of the prompt, so that an earlier keystroke does not pick an
        // option.
        pc::FlushKeys();
        const int key = pc::WaitKey();
        if (key == pc::kKeyEsc) return false;
        // The range test comes first, so ApplyTransitionOption sees 1 to 3: key '2' minus '0'
        // gives 2. If it refuses the option, the user gets the same message as for a wrong key and
        // may choose again.
        if (key >= '1' && key <= '3' && ApplyTransitionOption(s.bandType, key - '0', p, s.edges))
            return true;
        ShowMessageLine(row, kInvalidEntry);
    }
}

}  // namespace velkor::lumbraze
