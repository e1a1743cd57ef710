/*
 * Runs a helper program as a child with fork and exec and returns its exit status, and sets up the
 * machine state when such a helper starts. The two sides meet through one argument and the
 * environment, from which the helper takes its session folder. A pipe tells the parent whether
 * exec failed.
 */
#include "platform/companion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/chain.h"
#include "platform/internal/machine_state.h"
#include "platform/machine.h"

namespace pc {

int RunCompanion(std::string_view name, const std::string& argument) {
    const std::string path = ProgramPath(name);
    if (path.empty()) return -1;
    std::string argv0(name);
    for (char& c : argv0) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A failed exec is told through this pipe; a started program closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return -1;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull < 0) ::_exit(127);
        for (int fd = 0; fd <= 2; ++fd) ::dup2(devnull, fd);
        if (devnull > 2) ::close(devnull);
        char* const argv[] = {argv0.data(), const_cast<char*>(argument.c_str()), nullptr};
        ::execv(path.c_str(), argv);
        const char failed = 1;
        [[maybe_unused]] ssize_t n = ::write(report[1], &failed, 1);
        ::_exit(127);
    }
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return -1;
    }
    char failed = 0;
    ssize_t got = 0;
    // After a good exec the child's write end closes and read returns 0; a failed exec sends one
    // byte. The parent must have closed its own write end first, or read would never see the end.
    while ((got = ::read(report[0], &failed, 1)) < 0 && errno == EINTR) {}
    ::close(report[0]);
    int ws = 0;
    while (::waitpid(pid, &ws, 0) < 0 && errno == EINTR) {}
    if (got > 0 || !WIFEXITED(ws)) return -1;
    return WEXITSTATUS(ws);
}

void StartCompanion(std::string_view programName) {
    internal::MachineState& m = internal::Machine();
    m.program = std::string(programName);
    m.sessionOwned = false;
    m.sessionDir.clear();
    const std::string dir = Env("VELKOR_SESSION");
    struct stat st {};
    // lstat does not follow a link, so a link to a folder is refused. Mode 0700 passes; 0750
    // leaves 050 under the mask and is refused.
    if (!dir.empty() && ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) == 0)
        m.sessionDir = dir;
}

}  // namespace pc
