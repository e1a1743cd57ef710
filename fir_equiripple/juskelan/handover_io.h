// The only place JUSKELAN reads or writes the hand-over block: the start, the
// figures' deviation, the stored design and one chain per way of leaving.
#pragma once

#include <string>
#include <vector>

#include "fir_equiripple/juskelan/state.h"

namespace velkor::juskelan {

// Starts the program on the exchange program's block: FilterOrder :=
// FirLength, LatestDesignFile := "" (the latest file of this run).
void StartJuskelan(JuskelanState& s);
// The first-half taps h(1) .. h(M) as the block holds them.
std::vector<float> HalfTaps(const JuskelanState& s);
// "Proceed" on a zero deviation: Deviation := 1E-8.
void ProceedOnZeroDeviation(JuskelanState& s);
// Names the design's file through the file index: 0, 27 or -1.
int NameDesignFile(JuskelanState& s, std::string& name);
// Once the file is written: LatestDesignFile, DataFileName and the scaled taps.
void RecordStoredDesign(JuskelanState& s, const std::string& name, const std::vector<float>& taps);

[[noreturn]] void ChainToSpecification(JuskelanState& s);
[[noreturn]] void ChainToFrequencyResponse(JuskelanState& s);
[[noreturn]] void ChainToShell(JuskelanState& s);
// "Cancel this design.": the suite ends.
[[noreturn]] void EndDesign(JuskelanState& s);

}  // namespace velkor::juskelan
