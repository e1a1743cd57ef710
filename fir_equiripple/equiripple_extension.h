// The equiripple extension of the hand-over block: deviation, coefficient half and the dense-grid work arrays of the exchange algorithm.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace velkor {

struct EquirippleExtension {
    bool operator==(const EquirippleExtension&) const = default;
};

// Visits every field in block order; see shell/handover.h for the visitor.
template <class V>
void VisitFields(V& v, EquirippleExtension& e) {
    (void)v;
    (void)e;
}

}  // namespace velkor
