#include "shell/velkor25/handover_io.h"

#include <cstddef>

#include "shell/program.h"
#include "shell/start_fixups.h"
#include "shell/velkor25/menu_tables.h"
#include "suite/codes.h"

namespace velkor::velkor25 {

void ReadHandOver(ShellState& s) { StartSuiteProgram(kVelkor25, s.block); }

void FixUpHandOver(ShellState& s) { ApplyShellStartFixups(s.block); }

bool FreshStart(const ShellState& s) { return NeedsSetUp(s.block); }

void ChainToMenuItem(ShellState& s, const std::string& code, bool takesFile, int row, int column) {
    HandOver& b = s.block;
    if (!takesFile) b.DesignTypeCode = column == 1 && row >= 2 && row <= 6 ? DesignCode(row - 1) : "";
    b.ActionCode = code;
    b.SpecBandType = 0;
    if (b.DataFileName != "CON:") b.LastReferencedFile = b.DataFileName;
    ChainTo(Tables().program[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], b);
}

}  // namespace velkor::velkor25
