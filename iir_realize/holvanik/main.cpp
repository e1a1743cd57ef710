// HOLVANIK, the realization program: the analog prototype that PRAVOK left
// becomes a cascade of sections, which the user orders, scales, inspects and
// stores in filter data files.
#include "iir_realize/holvanik/handover_io.h"
#include "iir_realize/holvanik/menu.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "suite/codes.h"

int main() {
    velkor::holvanik::HolvanikState s;
    velkor::StartSuiteProgram(velkor::kHolvanik, s.block);
    if (const velkor::Status st = velkor::holvanik::TakeOverPrototype(s); !st.ok)
        velkor::holvanik::RefuseBlock(s, st.message);
    pc::Color(15, 1);
    pc::Cls();
    velkor::holvanik::MainLoop(s);
}
