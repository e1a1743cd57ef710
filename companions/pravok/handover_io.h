// Everything the prototype design program reads from or writes to the
// hand-over block, and one chain for each occasion to leave it.
#pragma once

#include "companions/pravok/state.h"
#include "suite/status.h"

namespace velkor::pravok {

// At start: the band type and approximation the block asks for. False when
// the block holds no specification (a cancel in the specification program).
bool SpecificationHandedOn(const PravokState& s);
void ReadStart(PravokState& s);
const SpecExtension& Specification(const PravokState& s);
const PrototypeExtension& Prototype(const PravokState& s);
int16_t DigitalOrder(const PravokState& s);

// Designs the prototype of the order into the block.
Status DesignOrder(PravokState& s, int order);

// Nothing to design: the shell, the block as it came.
[[noreturn]] void ChainNothingToDesign(PravokState& s);
// Back to the specification program, which shows the specification.
[[noreturn]] void ChainChangeSpecification(PravokState& s);
// Esc: the shell, with the specification void.
[[noreturn]] void ChainLeave(PravokState& s);
// The designed prototype to the realization program.
[[noreturn]] void ChainRealize(PravokState& s);

}  // namespace velkor::pravok
