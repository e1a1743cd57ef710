/*
 * Moves values between the program's state and the hand-over block: four texts are read into the
 * state, the filter order and excitation file name are written back, and the block goes along when
 * chaining.
 */
#include "spectrum/morbelk/handover_io.h"

#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::morbelk {

void ReadHandOver(MorbelkState& s) {
    s.dataFileName = s.block.DataFileName;
    s.actionCode = s.block.ActionCode;
    s.dataPath = s.block.DataPath;
    s.printerType = s.block.PrinterType;
}

void RecordFilterOrder(MorbelkState& s, int order) { s.block.FilterOrder = static_cast<int16_t>(order); }

void RecordExcitationFile(MorbelkState& s, const std::string& name) { s.block.ExcitationFileName = name; }

void ReturnToShell(MorbelkState& s) { ChainTo(kVelkor25, s.block); }

}  // namespace velkor::morbelk
