/*
 * Copies the filter order into the hand-over block and chains to the shell with that block, either
 * at once or after a key.
 */
#include "time_response/galunder/handover_io.h"

#include "lib/dialogs.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::galunder {

void StoreFilterOrder(GalunderState& s, int order) { s.block.FilterOrder = static_cast<int16_t>(order); }

void ReturnToShell(GalunderState& s) {
    WaitForKey(WaitForKeyForm::EndsLine);
    ChainTo(kVelkor25, s.block);
}

void ChainToShell(GalunderState& s) { ChainTo(kVelkor25, s.block); }

}  // namespace velkor::galunder
