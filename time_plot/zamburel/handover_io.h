// The only place the sample plotter reads or writes the hand-over block.
#pragma once

#include "time_plot/zamburel/state.h"

namespace velkor::zamburel {

// Back to the shell; the block carries the excitation file named by the
// last forced response read.
[[noreturn]] void ReturnToShell(ZamburelState& s);
void StoreExcitationFileName(ZamburelState& s, const std::string& name);
const std::string& DataFileName(const ZamburelState& s);
const std::string& PrinterType(const ZamburelState& s);

}  // namespace velkor::zamburel
