/*
 * Cuts full file names down to the part worth showing.
 */
#include "shell/text_util.h"

#include "lib/file_name_check.h"

namespace velkor {

std::string NamePart(const std::string& fullName) {
    const int at = InStrRev(-1, fullName, "\\");
    // The position counts from 1, so it already indexes the character after the backslash.
    return at == 0 ? fullName : fullName.substr(static_cast<std::size_t>(at));
}

std::string NameOrNone(const std::string& fullName) {
    const std::string name = NamePart(fullName);
    return name.empty() ? "*None Yet*" : name;
}

}  // namespace velkor
