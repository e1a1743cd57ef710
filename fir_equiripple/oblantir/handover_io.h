// The only place OBLANTIR reads or writes the hand-over block: the start, the
// exchange's end and the two chains.
#pragma once

#include "fir_equiripple/oblantir/state.h"

namespace velkor::oblantir {

// Starts the program on the block the desired-magnitude program left, sizes
// the working storage from FirLength and reads G from E(M+1).
void StartOblantir(OblantirState& s);

// Runs the exchange on the block's grid with the program's poll; when it
// gave coefficients, the taps go into the block and are measured and judged
// (s.handedOn).
ExchangeResult RunExchange(OblantirState& s, const ExchangePoll& poll);

// After the exchange: the measured weighted error of the taps (a failed
// design's zeros, or a broken-down design's deviation 0 with its taps kept)
// and the end's outcome, iterations and reason.
void RecordExchangeEnd(OblantirState& s, const ExchangeResult& r);

// The results program with the design; ZohCompensated and
// ExcitationFileName go on unchanged.
[[noreturn]] void ChainToResults(OblantirState& s);
// "Modify filter specifications and try again": the specification program.
[[noreturn]] void ChainToSpecification(OblantirState& s);

// What the intro screen shows of the block.
const SpecExtension& Spec(const OblantirState& s);

}  // namespace velkor::oblantir
