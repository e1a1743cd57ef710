// The prototype design program's decisions without a screen: the
// approximation a start asks for, the order the user types, and the lines
// of the specification it designs for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "suite/spec_extension.h"

namespace velkor::pravok {

// 1 Butterworth .. 4 elliptic from the category code ("B", "C1", "C2",
// "E") or, for any other action code, the design code; 0 when neither
// names one.
int ApproximationOf(std::string_view actionCode, std::string_view designTypeCode);
// "BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", "ELLIPTIC" for 1..4.
const char* ApproximationTitle(int approximation);

// The orders the file naming can hold: 1 to 99, and for bandpass and
// bandstop only the even ones, 2 to 98.
struct OrderLimits {
    int lowest = 1, highest = 99;
    bool even = false;
};
OrderLimits OrderLimitsFor(int16_t bandType);

struct TypedOrder {
    bool ok = false;
    int order = 0;
    std::string message;  // why the text is refused
};
// A whole number inside the limits, blanks at either end aside.
TypedOrder ParseOrder(std::string_view text, int16_t bandType);

// The specification as the realization's listing labels it: one line a
// value, label and unit padded to the value.
std::vector<std::string> SpecificationLines(const SpecExtension& spec, int16_t bandType);

}  // namespace velkor::pravok
