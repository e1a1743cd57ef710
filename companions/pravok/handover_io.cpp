/*
 * Keeps the rest of the program off the block's fields: thin readers, one design call, and exits
 * that adjust the block where needed before chaining away.
 */
#include "companions/pravok/handover_io.h"

#include "companions/pravok/design_into_handover.h"
#include "companions/pravok/order_choice.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::pravok {

bool SpecificationHandedOn(const PravokState& s) { return s.block.SpecBandType != 0; }

void ReadStart(PravokState& s) {
    const int16_t band = s.block.SpecBandType;
    // The range test relies on the band codes from lowpass to bandstop being consecutive; any
    // other code becomes 0, which the main program refuses.
    s.bandType = band >= kBandLowpass && band <= kBandBandstop ? band : 0;
    s.approximation = ApproximationOf(s.block.ActionCode, s.block.DesignTypeCode);
}

const SpecExtension& Specification(const PravokState& s) { return s.block.spec; }
const PrototypeExtension& Prototype(const PravokState& s) { return s.block.proto; }
int16_t DigitalOrder(const PravokState& s) { return s.block.FilterOrder; }

Status DesignOrder(PravokState& s, int order) {
    return DesignIntoHandOver(s.block, s.approximation, order, &s.selectivity);
}

void ChainNothingToDesign(PravokState& s) { ChainTo(kVelkor25, s.block); }

void ChainChangeSpecification(PravokState& s) {
    // Puts the approximation now in use into the block, whichever code it was read from.
    s.block.DesignTypeCode = DesignCode(s.approximation);
    ChainTo(kArmintok, s.block);
}

void ChainLeave(PravokState& s) {
    // Zero is the value SpecificationHandedOn takes as no specification.
    s.block.SpecBandType = 0;
    ChainTo(kVelkor25, s.block);
}

void ChainRealize(PravokState& s) { ChainTo(kHolvanik, s.block); }

}  // namespace velkor::pravok
