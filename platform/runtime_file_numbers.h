// The runtime's number texts and its number reading, as the file services
// and the data files use them.
//
// Number text: a sign position ("-" or a blank), then the significant digits
// with a "." only where there is a fractional part and no "0" before the
// point below 1 (" .05"); values too large or too small for that form are
// written as a mantissa, "E" (float) or "D" (double), the exponent's sign and
// at least two exponent digits (" 1.234568E+07", " 5E-04"). The print form is
// the number text followed by one blank.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The runtime's conversions: at most 7 significant digits for a float, 16 for
// a double.
std::string NumberText(float x);
std::string NumberText(double x);
inline std::string PrintForm(float x) { return NumberText(x) + " "; }
inline std::string PrintForm(double x) { return NumberText(x) + " "; }

// The same layout with the fewest digits that read back to exactly x, so a
// 32-bit value survives a text file bit-exact. x must be finite.
std::string ShortestNumberText(float x);

// The runtime's number reading: the text (blanks around it aside) is an
// optional sign, digits with at most one point (at least one digit), and an
// optional exponent introduced by E or D (either case) with an optional sign. The value is
// rounded once, straight to the target type. False for anything else and
// for values beyond the type's range.
bool ParseNumber(std::string_view text, double& value);
bool ParseNumber(std::string_view text, float& value);

}  // namespace pc
