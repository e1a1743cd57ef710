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

void ReturnToShell(MorbelkState& s) { ChainTo(kVelkor25, s.block); }

}  // namespace velkor::morbelk
