/*
 * Checks typed file names and searches text backward, with no state and no disk access.
 * ValidFileName makes one pass, judging characters by their predecessor and by whether the current
 * path part already has a point. InStrRev tries end positions from right to left, so its first hit
 * is the last match.
 */
#include "lib/file_name_check.h"

#include <cstring>

namespace velkor {

int ValidFileName(std::string_view name) {
    if (name.empty() || name.size() > 64) return 0;
    bool point = false;
    bool afterBackslash = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const unsigned char prev = i > 0 ? static_cast<unsigned char>(name[i - 1]) : 0;
        if (c == '.') {
            if (point || i == 0 || prev == '\\' || prev == ':') return 0;
            point = true;
        } else if (c == '\\') {
            if (afterBackslash) return 0;
            // Each path part may have its own point, as in A.B\C.D.
            point = false;
        } else if (c < 33 || std::strchr("\"/[]*?|<>+=;,", c) != nullptr) {
            return 0;
        } else if (c == ':') {
            const bool letter = (prev >= 'A' && prev <= 'Z') || (prev >= 'a' && prev <= 'z');
            if (i != 1 || !letter) return 0;
        }
        afterBackslash = c == '\\';
    }
    const char last = name.back();
    return last == ':' || last == '\\' ? 0 : -1;
}

int InStrRev(int start, std::string_view text, std::string_view pattern) {
    const int len = static_cast<int>(text.size());
    const int plen = static_cast<int>(pattern.size());
    if (plen == 0 || plen > len) return 0;
    int limit = len;
    // limit is where the rightmost allowed match ends: start 3 with a 2-character pattern gives 4.
    // A start of 0 leaves limit below plen, so the loop does not run and the result is 0.
    if (start != -1 && start + plen - 1 <= len) limit = start + plen - 1;
    for (int end = limit; end >= plen; --end) {
        bool match = true;
        for (int k = 0; k < plen && match; ++k) {
            const char p = pattern[static_cast<std::size_t>(plen - 1 - k)];
            match = p == '?' || p == text[static_cast<std::size_t>(end - 1 - k)];
        }
        if (match) return end - plen + 1;
    }
    return 0;
}

}  // namespace velkor
