/*
 * Runs the program as a loop over screens: each call works on the shared state and returns the
 * screen to show next, starting with Restart. The loop has no exit of its own; the program ends
 * inside a screen that chains to another program.
 */
#include "fir_kaiser/lumbraze/kaiser_main.h"

#include "fir_kaiser/lumbraze/screens.h"

namespace velkor::lumbraze {

void KaiserDesignMain(LumbrazeState& s) {
    Next next = Next::Restart;
    for (;;) {
        // Without a default, a compiler can warn when a new Next value has no case.
        switch (next) {
            case Next::Restart:
                next = Restart(s);
                break;
            case Next::SamplingFrequency:
                next = SamplingFrequencyScreen(s);
                break;
            case Next::Length:
                next = LengthScreen(s);
                break;
            case Next::BandTypeMenu:
                next = BandTypeMenu(s);
                break;
            case Next::ParameterForm:
                next = EnterBandSpecs(s);
                break;
            case Next::Summary:
                next = ShowKaiserSpecification(s);
                break;
            case Next::Accept:
                next = AcceptDesign(s);
                break;
            case Next::StoredDesign:
                next = StoredDesignScreen(s);
                break;
        }
    }
}

}  // namespace velkor::lumbraze
