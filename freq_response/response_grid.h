// The linear frequency grid of a response: points 0..lastIndex from low to
// high. Shared check so that every kernel refuses a degenerate grid before it
// divides by its point count or its step.
#pragma once

#include <cstdint>

#include "freq_response/freq_status.h"

namespace velkor {

// Refuses a grid of fewer than two points, a zero step and non-finite edges;
// otherwise step := (high - low) / lastIndex in double precision.
FreqStatus CheckResponseGrid(float low, float high, int16_t lastIndex, double& step);

}  // namespace velkor
