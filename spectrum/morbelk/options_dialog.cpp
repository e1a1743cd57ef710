/*
 * Asks up to three questions in turn: the normalization, the selected component if one is needed,
 * and then the listing's filter or the plot's scale. The answers go straight into the caller's
 * options, so a question asked again opens on the answer just given. Esc at the first question
 * cancels the dialogue; Esc at a later one, or a refused component, starts again from the first.
 */
#include "spectrum/morbelk/options_dialog.h"

#include <string>
#include <vector>

#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "platform/keys.h"
#include "platform/number_parse.h"
#include "platform/screen.h"
#include "spectrum/morbelk/screen_parts.h"

namespace velkor::morbelk {
namespace {

// Entry 0 is the heading, so the position of each other entry is the code stored in the options.
const std::vector<std::string> kNormalization = {"SPECTRUM MAGNITUDE NORMALIZATION OPTIONS", "Unnormalized",
                                                 "Normalized relative to the maximum component",
                                                 "Normalized relative to a selected component"};
const std::vector<std::string> kSelection = {"SPECIFY SELECTED COMPONENT", "By frequency", "By component number"};
const std::vector<std::string> kEditing = {"DATA EDITING OPTIONS", "Print all spectral values",
                                           "Print only values above specified threshold",
                                           "Print only values below specified threshold"};
const std::vector<std::string> kScale = {"MAGNITUDE SCALE", "Linear", "Logarithmic (dB)"};

constexpr BoxOptions kClearOnEsc = {.allowEsc = true, .close = ChoiceBoxClose::ClearOnEsc};

// The selected component; false to start again.
bool AskComponent(MorbelkState& s, SpectrumOptions& o) {
    const SpectrumState& st = s.spectrum;
    const int by = Choose(s, kSelection, 12, 25, o.selection, kClearOnEsc);
    if (by == 0) {
        ClearWindow(12, 1, 16, 80, 31);
        return false;
    }
    o.selection = by;
    const bool frequency = by == 1;
    // The comma operator prints the prompt first; the field then opens at the cursor position the
    // prompt leaves.
    const EditFieldResult r = frequency ? (PutAt(13, 45, "> Frequency (HZ) = "), EditField("", 14))
                                        : (PutAt(14, 45, "> FFT component # = "), EditField("", 14));
    if (r.key == pc::kKeyEsc) {
        ClearWindow(12, 1, 16, 80, 31);
        return false;
    }
    const float v = pc::ValSingle(r.text);
    // The limit follows the kind of entry: at 8000 samples a second a frequency may be 0 to 4000,
    // and with FftHalf 512 a component may be 0 to 512.
    const float top = frequency ? st.DataSamplingFrequency / 2.0f : static_cast<float>(st.FftHalf);
    // Written as a negated "in range" test so that a NaN, which fails every comparison, is refused
    // too.
    if (!(v >= 0 && v <= top)) {
        RejectionTone();
        ClearWindow(12, 1, 16, 80, 31);
        return false;
    }
    o.value = v;
    return true;
}

}  // namespace

void PrintOptionsDialog(MorbelkState& s, SpectrumOptions& o, OptionsForm form) {
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    PutAt(2, 29, form == OptionsForm::Print ? "PRINTOUT CUSTOMIZATION" : "PLOTTING CUSTOMIZATION");
    for (;;) {
        // Removes the component question of an earlier round before the first box opens again.
        ClearWindow(12, 1, 16, 80, 31);
        pc::Color(15, 1);
        const int n = Choose(s, kNormalization, 5, 16, o.normalization, kClearOnEsc);
        if (n == 0) {
            // Zero is the cancel mark the caller tests; the other fields may already hold new
            // answers.
            o.normalization = 0;
            return;
        }
        o.normalization = n;
        if (n == 3 && !AskComponent(s, o)) continue;
        if (form == OptionsForm::Print) {
            // This box stays on the screen when closed, since the threshold prompt is written on
            // its row 20 area next.
            const int e = Choose(s, kEditing, 18, 17, o.third, {.allowEsc = true, .close = ChoiceBoxClose::Leave});
            if (e == 0) {
                ClearWindow(18, 1, 24, 80, 31);
                continue;
            }
            o.third = e;
            // Listing all values needs no threshold, so the one passed in is left as it was.
            if (e != 1) {
                PutAt(20, 48, ">Threshold (dB) = ");
                const EditFieldResult r = EditField("", 14);
                if (r.key == pc::kKeyEsc) {
                    ClearWindow(18, 1, 24, 80, 31);
                    continue;
                }
                o.threshold = pc::ValSingle(r.text);
            }
        } else {
            const int c = Choose(s, kScale, 18, 30, o.third, kClearOnEsc);
            if (c == 0) {
                ClearWindow(18, 1, 24, 80, 31);
                continue;
            }
            o.third = c;
        }
        pc::Cls();
        return;
    }
}

}  // namespace velkor::morbelk
