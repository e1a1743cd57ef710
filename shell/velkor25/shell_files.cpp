/*
 * Reports a suite file read as true when the platform returns error 0.
 */
#include "shell/velkor25/shell_files.h"

#include "platform/runtime_file.h"

namespace velkor::velkor25 {

bool ReadShellFile(const std::string& name, std::string& bytes) {
    return pc::ReadSuiteFile(name, bytes) == 0;
}

}  // namespace velkor::velkor25
