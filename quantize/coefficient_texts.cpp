/*
 * Turns one coefficient into the integer and hexadecimal texts of the listings. Both functions
 * take the same path: a magnitude of exactly 1 or 2 gets no integer, a larger one than 1 is
 * halved, and the scaled magnitude is rounded and limited on the positive side. They share no
 * state and differ in working precision.
 */
#include "quantize/coefficient_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/number_format.h"

namespace velkor {
namespace {

bool KeptExact(float a) { return a == 1.0f || a == 2.0f; }

}  // namespace

std::string IntegerValueText(float x, float scale) {
    const float a = std::fabs(x);
    std::string text;
    if (!KeptExact(a)) {
        const bool halved = a > 1.0f;
        const float divisor = halved ? 2.0f : 1.0f;
        // The magnitude is rounded and the sign put back later, so ties go away from zero. At
        // scale 128, -1.5 gives 192 / 2 = 96 and prints as -96 *2.
        float n = std::floor(std::fabs(x * scale) / divisor + 0.5f);
        if (x > 0.0f && n > scale - 1.0f) n = scale - 1.0f;
        if (x < 0.0f) n = -n;
        text = pc::NumberText(n);
        if (halved) text += " *2";
    }
    text.resize(kIntegerFieldWidth, ' ');
    return text;
}

HexTexts HexCoefficient(float x, int wordlength) {
    HexTexts t;
    double v = x;
    const double a = std::fabs(v);
    if (a == 1.0 || a == 2.0) {
        t.marker = "   ";
        return t;
    }
    t.marker = "   ";
    if (a > 1.0) {
        v /= 2.0;
        t.marker = " *2";
    }
    const double scale = std::ldexp(1.0, wordlength);
    double magnitude = std::floor(std::fabs(v) * scale + 0.5);
    if (v > 0.0 && magnitude > scale - 1.0) magnitude = scale - 1.0;
    const double n = v < 0.0 ? -magnitude : magnitude;
    t.integer = pc::NumberText(n);
    if (t.integer.size() < 8) t.integer.insert(0, 8 - t.integer.size(), ' ');

    // Two's complement over 24 bits for x <= 0 (0 gives 000000).
    const uint32_t m = static_cast<uint32_t>(magnitude) & 0xFFFFFFu;
    // With wordlength 7, -0.5 has magnitude 64, the word FFFFC0 and the kept digits C0.
    const uint32_t word = v > 0.0 ? m : ((~m + 1u) & 0xFFFFFFu);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string six(6, '0');
    for (int i = 0; i < 6; ++i) six[static_cast<std::size_t>(5 - i)] = kDigits[(word >> (4 * i)) & 15u];
    const std::size_t keep = static_cast<std::size_t>((wordlength + 1 + 3) / 4);
    t.hex = six.substr(6 - std::min<std::size_t>(keep, 6));
    return t;
}

}  // namespace velkor
