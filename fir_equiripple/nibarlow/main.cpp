// NIBARLOW: the desired magnitude and the dense grid of an equiripple design.
#include "fir_equiripple/nibarlow/handover_io.h"
#include "fir_equiripple/nibarlow/screens.h"

int main() {
    velkor::nibarlow::NibarlowState s;
    velkor::nibarlow::StartNibarlow(s);
    velkor::nibarlow::DesiredMagnitudeMain(s);
}
