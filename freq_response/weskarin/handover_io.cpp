/*
 * Copies the file name, data path and printer type out of the block at the start, and chains back
 * to the shell, updating the block only after the menu.
 */
#include "freq_response/weskarin/handover_io.h"

#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::weskarin {

void ReadHandOver(WeskarinState& s) {
    s.dataFileName = s.block.DataFileName;
    s.dataPath = s.block.DataPath;
    s.printerType = s.block.PrinterType;
}

void ReturnWithoutDesign(WeskarinState& s) { ChainTo(kVelkor25, s.block); }

void ReturnToShell(WeskarinState& s) {
    if (IsIir(s)) s.block.FilterOrder = s.filterOrder;
    s.block.ZohCompensated = s.zohCompensated;
    ChainTo(kVelkor25, s.block);
}

}  // namespace velkor::weskarin
