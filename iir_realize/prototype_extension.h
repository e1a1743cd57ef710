// The IIR prototype extension of the hand-over block: the analog prototype that the prototype design program leaves for the realization program.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace velkor {

struct PrototypeExtension {
    bool operator==(const PrototypeExtension&) const = default;
};

// Visits every field in block order; see shell/handover.h for the visitor.
template <class V>
void VisitFields(V& v, PrototypeExtension& e) {
    (void)v;
    (void)e;
}

}  // namespace velkor
