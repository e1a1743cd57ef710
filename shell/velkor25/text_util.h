// Small text helpers of the shell.
#pragma once

#include <string>
#include <string_view>

namespace velkor::shell {

std::string Upper(std::string_view s);
std::string Trim(std::string_view s);
// What follows the last backslash of a full file name.
std::string NamePart(const std::string& fullName);

}  // namespace velkor::shell
