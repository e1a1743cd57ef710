/*
 * Fetches a whole file as raw bytes, trying the name as given first, so that copy takes precedence
 * over one in the install folder.
 */
#include "shell/velkor25/shell_files.h"

#include <fstream>
#include <sstream>

#include "platform/machine.h"
#include "platform/runtime_file.h"

namespace velkor::shell {

bool ReadShellFile(const std::string& name, std::string& bytes) {
    if (pc::ReadWholeFile(name, bytes) == 0) return true;
    std::ifstream f(pc::InstallFolder() + "/" + name, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    bytes = ss.str();
    return true;
}

}  // namespace velkor::shell
