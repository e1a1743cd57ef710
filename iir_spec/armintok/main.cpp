// ARMINTOK, the specification program: a tolerance specification entered or
// revised in the form, a design category picked, and the specification
// handed to the design program.
#include "iir_spec/armintok/category_table.h"
#include "iir_spec/armintok/handover_io.h"
#include "iir_spec/armintok/spec_form.h"
#include "iir_spec/armintok/start.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "suite/codes.h"

int main() {
    using namespace velkor::armintok;
    ArmintokState s;
    velkor::StartSuiteProgram(velkor::kArmintok, s.block);
    pc::Color(15, 1);
    pc::Cls();
    ChooseDesignMode(s);
    CheckDisplay(s);
    InitialTexts(s);
    for (;;) {
        const bool cancelled = SpecificationForm(s);
        if (AfterFormPrompt(s, cancelled) == 'R') continue;
        if (cancelled) ChainCancelled(s);
        StoreTolerance(s, SpecOfTexts(s.texts, ToleranceInBlock(s)));
        if (OrderOrModifyPath(s)) {
            const CategoryResult pick = FilterCategoryTable(s);
            if (pick.choice == CategoryChoice::Redo) continue;
            if (pick.choice == CategoryChoice::Blank) ChainBlankCategory(s);
        }
        ChainConfirmed(s);
    }
}
