/*
 * Runs the specification screens as a state machine: each screen returns the Next value that
 * selects the following one, and the shared state carries the specification between them. The loop
 * has no exit of its own, so the program leaves it when a screen chains out.
 */
#include "fir_equiripple/yorvinta/yorvinta_main.h"

#include "fir_equiripple/yorvinta/screens.h"
#include "platform/screen.h"
#include "suite/codes.h"

namespace velkor::yorvinta {

void EquirippleSpecificationMain(YorvintaState& s) {
    pc::Color(15, 1);
    pc::Cls();
    // A specification handed back opens its own form; otherwise the title.
    Next next = Next::Title;
    const int arriving = s.block.SpecBandType;
    if (arriving == kBandMultiband) {
        next = Next::MultibandForm;
    } else if (arriving != 0) {
        // ToleranceForm reads its type from s.type; it clears SpecBandType itself once the
        // specification has been shown.
        s.type = arriving;
        next = Next::ToleranceForm;
    }
    for (;;) {
        switch (next) {
            case Next::Title:
                next = TitleScreen(s);
                break;
            case Next::ToleranceForm:
                next = ToleranceForm(s);
                break;
            case Next::LengthStep:
                next = LengthStep(s);
                break;
            case Next::MultibandForm:
                next = MultibandForm(s);
                break;
        }
    }
}

}  // namespace velkor::yorvinta
