// Numbers as text for forms and tables: the engineering mask of a value and
// the value's text, plain or through that mask.
#pragma once

#include <string>

namespace velkor {

// Sets mask to the 12-character numeric mask that shows value in fixed
// point between 0.001 and 999 and otherwise in exponent form with an
// exponent that is a multiple of 3.
void EngFormat(float value, std::string& mask);
// The same mask, returned.
std::string EngFormat(float value);

// The value through its engineering mask, as a listing or summary prints it
// (exactly as long as the mask).
std::string EngineeringText(float value);

// The text printing the value would give, without blanks and without
// superfluous zeros after the point (exponent forms keep theirs).
// engineering: 0 the plain print form, non-zero through EngFormat's mask.
std::string NumberToText(float value, int engineering);

}  // namespace velkor
