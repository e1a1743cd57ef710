// Case and blanks of DOS texts: names, answers, program names. Only ASCII
// letters change case, as on the PC.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace pc {

inline char UpperChar(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

inline std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = UpperChar(c);
    return u;
}

// Without the blanks at both ends (only blanks: tabs and other characters stay).
inline std::string Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    const std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace pc
