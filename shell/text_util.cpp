/*
 * Text helpers for names and typed entries; Trim removes blanks only, not tabs.
 */
#include "shell/text_util.h"

#include <cctype>

#include "lib/file_name_check.h"

namespace velkor {

std::string Upper(std::string_view s) {
    std::string u(s);
    // toupper needs a value in the unsigned char range, so characters above 127 are cast first.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::string Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    const std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string NamePart(const std::string& fullName) {
    const int at = InStrRev(-1, fullName, "\\");
    // The position counts from 1, so it is also the zero-based index after the backslash: 11 in
    // "C:\FILTERS\A.FDF" gives "A.FDF".
    return at == 0 ? fullName : fullName.substr(static_cast<std::size_t>(at));
}

std::string NameOrNone(const std::string& fullName) {
    const std::string name = NamePart(fullName);
    return name.empty() ? "*None Yet*" : name;
}

}  // namespace velkor
