// The specification values of an FIR design taken from its band table: the
// passband and stopband edges in Hz and the ripple and attenuation, by band
// type. Shared by the programs that read an FIR filter data file.
#pragma once

#include <cstdint>
#include <span>

namespace velkor {

struct BandSpecification {
    float FP1 = 0, FP2 = 0, FA1 = 0, FA2 = 0;  // Hz
    float Amax = 0, Amin = 0;                  // dB
};

// bandType 1 lowpass .. 4 bandstop (suite/codes.h); any other type gives all
// 0. Edges are numbered as the file lists them: edge 2 is the upper edge of
// band 1, edge 3 the lower edge of band 2, and so on; an edge or a loss that
// the table lacks counts 0. low and high are fractions of fs, loss in dB.
BandSpecification SpecificationFromBands(int bandType, float fs, std::span<const float> low,
                                         std::span<const float> high, std::span<const float> loss);

}  // namespace velkor
