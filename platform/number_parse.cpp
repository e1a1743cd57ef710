#include "platform/number_parse.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace pc {
namespace {

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The leading numeric part as a plain "digits.digitsE+exp" text for
// from_chars; empty when the text holds no digit before the exponent.
std::string NumericPart(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!Skipped(c)) s += c;
    std::size_t i = 0;
    std::string out;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    std::string digits;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) digits += s[i++];
    std::string fraction;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) fraction += s[i++];
    }
    if (digits.empty() && fraction.empty()) return "";
    out += digits.empty() ? "0" : digits;
    if (!fraction.empty()) out += "." + fraction;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        long exponent = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');  // far past any range
            ++i;
        }
        out += (negative ? "e-" : "e") + std::to_string(exponent);
    }
    return out;
}

template <class T>
T FromC(const std::string& s);
template <>
float FromC<float>(const std::string& s) {
    return std::strtof(s.c_str(), nullptr);
}
template <>
double FromC<double>(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

// True when the text is a number of the runtime's form and nothing else.
bool StrictForm(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i == text.size()) return true;
    const char e = text[i++];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// The value of a numeric part; overflow says it lies beyond the type's range
// (the value is then the largest finite one of its sign).
template <class T>
T Convert(std::string_view text, bool& overflow) {
    overflow = false;
    const std::string s = NumericPart(text);
    if (s.empty()) return 0;
    T value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: tell overflow from underflow by
        // the magnitude the text would have had.
        const bool negative = s[0] == '-';
        const std::size_t e = s.find('e');
        const bool smallExponent = e != std::string::npos && s[e + 1] == '-';
        bool nonZero = false;
        for (std::size_t k = 0; k < (e == std::string::npos ? s.size() : e); ++k)
            if (s[k] >= '1' && s[k] <= '9') nonZero = true;
        if (!nonZero) return negative ? -T(0) : T(0);
        // Below the normal range: strto* rounds into the subnormals (the
        // "C" locale's point, which the programs never change).
        if (smallExponent) return FromC<T>(s);
        overflow = true;
        return negative ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
    }
    if (ec != std::errc()) return 0;
    return value;
}

template <class T>
bool ParseAs(std::string_view text, T& value) {
    if (!StrictForm(text)) return false;
    bool overflow = false;
    const T v = Convert<T>(text, overflow);
    if (overflow) return false;
    value = v;
    return true;
}

}  // namespace

double Val(std::string_view text) {
    bool overflow = false;
    return Convert<double>(text, overflow);
}
float ValSingle(std::string_view text) {
    bool overflow = false;
    return Convert<float>(text, overflow);
}
bool ParseNumber(std::string_view text, double& value) { return ParseAs(text, value); }
bool ParseNumber(std::string_view text, float& value) { return ParseAs(text, value); }

}  // namespace pc
