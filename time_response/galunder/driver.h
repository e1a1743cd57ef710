// The computation driver and the dialogs that set how it stops.
#pragma once

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// The input sample of time index n; a forced response beyond the buffer gets 0.
float InputAt(const TimeResponseState& st, long n);
// Computes samples from TimeIndex on until a stop; StopReason tells why.
void RunResponse(GalunderState& s);
void SetBreakpoints(GalunderState& s);
void ChooseOverflowAction(GalunderState& s);
void ChooseSnapshotMode(GalunderState& s);

}  // namespace velkor::galunder
