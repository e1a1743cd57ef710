#include "platform/test_keys.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/internal/frontend.h"
#include "platform/internal/machine_state.h"

namespace pc {

void UseKeyScript(std::string_view script, std::string_view programName) {
    // The headless front end reads its script from the file VELKOR_KEYS names.
    std::string path = "/tmp/velkor-keys-XXXXXX";
    if (const char* tmp = std::getenv("TMPDIR")) path = std::string(tmp) + "/velkor-keys-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0 || ::write(fd, script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
        std::perror("velkor: cannot write the key script");
        std::exit(2);
    }
    ::close(fd);
    ::setenv("VELKOR_KEYS", path.c_str(), 1);
    internal::MachineState& m = internal::Machine();
    m.program = std::string(programName);
    m.script = ScriptCursor{};
    m.frontEnd = internal::MakeHeadlessFrontEnd();
    ::unlink(path.c_str());
}

}  // namespace pc
