// The runtime's number text and its formatted print through numeric masks,
// shared by every program so that all show numbers alike.
//
// Number text: "-" or a blank, then at most 7 significant digits for a float
// (16 for a double), no trailing zeros after the point, no "0" before the
// point of a value below 1 (" .05"), no point for an integral value. Values
// below 0.001 or with more integer digits than significant digits take the
// exponent form: one digit, "." and the further digits when there are any,
// then "E" (float) or "D" (double), the sign and two exponent digits
// (" 1.234568E+07", " 5E-04"). The print form is the number text and one blank.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pc {

std::string NumberText(float value);
std::string NumberText(double value);
inline std::string PrintForm(float value) { return NumberText(value) + ' '; }
inline std::string PrintForm(double value) { return NumberText(value) + ' '; }

// The number text with as many digits as it takes (7, 8 or 9) for the text
// to read back to the same float: the form data files are written in, so that
// a value crosses a file bit-exact.
std::string NumberTextExact(float value);

// The formatted text of a number text through a numeric mask of "#", ".",
// ",", a leading "+", "$$", "**" and "**$": exactly as long as the mask,
// rounded half up at the last decimal place, "%" in the leftmost position
// when the digits do not fit. The empty text when the mask is not valid.
std::string FormatUsing(std::string_view numberText, std::string_view mask);

// One value for the formatted print: a float, a double or a text.
struct UsingValue {
    enum class Kind { Single, Double, Text } kind;
    double number = 0;
    std::string text;
    UsingValue(float v) : kind(Kind::Single), number(v) {}
    UsingValue(double v) : kind(Kind::Double), number(v) {}
    UsingValue(int v) : kind(Kind::Single), number(static_cast<float>(v)) {}
    UsingValue(std::string_view t) : kind(Kind::Text), text(t) {}
    UsingValue(const char* t) : kind(Kind::Text), text(t) {}
    UsingValue(const std::string& t) : kind(Kind::Text), text(t) {}
};

// The formatted print's text (PRINT USING): literal text stays as it is, the
// fields take the values from left to right, and the mask starts again when
// values are left over. Numeric fields as FormatUsing, and "^^^^" behind the
// digits for the exponent form; text fields "\  \" (first n + 2 characters,
// padded), "&" (the whole text) and "!" (the first character); "_" makes the
// next character literal.
std::string UsingText(std::string_view mask, std::initializer_list<UsingValue> values);
// The same text printed at the cursor in the current colour (no line end).
void PrintUsing(std::string_view mask, std::initializer_list<UsingValue> values);

}  // namespace pc
