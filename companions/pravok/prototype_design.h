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

#include "companions/pravok/analog_prototypes.h"
#include "iir_realize/prototype_extension.h"
#include "iir_spec/spec_extension.h"
#include "shell/handover.h"

namespace velkor {

struct PravokStatus {
    bool ok = true;
    std::string message;
};

struct PrototypeDesign {
    std::string designTypeCode;  // "BUTTR", "CHEBY", "CHEB2", "ELLIP"
    int16_t filterOrder = 0;     // order of the digital filter
    PrototypeExtension proto;
    pravok::AnalogPrototype analog;  // the 64-bit prototype behind proto
    double selectivity = 0;          // k of the lowpass equivalent (64-bit)
};

// The highest digital filter order: the order must fit the two digits a
// design file name gives it.
inline constexpr int kMaxFilterOrder = 99;

// bandType 1 lowpass .. 4 bandstop; approximation 1 Butterworth .. 4 elliptic;
// filterOrder the digital order (for bandpass and bandstop even: twice the
// prototype order). Reads FP, FA (lowpass, highpass) or FP1, FP2, FA1, FA2,
// Amax, Amin and SamplingFrequency of spec. On failure out is untouched.
PravokStatus DesignPrototype(const SpecExtension& spec, int bandType, int approximation,
                             int filterOrder, PrototypeDesign& out);

// The code of an approximation index 1..4, or "" for another index.
const char* ApproximationCode(int approximation);

// Runs the design for the specification in the block (band type
// SpecBandType) and leaves what the realization program expects:
// DesignTypeCode, FilterOrder and the prototype extension. The specification
// extension stays as received. On failure the block is untouched.
PravokStatus DesignIntoHandOver(HandOver& b, int approximation, int filterOrder);

}  // namespace velkor
