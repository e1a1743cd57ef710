#include "platform/runtime_file_numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace pc {
namespace {

// Lays out significant digits d1 d2 ... (no leading or trailing zeros) of the
// value d1.d2... x 10^exp10 in the runtime's fixed or exponent form.
std::string Layout(bool negative, std::string digits, int exp10, int fixedDigits, char letter) {
    std::string out(1, negative ? '-' : ' ');
    // The fixed form is used from .01 up to the largest value with
    // fixedDigits integer digits.
    if (exp10 >= -2 && exp10 < fixedDigits) {
        if (exp10 >= 0) {
            const std::size_t intDigits = static_cast<std::size_t>(exp10) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        } else {
            out += '.';
            out.append(static_cast<std::size_t>(-exp10 - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += letter;
    out += exp10 < 0 ? '-' : '+';
    const int e = std::abs(exp10);
    if (e < 10) out += '0';
    out += std::to_string(e);
    return out;
}

// Splits the scientific text "d.ddde+XX" into digits without trailing zeros
// and the exponent.
void SplitScientific(const char* first, const char* last, std::string& digits, int& exp10) {
    digits.clear();
    const char* p = first;
    while (p < last && *p != 'e') {
        if (*p >= '0' && *p <= '9') digits += *p;
        ++p;
    }
    exp10 = 0;
    if (p < last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exp10);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

template <class T>
std::string FormatText(T x, int precision, int fixedDigits, char letter) {
    if (x == 0 || !std::isfinite(x)) return " 0";
    const bool negative = x < 0;
    char buf[64];
    std::to_chars_result r =
        precision < 0
            ? std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific)
            : std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                            precision);
    std::string digits;
    int exp10 = 0;
    SplitScientific(buf, r.ptr, digits, exp10);
    return Layout(negative, digits, exp10, fixedDigits, letter);
}

// Rewrites a runtime number into the form from_chars reads; false when the
// text is not a number of the runtime's form.
bool Normalize(std::string_view text, std::string& out) {
    out.clear();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            out += c;
        } else if (c == '.' && !point) {
            point = true;
            out += c;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i == text.size()) return true;
    const char e = text[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int expDigits = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out += text[i];
        ++expDigits;
    }
    return expDigits > 0;
}

template <class T>
bool ParseAs(std::string_view text, T& value) {
    std::string n;
    if (!Normalize(text, n)) return false;
    T v{};
    const auto r = std::from_chars(n.data(), n.data() + n.size(), v, std::chars_format::general);
    if (r.ptr != n.data() + n.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars refuses results that underflow into the subnormal range;
        // they are still exact values of the type, so take strtod's answer
        // when it is finite.
        errno = 0;
        char* end = nullptr;
        const T s = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(n.c_str(), &end))
                                               : static_cast<T>(std::strtod(n.c_str(), &end));
        if (!std::isfinite(s) || std::fabs(s) > 1) return false;
        v = s;
    } else if (r.ec != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

}  // namespace

std::string NumberText(float x) { return FormatText(x, 6, 7, 'E'); }
std::string NumberText(double x) { return FormatText(x, 15, 16, 'D'); }
std::string ShortestNumberText(float x) { return FormatText(x, -1, 7, 'E'); }

bool ParseNumber(std::string_view text, double& value) { return ParseAs(text, value); }
bool ParseNumber(std::string_view text, float& value) { return ParseAs(text, value); }

}  // namespace pc
