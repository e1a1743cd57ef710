#include "shell/velkor25/handover_io.h"

#include <cstddef>

#include "shell/program.h"
#include "shell/start_fixups.h"
#include "shell/velkor25/menu_tables.h"
#include "suite/codes.h"

namespace velkor::velkor25 {
namespace {

void TakeFields(ShellState& s) {
    const HandOver& b = s.block;
    s.dataPath = b.DataPath;
    s.printerType = b.PrinterType;
    s.latestDesignFile = b.LatestDesignFile;
    s.lastReferencedFile = b.LastReferencedFile;
    s.dataFileName = b.DataFileName;
    s.excitationFileName = b.ExcitationFileName;
    // The column indexes the menu's tables: one outside them (a damaged or
    // foreign block) is taken as no column used yet.
    s.lastMenuColumn = b.LastMenuColumn >= 0 && b.LastMenuColumn < kMenuColumns ? b.LastMenuColumn : 0;
}

void GiveFieldsBack(ShellState& s) {
    HandOver& b = s.block;
    b.DataPath = s.dataPath;
    b.PrinterType = s.printerType;
    b.LatestDesignFile = s.latestDesignFile;
    b.LastReferencedFile = s.lastReferencedFile;
    b.DataFileName = s.dataFileName;
    b.ExcitationFileName = s.excitationFileName;
    b.LastMenuColumn = static_cast<int16_t>(s.lastMenuColumn);
}

}  // namespace

void ReadHandOver(ShellState& s) {
    StartSuiteProgram(kVelkor25, s.block);
    TakeFields(s);
}

void FixUpHandOver(ShellState& s) {
    GiveFieldsBack(s);
    ApplyShellStartFixups(s.block);
    TakeFields(s);
}

bool FreshStart(const ShellState& s) { return s.dataPath.empty(); }

void ChainToMenuItem(ShellState& s, const std::string& code, bool takesFile, int row, int column) {
    GiveFieldsBack(s);
    HandOver& b = s.block;
    if (!takesFile) b.DesignTypeCode = column == 1 && row >= 2 && row <= 6 ? DesignCode(row - 1) : "";
    b.ActionCode = code;
    b.SpecBandType = 0;
    if (b.DataFileName != "CON:") b.LastReferencedFile = b.DataFileName;
    TryChainTo(Tables().program[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], b);
    TakeFields(s);  // the shell goes on with the block as it would have handed it over
}

}  // namespace velkor::velkor25
