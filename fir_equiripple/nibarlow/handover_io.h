// The only place NIBARLOW reads or writes the hand-over block's chain and
// grid fields: the start, the grid and one chain per way of leaving.
#pragma once

#include <string>

#include "fir_equiripple/nibarlow/state.h"

namespace velkor::nibarlow {

// Starts the program: the equiripple arrays sized from the length, no DMR
// file, no exchange outcome.
void StartNibarlow(NibarlowState& s);
// The dense grid of the band table and the points, into the block.
GridResult BuildGrid(NibarlowState& s);
// The zero-order-hold answer: compensates the grid when yes.
void SetZeroOrderHold(NibarlowState& s, bool compensate);

// The data path and the sampling frequency, for the file screens.
const std::string& DataPath(const NibarlowState& s);
float SamplingFrequency(const NibarlowState& s);

// PROCEED: the exchange program on the grid, with the DMR file's name when
// the points in use are its content.
[[noreturn]] void ChainToExchange(NibarlowState& s);
// MODIFY: back to the specification.
[[noreturn]] void ChainToSpecification(NibarlowState& s);
// YES to "EXIT NOW ?".
[[noreturn]] void ChainToShell(NibarlowState& s);

}  // namespace velkor::nibarlow
