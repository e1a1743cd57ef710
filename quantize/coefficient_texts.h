// The integer and two's-complement texts of one quantized coefficient. The
// integer of a coefficient is the coefficient times 2^wordlength; one whose
// magnitude is above 1 is shown halved, marked " *2", so that every integer
// fits the fixed-point range of the wordlength. Coefficients of magnitude
// exactly 1 or 2 are kept exact by the quantizer and have no integer form.
#pragma once

#include <cstdint>
#include <string>

namespace velkor {

inline constexpr int kIntegerFieldWidth = 14;

// The integer text of x at scale (2^wordlength) as a field of exactly 14
// characters: the integer in the print form without its trailing blank, then
// " *2" for a halved value; 14 blanks for a magnitude of exactly 1 or 2.
// Worked in single precision. A positive integer is limited to scale - 1,
// so that no positive coefficient reaches the sign bit.
std::string IntegerValueText(float x, float scale);

struct HexTexts {
    std::string integer;  // right-aligned in 8 characters, "" for |x| = 1 or 2
    std::string hex;      // the last ceil((wordlength + 1) / 4) of 6 hex digits
    std::string marker;   // " *2" for a halved value, else three blanks
};

// The integer (worked in double precision), its 24-bit two's-complement
// hexadecimal digits cut to the wordlength, and the marker. Positive
// integers are limited to 2^wordlength - 1, negative ones reach -2^wordlength.
HexTexts HexCoefficient(float x, int wordlength);

}  // namespace velkor
