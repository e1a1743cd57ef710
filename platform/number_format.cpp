/*
 * Writes floats and doubles as number text. SignificantDigits rounds a value to a digit string and
 * a decimal exponent, and Layout places the sign, point and zeros or picks the exponent form. The
 * public functions first divert infinities and NaN to NonFinite, since their printed form has no
 * 'e' for SignificantDigits to find.
 */
#include "platform/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/number_parse.h"
#include "platform/screen.h"

namespace pc {
namespace {

// A value's significant digits: value = d1.d2d3... x 10^exponent, no
// trailing zeros in digits (at least one digit; "0" for zero).
struct Digits {
    bool negative = false;
    std::string digits = "0";
    int exponent = 0;
};

Digits SignificantDigits(double value, int count) {
    Digits d;
    d.negative = std::signbit(value) && value != 0;
    if (value == 0) return d;
    char buf[64];
    // The exponent is read from the rounded text because rounding can raise it: 9.9999999 at 7
    // digits becomes 1.000000e+01.
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, std::fabs(value));  // correctly rounded
    std::string s(buf);
    const std::size_t e = s.find('e');
    d.exponent = std::atoi(s.c_str() + e + 1);
    d.digits.clear();
    for (std::size_t k = 0; k < e; ++k)
        if (s[k] != '.') d.digits += s[k];
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string ExponentDigits(int exponent) {
    std::string t = std::to_string(std::abs(exponent));
    if (t.size() < 2) t = "0" + t;
    return (exponent < 0 ? "-" : "+") + t;
}

// Fixed form for exponents -3 .. maxDigits - 1, else the exponent form.
std::string Layout(const Digits& d, int maxDigits, char letter) {
    std::string out = d.negative ? "-" : " ";
    if (d.digits == "0") return out + "0";
    const int n = static_cast<int>(d.digits.size());
    const int x = d.exponent;
    // With maxDigits 7, 1234567 (x = 6) stays fixed, while 12345678 (x = 7) becomes "
    // 1.234568E+07".
    if (x >= -3 && x < maxDigits) {
        if (x >= 0) {
            // Integral value: 1200 has digits "12" and x = 3, so two zeros are added.
            if (n <= x + 1)
                return out + d.digits + std::string(static_cast<std::size_t>(x + 1 - n), '0');
            return out + d.digits.substr(0, static_cast<std::size_t>(x + 1)) + "." +
                   d.digits.substr(static_cast<std::size_t>(x + 1));
        }
        // For .05, x = -2 gives one zero after the point.
        return out + "." + std::string(static_cast<std::size_t>(-x - 1), '0') + d.digits;
    }
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    return out + letter + ExponentDigits(x);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return " NAN";
    return value < 0 ? "-INF" : " INF";
}

}  // namespace

std::string NumberText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Layout(SignificantDigits(value, 7), 7, 'E');
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Layout(SignificantDigits(value, 16), 16, 'D');
}

std::string NumberTextExact(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return std::signbit(value) ? "-0" : " 0";  // the sign of zero crosses too
    // Takes the shortest text that ValSingle reads back unchanged: 16777216 fails at 7 digits
    // (1.677722E+07) and succeeds at 8. Nine digits are enough for any float, so the last form
    // needs no test.
    for (int count = 7; count < 9; ++count) {
        const std::string t = Layout(SignificantDigits(value, count), count, 'E');
        if (ValSingle(t) == value) return t;
    }
    return Layout(SignificantDigits(value, 9), 9, 'E');
}

}  // namespace pc
