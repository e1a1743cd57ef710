// FormatUsing and the formatted print (PRINT USING) through numeric masks.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"

namespace pc {
namespace {

// Tests the ten digits directly, so the result does not depend on the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A mask taken apart by ParseMask. Commas and the prefixes also add to before: "**$##,###.##"
// gives before 8, commas 1 and decimals 2.
struct NumericMask {
    bool plus = false, dollar = false, stars = false, point = false;
    int decimals = 0;  // "#" after the first "."
    int before = 0;    // positions before the point
    int commas = 0;
};

// Reads the prefixes in a fixed order, "+", then "$$", then "**" or "**$", and after them accepts
// nothing but "#", "," and ".". On a false result k can be partly filled.
bool ParseMask(std::string_view m, NumericMask& k) {
    if (m.empty()) return false;
    std::size_t i = 0;
    if (m[i] == '+') {
        k.plus = true;
        if (++i == m.size()) return false;
    }
    if (i < m.size() && m[i] == '$') {
        if (i + 1 >= m.size() || m[i + 1] != '$') return false;
        k.dollar = true;
        k.before += 1;
        i += 2;
    }
    if (i < m.size() && m[i] == '*') {
        if (i + 1 >= m.size() || m[i + 1] != '*') return false;
        k.stars = true;
        k.before += 2;
        i += 2;
        if (i < m.size() && m[i] == '$') {
            k.dollar = true;
            ++i;
        }
    }
    for (; i < m.size(); ++i) {
        const char c = m[i];
        if (c == '#') {
            if (k.point)
                ++k.decimals;
            else
                ++k.before;
        } else if (c == ',') {
            ++k.commas;
            ++k.before;
        } else if (c == '.') {
            k.point = true;
        } else {
            return false;
        }
    }
    return true;
}

// The number written in a number text, in positional form.
struct Positional {
    bool negative = false;
    std::string integer;   // no leading zeros
    std::string fraction;  // all fraction digits
};

// Collects the digits without the point, then moves the point by the exponent: " 1.5E+03" gives
// "15" with the point at 1 + 3 = 4, so integer is "1500"; " 2.5E-03" gives the point at -2, so
// fraction is "0025".
Positional ReadNumberText(std::string_view t) {
    Positional p;
    if (t.empty()) return p;
    p.negative = t[0] == '-';
    // The first character is the sign position and is skipped whatever it holds, so the text must
    // start with a blank or a sign, not a digit.
    std::size_t i = 1;
    while (i < t.size() && t[i] == ' ') ++i;
    std::string digits;
    int pointAt = 0;
    while (i < t.size() && IsDigit(t[i])) digits += t[i++];
    pointAt = static_cast<int>(digits.size());
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) digits += t[i++];
    }
    if (i < t.size() && ((t[i] >= 'D' && t[i] <= 'Z') || (t[i] >= 'd' && t[i] <= 'z'))) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        int e = 0;
        for (int n = 0; n < 3 && i < t.size() && IsDigit(t[i]); ++n) e = e * 10 + (t[i++] - '0');
        pointAt += negative ? -e : e;
    }
    const int n = static_cast<int>(digits.size());
    if (pointAt <= 0) {
        p.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= n) {
        p.integer = digits + std::string(static_cast<std::size_t>(pointAt - n), '0');
    } else {
        p.integer = digits.substr(0, static_cast<std::size_t>(pointAt));
        p.fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }
    // Zero ends up with an empty integer part; FormatFixed decides later whether a "0" is shown
    // for it.
    const std::size_t nz = p.integer.find_first_not_of('0');
    p.integer = nz == std::string::npos ? "" : p.integer.substr(nz);
    return p;
}

// Adds one at the last digit of a digit string; true on a carry out.
bool Increment(std::string& digits) {
    // Trailing nines turn to zeros until a digit can take the one: "199" becomes "200", while
    // "999" becomes "000" and the caller puts the 1 in front. An empty string also reports a
    // carry, which is how 0.5 under "#" becomes "1".
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return false;
        }
        digits[k] = '0';
    }
    return true;
}

// Right-aligns text in a field of width w; "%" in the leftmost position and
// the characters that do not fit dropped when it is too long.
std::string Fit(const std::string& text, std::size_t w, char fill) {
    if (text.size() <= w) return std::string(w - text.size(), fill) + text;
    // Without this return the "%" below would be stored into an empty string.
    if (w == 0) return "";
    // The rightmost characters are kept: "12345" in a width of 4 becomes "2345" and then "%345".
    std::string r = text.substr(text.size() - w);
    r[0] = '%';
    return r;
}

std::string FormatFixed(const Positional& p0, const NumericMask& k, std::size_t width) {
    Positional p = p0;
    const std::size_t d = static_cast<std::size_t>(k.decimals);
    std::string frac = p.fraction.substr(0, std::min(d, p.fraction.size()));
    frac += std::string(d - frac.size(), '0');
    // Half up: the first digit that falls away decides.
    if (p.fraction.size() > d && p.fraction[d] >= '5') {
        // Integer and decimals are joined so that a carry can cross the point: 9.995 under "##.##"
        // gives "999", then "1000", split again into "10" and "00".
        std::string all = p.integer + frac;
        if (Increment(all)) all = "1" + all;
        p.integer = all.substr(0, all.size() - d);
        frac = all.substr(all.size() - d);
    }
    std::string integer = p.integer;
    if (k.commas == 1) {
        std::string grouped;
        for (std::size_t c = 0; c < integer.size(); ++c) {
            // A comma goes in where the digits still to come are a multiple of three: "1234567"
            // becomes "1,234,567". The test on c keeps "123456" from starting with a comma.
            if (c > 0 && (integer.size() - c) % 3 == 0) grouped += ',';
            grouped += integer[c];
        }
        integer = grouped;
    }
    // A mask with no position before the point gets no zero: 0.25 is "0.25" under "#.##" but ".25"
    // under ".##".
    if (integer.empty() && k.before != 0) integer = "0";
    std::string text = integer + (k.point ? "." : "") + frac;
    // Dollar, sign and fill are added in this order, so they read fill, sign, dollar from the
    // left: -1.5 under "**$#.##" gives "*-$1.50".
    if (k.dollar) text = "$" + text;
    if (p.negative)
        text = "-" + text;
    else if (k.plus)
        text = "+" + text;
    return Fit(text, width, k.stars ? '*' : ' ');
}

}  // namespace

// The mask length is the field width, one output column for each mask character. A mask that
// ParseMask refuses gives an empty text.
std::string FormatUsing(std::string_view numberText, std::string_view mask) {
    NumericMask k;
    if (!ParseMask(mask, k)) return "";
    return FormatFixed(ReadNumberText(numberText), k, mask.size());
}

namespace {

std::string ValueNumberText(const UsingValue& v) {
    switch (v.kind) {
        case UsingValue::Kind::Single:
            return NumberText(static_cast<float>(v.number));
        case UsingValue::Kind::Double:
            return NumberText(v.number);
        case UsingValue::Kind::Text:
            return NumberText(Val(v.text));
    }
    return " 0";
}

// A "^^^^" field: the digit positions before the point, less one for the
// sign (none is reserved behind a leading "+"), the decimals after it, and
// the exponent adjusted so that the mantissa fills them.
std::string FormatExponent(const UsingValue& v, std::string_view field) {
    // The field must end in "^^^^", which UsingText checks before the call. The four characters
    // are cut off here but still count in the width passed to Fit.
    const std::string_view digits = field.substr(0, field.size() - 4);
    NumericMask k;
    // The result can be ignored because NumericFieldEnd lets through only what ParseMask accepts.
    ParseMask(digits, k);
    // "##.##^^^^" has before 2, so lead is 1 and significant 3; 1234 then gives mantissa "123",
    // exponent 4 - 1 = 3 and the text " 1.23E+03".
    const int lead = std::max(k.before - k.commas - (k.plus ? 0 : 1), 0);
    const int significant = std::max(lead + k.decimals, 1);
    const std::string t = ValueNumberText(v);
    Positional p = ReadNumberText(t);
    std::string all = p.integer + p.fraction;
    const std::size_t first = all.find_first_not_of('0');
    std::string mantissa;
    int exponent = 0;
    if (first == std::string::npos) {
        mantissa = std::string(static_cast<std::size_t>(significant), '0');
    } else {
        // value = 0.(all from first) x 10^e0
        const int e0 = static_cast<int>(p.integer.size()) - static_cast<int>(first);
        std::string sig = all.substr(first);
        mantissa =
            sig.substr(0, std::min<std::size_t>(sig.size(), static_cast<std::size_t>(significant)));
        mantissa += std::string(static_cast<std::size_t>(significant) - mantissa.size(), '0');
        int shift = e0;
        if (sig.size() > static_cast<std::size_t>(significant) &&
            sig[static_cast<std::size_t>(significant)] >= '5' && Increment(mantissa)) {
            // After a carry the mantissa is all zeros; a 1 in front and one zero fewer keep its
            // length while the exponent rises. With three digits, 9996 becomes "100" and shift
            // goes from 4 to 5.
            mantissa = "1" + mantissa.substr(0, mantissa.size() - 1);
            ++shift;
        }
        exponent = shift - lead;
    }
    std::string text;
    if (lead == 0)
        text = "." + mantissa;  // no digit before the point: 0.mantissa
    else
        text = mantissa.substr(0, static_cast<std::size_t>(lead)) +
               (k.point ? "." + mantissa.substr(static_cast<std::size_t>(lead)) : "");
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e = "0" + e;
    text += std::string("E") + (exponent < 0 ? "-" : "+") + e;
    if (k.dollar) text = "$" + text;
    if (p.negative)
        text = "-" + text;
    else if (k.plus)
        text = "+" + text;
    return Fit(text, field.size(), k.stars ? '*' : ' ');
}

// Call it only where StartsNumericField is true. A comma after the point or a second point ends
// the field, so "##.##.##" splits into "##.##" and ".##"; a full stop right behind "##" belongs to
// the field.
std::size_t NumericFieldEnd(std::string_view m, std::size_t i) {
    std::size_t j = i;
    if (j < m.size() && m[j] == '+') ++j;
    if (m.compare(j, 2, "$$") == 0) j += 2;
    if (m.compare(j, 2, "**") == 0) {
        j += 2;
        if (j < m.size() && m[j] == '$') ++j;
    }
    bool point = false;
    while (j < m.size() && (m[j] == '#' || (m[j] == ',' && !point) || (m[j] == '.' && !point))) {
        if (m[j] == '.') point = true;
        ++j;
    }
    if (m.compare(j, 4, "^^^^") == 0) j += 4;
    return j;
}

bool StartsNumericField(std::string_view m, std::size_t i) {
    // Past the end the lookahead yields a NUL, which matches none of the tests, so a mask ending
    // in "+" or "$" needs no bounds check.
    auto at = [&](std::size_t j) { return j < m.size() ? m[j] : '\0'; };
    const char c = at(i);
    if (c == '#') return true;
    if (c == '.') return at(i + 1) == '#';
    if (c == '$') return at(i + 1) == '$';
    if (c == '*') return at(i + 1) == '*';
    if (c == '+')
        return at(i + 1) == '#' || (at(i + 1) == '.' && at(i + 2) == '#') ||
               (at(i + 1) == '$' && at(i + 2) == '$') || (at(i + 1) == '*' && at(i + 2) == '*');
    return false;
}

std::string TextOf(const UsingValue& v) {
    if (v.kind == UsingValue::Kind::Text) return v.text;
    const std::string t = ValueNumberText(v);
    return t[0] == ' ' ? t.substr(1) : t;
}

}  // namespace

// Copies literals, gives each field the next value and restarts the mask while values are left:
// "## " with 1, 2 and 3 gives " 1  2  3 ". When values run out, literals up to the next field
// still print, so "# and #" with only 5 gives "5 and ".
std::string UsingText(std::string_view mask, std::initializer_list<UsingValue> values) {
    std::string out;
    const UsingValue* next = values.begin();
    bool anyField = false;
    for (;;) {
        bool fieldThisPass = false;
        for (std::size_t i = 0; i < mask.size();) {
            const char c = mask[i];
            std::size_t end = i;
            int textWidth = -1;  // text field: -1 none, 0 whole text ("&")
            // An underscore makes the next character a literal, even "#" or "&". At the very end
            // of the mask it prints itself.
            if (c == '_' && i + 1 < mask.size()) {
                out += mask[i + 1];
                i += 2;
                continue;
            }
            if (c == '!') {
                textWidth = 1;
                end = i + 1;
            } else if (c == '&') {
                textWidth = 0;
                end = i + 1;
            } else if (c == '\\') {
                std::size_t j = i + 1;
                while (j < mask.size() && mask[j] == ' ') ++j;
                if (j < mask.size() && mask[j] == '\\') {
                    // Both backslashes count in the width, so three blanks between them make a
                    // field of five characters. A backslash without a partner stays a literal.
                    textWidth = static_cast<int>(j - i + 1);
                    end = j + 1;
                }
            }
            const bool numeric = textWidth < 0 && StartsNumericField(mask, i);
            if (textWidth < 0 && !numeric) {
                out += c;
                ++i;
                continue;
            }
            if (next == values.end())
                return out;  // the print ends at the first field without a value
            fieldThisPass = anyField = true;
            if (numeric) {
                end = NumericFieldEnd(mask, i);
                const std::string_view field = mask.substr(i, end - i);
                if (field.size() >= 4 && field.substr(field.size() - 4) == "^^^^")
                    out += FormatExponent(*next, field);
                else
                    out += FormatUsing(ValueNumberText(*next), field);
            } else {
                std::string t = TextOf(*next);
                if (textWidth > 0) {
                    // Cuts longer text and pads shorter text, so "!" prints a blank for an empty
                    // text.
                    t.resize(static_cast<std::size_t>(textWidth), ' ');
                }
                out += t;
            }
            ++next;
            i = end;
        }
        // A pass that met no field uses up no value, so repeating it would never end.
        if (!fieldThisPass || next == values.end() || !anyField) return out;
    }
}

void PrintUsing(std::string_view mask, std::initializer_list<UsingValue> values) {
    PrintItem(UsingText(mask, values));
}

}  // namespace pc
