// The prototype design program's computation: from a tolerance specification,
// a band type, an approximation and a filter order to the analog prototype
// and the mapping constants of the prototype extension.
//
// The constants are chosen so that the realization's mappings put the digital
// band edges on the specified frequencies:
//   Butterworth, Chebyshev 1: Amax exactly at the passband edge(s);
//   Chebyshev 2:              Amin exactly at the governing stopband edge;
//   elliptic:                 both, with k the specified selectivity (the order
//                             then gives at least Amin in the stopband).
// Bandpass designs are centred on the passband edges, bandstop designs on the
// stopband edges, as the order estimate assumes.
#pragma once

#include <cstdint>
#include <string>

#include "iir_prototype/analog_prototypes.h"
#include "suite/codes.h"
#include "suite/prototype_extension.h"
#include "suite/spec_extension.h"
#include "suite/status.h"

namespace velkor {

struct PrototypeDesign {
    std::string designTypeCode;  // "BUTTR", "CHEBY", "CHEB2", "ELLIP"
    int16_t filterOrder = 0;     // order of the digital filter
    PrototypeExtension proto;
    pravok::AnalogPrototype analog;  // the 64-bit prototype behind proto
    double selectivity = 0;          // k of the lowpass equivalent (64-bit)
};

// bandType 1 lowpass .. 4 bandstop; approximation 1 Butterworth .. 4 elliptic;
// filterOrder the digital order (for bandpass and bandstop even: twice the
// prototype order). Reads FP, FA (lowpass, highpass) or FP1, FP2, FA1, FA2,
// Amax, Amin and SamplingFrequency of spec. On failure out is untouched.
Status DesignPrototype(const SpecExtension& spec, int bandType, int approximation,
                             int filterOrder, PrototypeDesign& out);

// The code of an approximation index 1..4, or "" for another index.
const char* ApproximationCode(int approximation);

}  // namespace velkor
