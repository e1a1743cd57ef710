#include "platform/shell_out.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/drives.h"
#include "platform/internal/machine_state.h"
#include "platform/machine.h"

namespace pc {
namespace {

// Runs argv[0] (searched on PATH) with the terminal handed over, waiting for
// it, in folder (unless ""); then keyPrompt (unless "") and a key.
int RunChild(const std::vector<std::string>& args, std::string_view notice, const std::string& folder = "",
             const std::string& keyPrompt = "") {
    internal::MachineState& m = internal::Machine();
    if (m.frontEnd) m.frontEnd->Suspend();
    if (!notice.empty() && !HeadlessDisplay()) {
        std::fwrite(notice.data(), 1, notice.size(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }
    // Like system(): the child takes Ctrl-C, the suite waits it out.
    struct sigaction ignore {}, oldInt {}, oldQuit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &oldInt);
    ::sigaction(SIGQUIT, &ignore, &oldQuit);
    int status = -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::sigaction(SIGINT, &oldInt, nullptr);
        ::sigaction(SIGQUIT, &oldQuit, nullptr);
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGQUIT, SIG_DFL);
        // A suite started from here is a suite of its own, not a program of
        // this session: it would draw over the shell and remove our session
        // when it ends.
        ::unsetenv("VELKOR_SESSION");
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid > 0) {
        int ws = 0;
        while (::waitpid(pid, &ws, 0) < 0 && errno == EINTR) {}
        status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
    }
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
    if (m.frontEnd && !keyPrompt.empty() && pid > 0) m.frontEnd->WaitKeyOnChildOutput(keyPrompt);
    if (m.frontEnd) m.frontEnd->Resume();
    return status;
}

bool OnPath(const std::string& name) {
    const std::string path = Env("PATH");
    std::size_t i = 0;
    // The <= lets a trailing empty entry count: for "/bin:" the second pass starts at 5, the size,
    // and tests ".".
    while (i <= path.size()) {
        std::size_t j = path.find(':', i);
        if (j == std::string::npos) j = path.size();
        const std::string dir = j > i ? path.substr(i, j - i) : ".";
        if (::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        i = j + 1;
    }
    return false;
}

}  // namespace

bool ProgramNameAllowed(std::string_view name) {
    // With no slash allowed in the name, execvp has to search PATH for it.
    if (name.empty() || name.size() > 8) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

int RunCommandInterpreter(std::string_view notice) {
    std::string shell = Env("SHELL");
    if (shell.empty()) shell = "/bin/sh";
    return RunChild({shell}, notice);
}

int RunNamedProgram(std::string_view name, const std::string& argument, std::string_view notice,
                    const std::string& dosDirectory, const std::string& keyPrompt) {
    if (!ProgramNameAllowed(name)) return -1;
    std::string program(name);
    if (!OnPath(program)) {
        for (char& c : program) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!OnPath(program)) return -1;
    }
    std::vector<std::string> args{program};
    if (!argument.empty()) args.push_back(argument);
    // Inside a drive only, as every name a user gives.
    std::string folder;
    if (!dosDirectory.empty() && TranslatePath(dosDirectory, folder) != 0) folder.clear();
    struct stat st {};
    if (!folder.empty() && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) folder.clear();
    return RunChild(args, notice, folder, keyPrompt);
}

}  // namespace pc
