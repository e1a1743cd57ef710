/*
 * Copies the start values out of the hand-over block, writes the filter order back, and closes the
 * channel before chaining to the shell.
 */
#include "quantize/kestavin/handover_io.h"

#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::kestavin {

void ReadHandOver(KestavinState& s) {
    s.dataFileName = s.block.DataFileName;
    s.printerType = s.block.PrinterType;
}

void RecordFilterOrder(KestavinState& s, int16_t order) { s.block.FilterOrder = order; }

void ReturnToShell(KestavinState& s) {
    pc::CloseFile(s.channel);
    ChainTo(kVelkor25, s.block);
}

}  // namespace velkor::kestavin
