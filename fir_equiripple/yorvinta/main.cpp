// YORVINTA: the specification of an equiripple FIR design.
#include "fir_equiripple/yorvinta/handover_io.h"
#include "fir_equiripple/yorvinta/yorvinta_main.h"

int main() {
    velkor::yorvinta::YorvintaState s;
    velkor::yorvinta::StartYorvinta(s);
    velkor::yorvinta::EquirippleSpecificationMain(s);
}
