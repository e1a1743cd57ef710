/*
 * Gathers the specification program's access to the hand-over block: small readers, functions that
 * store selected fields, and the chains that leave the program. Each chain finishes its block
 * fields and any screen reset before ChainTo, because control does not come back.
 */
#include "iir_spec/armintok/handover_io.h"

#include "iir_spec/order_estimate.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::armintok {
namespace {

// Text mode in the standard colours, as every chain leaves the screen.
void TextScreen() {
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    pc::Cls();
}

}  // namespace

int16_t DesignModeAtStart(const ArmintokState& s) {
    return DesignModeOf(s.block.ActionCode, s.block.DesignTypeCode);
}
bool StartedForModify(const ArmintokState& s) { return s.block.ActionCode == "MOD"; }
bool OrderOrModifyPath(const ArmintokState& s) {
    return s.block.ActionCode == "ORD" || s.block.ActionCode == "MOD";
}
int16_t SpecificationInBlock(const ArmintokState& s) {
    const int16_t band = s.block.SpecBandType;
    // Values outside lowpass to bandstop, such as the multiband type, read as 0.
    return band >= kBandLowpass && band <= kBandBandstop ? band : 0;
}
const std::string& DataFileName(const ArmintokState& s) { return s.block.DataFileName; }
const SpecExtension& ToleranceInBlock(const ArmintokState& s) { return s.block.spec; }

void StoreTolerance(ArmintokState& s, const SpecExtension& spec) {
    // Copies field by field, so other members of the block's extension keep their values.
    SpecExtension& b = s.block.spec;
    b.FA1 = spec.FA1, b.FA2 = spec.FA2, b.FP1 = spec.FP1, b.FP2 = spec.FP2;
    b.Amax = spec.Amax, b.Amin = spec.Amin, b.SamplingFrequency = spec.SamplingFrequency;
    b.FA = spec.FA, b.FP = spec.FP;
}

void ReleaseSpecification(ArmintokState& s) { s.block.SpecBandType = 0; }

void StoreReadSpecification(ArmintokState& s, const StoredSpec& stored) {
    s.block.spec = stored.spec;
    // The stored order is taken only from an IIR design, and a stored band type of 0 leaves the
    // block's own in place.
    if (stored.iir) s.block.FilterOrder = stored.filterOrder;
    if (stored.specBandType != 0) s.block.SpecBandType = stored.specBandType;
}

void StoreCategory(ArmintokState& s, const char* actionCode) { s.block.ActionCode = actionCode; }

void ChainUnsupportedDisplay(ArmintokState& s) { ChainTo(kVelkor25, s.block); }
void ChainNoTarget(ArmintokState& s) { ChainTo(kVelkor25, s.block); }
void ChainModifyRefused(ArmintokState& s) { ChainTo(kVelkor25, s.block); }

void ChainMultiband(ArmintokState& s, const StoredSpec& stored) {
    s.block.spec = stored.spec;
    s.block.SpecBandType = kBandMultiband;
    ChainTo(kYorvinta, s.block);
}

void ChainCancelled(ArmintokState& s) {
    // Clearing the band type tells the next program that no specification comes along; the
    // tolerance fields stay as they are.
    s.block.SpecBandType = 0;
    TextScreen();
    ChainTo(ProgramOfMode(s.designMode), s.block);
}

void ChainBlankCategory(ArmintokState& s) {
    TextScreen();
    ChainTo(kVelkor25, s.block);
}

void ChainConfirmed(ArmintokState& s) {
    HandOver& b = s.block;
    StoreTolerance(s, SpecOfTexts(s.texts, b.spec));
    const int16_t band = BandTypeOfText(s.texts.bandType);
    b.SpecBandType = band;
    // LastBandType keeps its previous value when the text names no band type.
    if (band != 0) b.LastBandType = band;
    if (band == kBandLowpass || band == kBandHighpass) {
        // Must follow StoreTolerance, which writes FA and FP too and would overwrite these
        // single-edge values.
        b.spec.FA = b.spec.FA1;
        b.spec.FP = b.spec.FP1;
    }
    TextScreen();
    ChainTo(ProgramOfMode(s.designMode), b);
}

}  // namespace velkor::armintok
