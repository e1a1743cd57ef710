/*
 * Settles what a start of the specification form works on and asks for a key once the form is
 * done. The functions share one ArmintokState: the row and the display mode are stored in it, the
 * form's texts are filled from its hand-over block, and its one save buffer serves the message
 * boxes.
 */
#include "iir_spec/armintok/start.h"

#include "iir_spec/armintok/handover_io.h"
#include "iir_spec/armintok/read_specs.h"
#include "iir_spec/armintok/spec_sketch.h"
#include "lib/dialogs.h"
#include "lib/plot_display.h"
#include "platform/keyboard.h"

namespace velkor::armintok {
namespace {

void Message(ArmintokState& s, std::string_view text, int row) {
    MessageBox(text, s.save, MessageBoxOptions{.row = row, .form = MessageBoxForm::ShiftedLeft});
}

}  // namespace

void ChooseDesignMode(ArmintokState& s) {
    s.designMode = DesignModeAtStart(s);
    if (s.designMode == 0) {
        Message(s, " No design was chosen for this start..returning to VELKOR command level ", 10);
        ChainNoTarget(s);
    }
    if (StartedForModify(s)) ReadSpecsFromFdf(s);
}

void CheckDisplay(ArmintokState& s) {
    const PlotDisplay d = CheckDisplayAdapter(s.save, MessageBoxForm::ShiftedLeft);
    if (d == PlotDisplay::Refused) ChainUnsupportedDisplay(s);
    s.display = d == PlotDisplay::Cga ? DisplayMode::Cga : DisplayMode::Ega;
}

void InitialTexts(ArmintokState& s) {
    const int16_t band = SpecificationInBlock(s);
    s.texts = band != 0 ? TextsOfSpecification(ToleranceInBlock(s), band) : FormTexts{};
}

int AfterFormPrompt(ArmintokState& s, bool cancelled) {
    std::string prompt = "...strike a key when ready...(R to redo specs)";
    if (cancelled) {
        FormColour(s, 15);
        prompt = "...user termination" + prompt;
    }
    FormPrint(24, 2, prompt);
    // Blanks the rest of the row up to column 79, so nothing of a longer earlier text stays behind
    // the prompt.
    FormClear(24, 2 + static_cast<int>(prompt.size()), 79);
    const int key = pc::WaitKey();
    // Only a to z are folded: r, 114, gives 114 - 97 + 65 = 82, which is R.
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

}  // namespace velkor::armintok
