// Items 6 and 7: the response block appended to the filter data file, and
// the status report. The block's contents are built without a screen.
#pragma once

#include "freq_response/weskarin/state.h"
#include "shell/datafiles.h"

namespace velkor::weskarin {

// The "<F>" block of the current response: every point at the frequency the
// kernel computed it at (low + i x the 64-bit grid step, as a 32-bit float);
// the section numbers are 0 for an FIR design. Pre: LastIndex >= 1.
FrequencyResponseBlock ResponseBlockOf(const WeskarinState& s);

// The status report's FIR band line for band b (1-based).
std::string StatusBandLine(const LoadedDesign& d, int b);

}  // namespace velkor::weskarin
