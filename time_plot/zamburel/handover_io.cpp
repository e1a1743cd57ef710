/*
 * Thin access to the block inside ZamburelState: ReturnToShell hands that same block to ChainTo,
 * so an excitation name has to be stored before it.
 */
#include "time_plot/zamburel/handover_io.h"

#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::zamburel {

void ReturnToShell(ZamburelState& s) { ChainTo(kVelkor25, s.block); }

void StoreExcitationFileName(ZamburelState& s, const std::string& name) {
    s.block.ExcitationFileName = name;
}

const std::string& DataFileName(const ZamburelState& s) { return s.block.DataFileName; }
const std::string& PrinterType(const ZamburelState& s) { return s.block.PrinterType; }

}  // namespace velkor::zamburel
