// Owned by the equiripple FIR design subsystem (fir_equiripple).
//
// The equiripple extension of the hand-over block: deviation, coefficient half
// and the dense-grid work arrays of the exchange algorithm. The desired-
// magnitude program sizes and fills the grid, the exchange program leaves the
// deviation and the first half of the impulse response, and the results
// program reports them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace velkor {

struct EquirippleExtension {
    // Weighted deviation of the current or final extremal set, never negative.
    double Deviation = 0;
    // h(1) .. h(M), indices 0 to S: h(1) is the outermost tap, h(M) the centre
    // tap (odd length) or the last tap of the first half (even length).
    pc::BoundedArray<float> HalfImpulseResponse;
    // Grid points 1 .. G, indices 0 to 16*S.
    pc::BoundedArray<float> GridDesired;
    pc::BoundedArray<float> GridFrequency;  // fraction of the sampling frequency, ascending
    pc::BoundedArray<float> GridWeight;
    // E(1) .. E(M+1), ascending grid indices, E(M+1) = G on entry to the
    // exchange; element M+2 is the exchange's work slot. Indices 0 to S.
    pc::BoundedArray<int16_t> ExtremalIndex;
    bool operator==(const EquirippleExtension&) const = default;
};

// Visits every field in block order; see suite/handover.h for the visitor.
template <class V>
void VisitFields(V& v, EquirippleExtension& e) {
    v.Field("Deviation", e.Deviation);
    v.Field("HalfImpulseResponse", e.HalfImpulseResponse);
    v.Field("GridDesired", e.GridDesired);
    v.Field("GridFrequency", e.GridFrequency);
    v.Field("GridWeight", e.GridWeight);
    v.Field("ExtremalIndex", e.ExtremalIndex);
}

}  // namespace velkor
