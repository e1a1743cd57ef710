#include "platform/internal/tty_keys.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace pc::internal {
namespace {

// A CSI parameter grows no further than this while it is read: the keys use
// small numbers, and a long run of digits must not overflow.
constexpr int kParameterCap = 9999;
constexpr int kDefaultEscDelayMs = 100;
constexpr int kLongestEscDelayMs = 10000;

// The Linux console's F1-F5: ESC [ [ A .. E.
int ConsoleFunctionKey(char f) {
    switch (f) {
        case 'A': return kKeyF1;
        case 'B': return kKeyF2;
        case 'C': return kKeyF3;
        case 'D': return kKeyF4;
        case 'E': return kKeyF5;
        default: return 0;
    }
}

// A number without an entry, or the -1 that DecodeKey passes when the sequence had no number,
// gives 0.
int TildeKey(int n) {
    switch (n) {
        case 1: case 7: return kKeyHome;
        case 2: return kKeyIns;
        case 3: return kKeyDel;
        case 4: case 8: return kKeyEnd;
        case 5: return kKeyPgUp;
        case 6: return kKeyPgDn;
        case 11: return kKeyF1;
        case 12: return kKeyF2;
        case 13: return kKeyF3;
        case 14: return kKeyF4;
        case 15: return kKeyF5;
        case 17: return kKeyF6;
        case 18: return kKeyF7;
        case 19: return kKeyF8;
        case 20: return kKeyF9;
        case 21: return kKeyF10;
        default: return 0;
    }
}

int FinalKey(char f) {
    switch (f) {
        case 'A': return kKeyUp;
        case 'B': return kKeyDown;
        case 'C': return kKeyRight;
        case 'D': return kKeyLeft;
        case 'H': return kKeyHome;
        case 'F': return kKeyEnd;
        case 'P': return kKeyF1;
        case 'Q': return kKeyF2;
        case 'R': return kKeyF3;
        case 'S': return kKeyF4;
        default: return 0;
    }
}

// A UTF-8 character typed as text, mapped to CP437 (0 when it has no place there).
DecodedKey Utf8Key(std::string_view b) {
    const auto c0 = static_cast<unsigned char>(b[0]);
    const int len = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : c0 >= 0xC0 ? 2 : 1;
    if (len == 1) return {0, 1};  // a stray continuation byte
    if (static_cast<int>(b.size()) < len) return {0, 0};
    // Strips the length bits from the lead byte; each later byte then adds six bits. C3 A9 gives
    // 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t u = c0 & (0x3F >> (len - 1));
    for (int i = 1; i < len; ++i) u = (u << 6) | (static_cast<unsigned char>(b[static_cast<std::size_t>(i)]) & 0x3F);
    const int cp = UnicodeToCp437(u);
    return {cp < 0 ? 0 : cp, len};
}

}  // namespace

DecodedKey DecodeKey(std::string_view b, bool more) {
    if (b.empty()) return {0, 0};
    const auto c = static_cast<unsigned char>(b[0]);
    if (c != 27) {
        if (c == '\r' || c == '\n') return {kKeyEnter, 1};
        if (c == 127 || c == 8) return {kKeyBackspace, 1};
        if (c >= 0x80) return Utf8Key(b);
        return {c, 1};
    }
    if (b.size() == 1) return more ? DecodedKey{0, 0} : DecodedKey{kKeyEsc, 1};
    const char kind = b[1];
    if (kind == 'O') {  // SS3: application cursor keys and F1-F4
        if (b.size() < 3) return more ? DecodedKey{0, 0} : DecodedKey{kKeyEsc, 1};
        return {FinalKey(b[2]), 3};
    }
    if (kind != '[') return {kKeyEsc, 1};  // Esc, then an ordinary key
    if (b.size() >= 3 && b[2] == '[') {
        if (b.size() < 4) return more ? DecodedKey{0, 0} : DecodedKey{kKeyEsc, 1};
        return {ConsoleFunctionKey(b[3]), 4};
    }
    // CSI: parameters and intermediates, then a final byte 0x40-0x7E.
    std::size_t i = 2;
    int first = -1, value = 0;
    bool inNumber = false;
    for (; i < b.size(); ++i) {
        const char ch = b[i];
        if (ch >= '0' && ch <= '9') {
            value = std::min(value * 10 + (ch - '0'), kParameterCap);
            inNumber = true;
            continue;
        }
        if (ch == ';' || (ch >= 0x20 && ch <= 0x2F) || ch == '?' || ch == '<' || ch == '=' || ch == '>') {
            if (first < 0 && inNumber) first = value;
            value = 0;
            inNumber = false;
            continue;
        }
        break;
    }
    if (i >= b.size()) return more ? DecodedKey{0, 0} : DecodedKey{kKeyEsc, 1};
    if (first < 0 && inNumber) first = value;
    const char final = b[i];
    const int used = static_cast<int>(i + 1);
    if (final == '~') return {TildeKey(first), used};
    return {FinalKey(final), used};  // modifiers (ESC [1;5A) give the plain key
}

int EscDelayMs(const char* text) {
    if (text == nullptr || *text < '0' || *text > '9') return kDefaultEscDelayMs;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    if (*end != '\0' || ms > kLongestEscDelayMs) return kDefaultEscDelayMs;
    return static_cast<int>(ms);
}

}  // namespace pc::internal
