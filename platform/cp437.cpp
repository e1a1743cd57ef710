/*
 * Converts Unicode characters to CP437 bytes by searching the shared table backwards through a
 * hash map; text goes through it character by character.
 */
#include "platform/cp437.h"

#include <unordered_map>

namespace pc {

int UnicodeToCp437(char32_t u) {
    if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
    // The reverse map is built on first use.
    static const std::unordered_map<char32_t, int> reverse = [] {
        std::unordered_map<char32_t, int> m;
        // Counting down lets the lowest code win when two share a character.
        for (int i = 255; i >= 1; --i) m[kCp437ToUnicode[static_cast<std::size_t>(i)]] = i;
        return m;
    }();
    auto it = reverse.find(u);
    return it == reverse.end() ? -1 : it->second;
}

std::string Cp437FromUtf8(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        const int len = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : c0 >= 0xC0 ? 2 : 1;
        // Keeps the lead byte's payload bits: for length 3 the mask is 0x3F >> 2 = 0x0F, so E2
        // gives 2.
        char32_t u = len == 1 ? c0 : (c0 & (0x3F >> (len - 1)));
        for (int k = 1; k < len && i + static_cast<std::size_t>(k) < s.size(); ++k)
            u = (u << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(len);
        // ASCII skips the table, so control characters such as newline stay themselves.
        const int cp = u < 0x80 ? static_cast<int>(u) : UnicodeToCp437(u);
        out.push_back(static_cast<char>(cp < 0 ? '?' : cp));
    }
    return out;
}

}  // namespace pc
