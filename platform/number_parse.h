// The runtime's text-to-number conversion (VAL): the leading numeric part of
// a text, 0 when there is none. Blanks, tabs and line feeds anywhere in the
// text are skipped; the number is an optional sign, digits with an optional
// point, and an optional exponent introduced by "E" or "D" (either case)
// with an optional sign. Values beyond the type's range saturate at its
// largest finite value; values below its smallest become 0.
#pragma once

#include <string_view>

namespace pc {

double Val(std::string_view text);
// The same number rounded once, directly from the decimal text to a float
// (no double rounding through a double), for the single-precision fields.
float ValSingle(std::string_view text);

// The strict reading of a number item in a file: the whole text (blanks at
// either end aside) is an optional sign, digits with at most one point (at
// least one digit), and an optional exponent introduced by E or D (either
// case) with an optional sign and at least one digit. The value is rounded
// once, straight to the target type. False for anything else and for values
// beyond the type's range.
bool ParseNumber(std::string_view text, double& value);
bool ParseNumber(std::string_view text, float& value);

}  // namespace pc
