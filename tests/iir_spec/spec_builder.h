// Builds tolerance specifications for the estimator tests from edges given
// in band order: lowpass FP FA, highpass FA FP, bandpass FA1 FP1 FP2 FA2,
// bandstop FP1 FA1 FA2 FP2 (the order in which they increase).
#pragma once

#include <array>
#include <cstdint>

#include "iir_spec/order_estimate.h"

namespace velkor::testing {

inline SpecExtension MakeSpec(int16_t band, float fs, std::array<float, 4> e, float amax,
                              float amin) {
    SpecExtension s;
    s.SamplingFrequency = fs;
    s.Amax = amax;
    s.Amin = amin;
    switch (band) {
        case kBandLowpass:
            s.FP = s.FP1 = e[0];
            s.FA = s.FA1 = e[1];
            break;
        case kBandHighpass:
            s.FA = s.FA1 = e[0];
            s.FP = s.FP1 = e[1];
            break;
        case kBandBandpass:
            s.FA1 = e[0];
            s.FP1 = e[1];
            s.FP2 = e[2];
            s.FA2 = e[3];
            break;
        default:
            s.FP1 = e[0];
            s.FA1 = e[1];
            s.FA2 = e[2];
            s.FP2 = e[3];
            break;
    }
    return s;
}

}  // namespace velkor::testing
