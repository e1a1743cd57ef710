// The prototype design program's hand-over: it runs the prototype design on
// the specification the block carries and leaves in the block what the
// realization program expects.
#pragma once

#include "suite/handover.h"
#include "suite/status.h"

namespace velkor::pravok {

// Runs the design for the specification in the block (band type
// SpecBandType) and leaves DesignTypeCode, FilterOrder and the prototype
// extension. The specification extension stays as received. On failure the
// block is untouched. selectivity, when given, receives the k the prototype
// was designed for.
Status DesignIntoHandOver(HandOver& b, int approximation, int filterOrder,
                          double* selectivity = nullptr);

}  // namespace velkor::pravok
