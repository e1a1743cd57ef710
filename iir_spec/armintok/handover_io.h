// Everything the specification program reads from or writes to the
// hand-over block, and one chain for each occasion to leave the program.
#pragma once

#include "iir_spec/armintok/state.h"
#include "iir_spec/armintok/stored_spec.h"

namespace velkor::armintok {

// At start: the row of the design program table the start works for.
int16_t DesignModeAtStart(const ArmintokState& s);
bool StartedForModify(const ArmintokState& s);
bool OrderOrModifyPath(const ArmintokState& s);
// Band type 1..4 when the block holds a specification to show, else 0.
int16_t SpecificationInBlock(const ArmintokState& s);
const std::string& DataFileName(const ArmintokState& s);
const SpecExtension& ToleranceInBlock(const ArmintokState& s);

// The tolerance fields as the texts give them (every preview and once more
// before a chain).
void StoreTolerance(ArmintokState& s, const SpecExtension& spec);
// From now on the form edits the specification it showed.
void ReleaseSpecification(ArmintokState& s);
// A stored specification read by the modify path.
void StoreReadSpecification(ArmintokState& s, const StoredSpec& stored);
// The category chosen on the order-estimate and modify paths.
void StoreCategory(ArmintokState& s, const char* actionCode);

[[noreturn]] void ChainUnsupportedDisplay(ArmintokState& s);
[[noreturn]] void ChainNoTarget(ArmintokState& s);
[[noreturn]] void ChainModifyRefused(ArmintokState& s);
// A multiband equiripple design: its band table goes to the equiripple program.
[[noreturn]] void ChainMultiband(ArmintokState& s, const StoredSpec& stored);
[[noreturn]] void ChainCancelled(ArmintokState& s);
[[noreturn]] void ChainBlankCategory(ArmintokState& s);
// Confirmed: the band type and the tolerance fields, to the program of the row.
[[noreturn]] void ChainConfirmed(ArmintokState& s);

}  // namespace velkor::armintok
