// LUMBRAZE: linear-phase FIR filters by the Kaiser window method.
#include "fir_kaiser/lumbraze/handover_io.h"
#include "fir_kaiser/lumbraze/kaiser_main.h"

int main() {
    velkor::lumbraze::LumbrazeState s;
    velkor::lumbraze::StartLumbraze(s);
    velkor::lumbraze::KaiserDesignMain(s);
}
