// Owned by the IIR realization subsystem (iir_prototype, iir_realize).
//
// The IIR prototype extension of the hand-over block: the analog prototype that the prototype
// design program leaves for the realization program.
//
// The prototype is a lowpass with n complex pole pairs sigma(i) +- j omega(i),
// n zero pairs +- j Omega(i) (only for the approximations with zeros), an
// optional real pole and a gain at s = 0. The constants K, t1, t2 and k say
// how the realization maps it onto the digital band edges.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace velkor {

struct PrototypeExtension {
    float PrewarpK = 0;              // K of the lowpass and highpass mappings
    float EllipticModulus = 0;       // k, selectivity of an elliptic prototype (0 < k < 1)
    float PrewarpEdge1 = 0;          // t1 of the bandpass and bandstop mappings
    float PrewarpEdge2 = 0;          // t2 > t1 > 0
    pc::BoundedArray<float> PoleRe;  // sigma(i) < 0, i = 1..n; index 0 unused
    pc::BoundedArray<float> PoleIm;  // omega(i), either sign
    pc::BoundedArray<float> ZeroIm;  // Omega(i) of the zero pair +- j Omega(i)
    float RealPole = 0;              // sigma0 < 0 of an odd-order prototype
    float GainFactor = 0;            // gain of the prototype at s = 0
    std::string OrderParity;         // "EVEN" or "ODD"
    int16_t SectionsPerPair = 0;     // 1 lowpass/highpass, 2 bandpass/bandstop
    int16_t IirBandType = 0;         // 1 lowpass, 2 highpass, 3 bandpass, 4 bandstop
    int16_t ApproximationIndex = 0;  // 1 Butterworth, 2 Chebyshev 1, 3 Chebyshev 2, 4 elliptic
    int16_t PolePairCount = 0;       // n
    bool operator==(const PrototypeExtension&) const = default;
};

// Visits every field in block order; see suite/handover.h for the visitor.
template <class V>
void VisitFields(V& v, PrototypeExtension& e) {
    v.Field("PrewarpK", e.PrewarpK);
    v.Field("EllipticModulus", e.EllipticModulus);
    v.Field("PrewarpEdge1", e.PrewarpEdge1);
    v.Field("PrewarpEdge2", e.PrewarpEdge2);
    v.Field("PoleRe", e.PoleRe);
    v.Field("PoleIm", e.PoleIm);
    v.Field("ZeroIm", e.ZeroIm);
    v.Field("RealPole", e.RealPole);
    v.Field("GainFactor", e.GainFactor);
    v.Field("OrderParity", e.OrderParity);
    v.Field("SectionsPerPair", e.SectionsPerPair);
    v.Field("IirBandType", e.IirBandType);
    v.Field("ApproximationIndex", e.ApproximationIndex);
    v.Field("PolePairCount", e.PolePairCount);
}

}  // namespace velkor
