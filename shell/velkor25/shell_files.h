// The shell's own files (configuration, help): in the current directory of
// the default drive, else beside the programs.
#pragma once

#include <string>

namespace velkor::velkor25 {

bool ReadShellFile(const std::string& name, std::string& bytes);

}  // namespace velkor::velkor25
