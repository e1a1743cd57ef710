// The private state of the time-response program, kept in the hand-over block across its own chains.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace velkor {

struct TimeResponseState {
    bool operator==(const TimeResponseState&) const = default;
};

// Visits every field in block order; see shell/handover.h for the visitor.
template <class V>
void VisitFields(V& v, TimeResponseState& e) {
    (void)v;
    (void)e;
}

}  // namespace velkor
