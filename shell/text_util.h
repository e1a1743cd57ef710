// Small text helpers of the shell and the programs it shares routines with.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace velkor {

using pc::Trim;
using pc::Upper;
// What follows the last backslash of a full file name.
std::string NamePart(const std::string& fullName);
// The name part, or "*None Yet*" when there is none (the shell's choice boxes).
std::string NameOrNone(const std::string& fullName);

}  // namespace velkor
