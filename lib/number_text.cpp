/*
 * Chooses a numeric mask from a value's decade and turns the value into text through it. EngFormat
 * makes the choice; EngineeringText returns the masked text with its padding, while NumberToText
 * strips blanks and needless zeros and can bypass the mask altogether. No state is kept between
 * calls.
 */
#include "lib/number_text.h"

#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "platform/text.h"

namespace velkor {

void EngFormat(float value, std::string& mask) {
    int e = 0;
    int k = 1;
    const float a = std::fabs(value);
    if (value != 0 && std::isfinite(value)) {
        // Every step in single precision, the logarithm as ln |value| / ln 10.
        const float L = std::log(a) / std::log(10.0f);
        // e is the decade and k the digits before the point: 12345 has L of about 4.09, so e = 4
        // and k = 2, shown as 12.3450E+03. The masks have one more place than k, which leaves room
        // for a sign.
        if (L >= 0) {
            e = static_cast<int>(std::trunc(L));
            k = e % 3 + 1;
        } else {
            const float t = std::trunc(std::fabs(L + 1E-7f));
            // L is a whole number here, an exact power of ten: L = -4 gives e = -4 and k = 3, so
            // 0.0001 shows as 100.000E-06.
            if (t + L == 0) {
                e = static_cast<int>(L);
                k = 3 - std::abs(e + 1) % 3;
            } else if (t >= 3) {
                // e loses its sign, but being 3 or more it still reaches the exponent masks, where
                // only k counts. For 0.0005, t = 3 and k = 3, which gives 500.000E-06.
                e = static_cast<int>(t);
                k = 3 - static_cast<int>(t) % 3;
            } else {
                // Below 1 the decade is one lower than the cut logarithm: 0.05 has L of about
                // -1.30, t = 1 and e = -2.
                e = -static_cast<int>(t) - 1;
            }
        }
    } else if (value != 0) {
        e = 99;  // no decade: the exponent form
    }
    switch (e) {
        case -3:
            mask = "##.######## ";
            return;
        case -2:
            mask = "##.#######  ";
            return;
        case -1:
            mask = "##.######   ";
            return;
        case 0:
            mask = "##.#####    ";
            return;
        case 1:
            mask = "###.####    ";
            return;
        case 2:
            mask = "####.###    ";
            return;
        default:
            break;
    }
    mask = k == 1 ? "##.#####^^^^" : k == 2 ? "###.####^^^^" : "####.###^^^^";
}

std::string NumberToText(float value, int engineering) {
    std::string t;
    if (engineering != 0) {
        std::string mask;
        EngFormat(value, mask);
        t = pc::UsingText(mask, {value});
    } else {
        t = pc::PrintForm(value);
    }
    // The fixed-point masks end in blanks, which would hide a final zero from the test below. For
    // a text of blanks alone, npos + 1 is 0 and everything is erased.
    t.erase(t.find_last_not_of(' ') + 1);
    // Without a point the zeros count, as in 100, and after an E they belong to the exponent, as
    // in E+10.
    if (!t.empty() && t.back() == '0' && t.find('.') != std::string::npos &&
        t.find('E') == std::string::npos) {
        // Zeros after the point, and then the point itself, become blanks.
        for (std::size_t i = t.size(); i-- > 0;) {
            const char c = t[i];
            if (c == '0') {
                t[i] = ' ';
            } else {
                if (c == '.') t[i] = ' ';
                break;
            }
        }
    }
    return pc::Trim(t);
}

std::string EngineeringText(float value) {
    std::string mask;
    EngFormat(value, mask);
    return pc::UsingText(mask, {value});
}

}  // namespace velkor
