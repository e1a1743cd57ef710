// PRAVOK, the prototype design program: the order taken from the estimate
// or typed, the analog prototype designed and shown, and handed on to the
// realization program.
#include "companions/pravok/handover_io.h"
#include "companions/pravok/order_screen.h"
#include "companions/pravok/prototype_screen.h"
#include "shell/program.h"
#include "suite/codes.h"

int main() {
    using namespace velkor::pravok;
    PravokState s;
    velkor::StartSuiteProgram(velkor::kPravok, s.block);
    // A cancel in the specification program hands on no specification.
    if (!SpecificationHandedOn(s)) ChainNothingToDesign(s);
    ReadStart(s);
    if (s.bandType == 0 || s.approximation == 0) {
        ShowRefusal(s, s.bandType == 0 ? "No lowpass, highpass, bandpass or bandstop specification to design"
                                       : "No IIR approximation was chosen for this design");
        ChainNothingToDesign(s);
    }
    EstimateOrder(s);
    for (;;) {
        const OrderChoice choice = OrderScreen(s);
        if (choice.action == OrderAction::Leave) ChainLeave(s);
        if (choice.action == OrderAction::ChangeSpecification) ChainChangeSpecification(s);
        if (const velkor::Status st = DesignOrder(s, choice.order); !st.ok) {
            ShowRefusal(s, st.message);
            continue;
        }
        if (PrototypeScreen(s)) ChainRealize(s);
    }
}
