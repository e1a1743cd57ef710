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

// How the exchange ended, as the exchange program hands it to the results
// program (ExchangeOutcomeCode). 0 while no exchange has run on this grid.
inline constexpr int16_t kExchangeEndNone = 0;
inline constexpr int16_t kExchangeEndConverged = 1;       // the extremal set stopped changing
inline constexpr int16_t kExchangeEndNoConvergence = 2;   // the deviation fell between iterations
inline constexpr int16_t kExchangeEndIterationLimit = 3;  // the iteration limit was reached
inline constexpr int16_t kExchangeEndAccepted = 4;        // the user accepted the state reached
inline constexpr int16_t kExchangeEndFailed = 5;          // no design (ExchangeReason says why)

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
    // The exchange's end, written by the exchange program, reset when the grid
    // is built: the outcome (kExchangeEnd* above), the iterations evaluated, a
    // short text saying why it ended, and the largest weighted error of the
    // final taps over the grid (0 while not measured). The results program
    // takes its figures from MeasuredError when the exchange did not converge
    // or the taps miss Deviation.
    int16_t ExchangeOutcomeCode = kExchangeEndNone;
    int16_t ExchangeIterations = 0;
    std::string ExchangeReason;
    double MeasuredError = 0;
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
    v.Field("ExchangeOutcomeCode", e.ExchangeOutcomeCode);
    v.Field("ExchangeIterations", e.ExchangeIterations);
    v.Field("ExchangeReason", e.ExchangeReason);
    v.Field("MeasuredError", e.MeasuredError);
}

}  // namespace velkor
