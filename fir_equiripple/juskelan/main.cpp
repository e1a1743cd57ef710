// JUSKELAN: the equiripple design's results, its filter data file, its
// listing, and the way on.
#include "fir_equiripple/juskelan/handover_io.h"
#include "fir_equiripple/juskelan/screens.h"

int main() {
    velkor::juskelan::JuskelanState s;
    velkor::juskelan::StartJuskelan(s);
    velkor::juskelan::ResultsMain(s);
}
