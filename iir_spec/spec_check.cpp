/*
 * Tests a specification in a fixed sequence and returns the message of the first test that fails.
 * The sampling frequency comes before the edges, which are compared against fs/2. The band type
 * picks the edges to compare, so those of other types may hold anything.
 */
#include "iir_spec/spec_check.h"

#include <cmath>
#include <initializer_list>

#include "iir_spec/order_estimate.h"

namespace velkor {

namespace {

// True when every value is greater than the one before (false for any NaN).
bool StrictlyIncreasing(std::initializer_list<float> values) {
    const float* prev = nullptr;
    for (const float& v : values) {
        if (std::isnan(v)) return false;
        if (prev != nullptr && !(*prev < v)) return false;
        prev = &v;
    }
    return true;
}

}  // namespace

const char* CheckToleranceSpec(const SpecExtension& spec, int16_t bandType) {
    if (bandType < kBandLowpass || bandType > kBandBandstop) return "band type must be 1 to 4";
    const float fs = spec.SamplingFrequency;
    if (!(std::isfinite(fs) && fs > 0.0f)) return "sampling frequency must be finite and positive";
    if (!(std::isfinite(spec.Amax) && spec.Amax > 0.0f)) return "Amax must be finite and positive";
    if (!std::isfinite(spec.Amin)) return "Amin must be finite";
    // Amax is already known to be positive, so this also makes Amin positive.
    if (!(spec.Amin > spec.Amax)) return "Amin must exceed Amax";
    const float half = fs / 2.0f;
    bool inOrder = false;
    switch (bandType) {
        case kBandLowpass:
            inOrder = StrictlyIncreasing({0.0f, spec.FP, spec.FA, half});
            break;
        case kBandHighpass:
            inOrder = StrictlyIncreasing({0.0f, spec.FA, spec.FP, half});
            break;
        case kBandBandpass:
            inOrder = StrictlyIncreasing({0.0f, spec.FA1, spec.FP1, spec.FP2, spec.FA2, half});
            break;
        // Only bandstop is left here, since the range test above lets through just 1 to 4. Equal
        // edges fail too: FA1 = FA2 = 1000 is refused.
        default:
            inOrder = StrictlyIncreasing({0.0f, spec.FP1, spec.FA1, spec.FA2, spec.FP2, half});
            break;
    }
    if (!inOrder) return "band edges must increase strictly inside (0, fs/2)";
    return nullptr;
}

}  // namespace velkor
