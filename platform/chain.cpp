/*
 * Replaces the running process by another program of the install folder, passing state through
 * files. Chain first honours the stop setting, then finds the executable, writes the hand-over
 * block, lets the front end prepare, saves the machine state and calls execv. Each step that fails
 * returns its own reason to the caller, which is still running.
 */
#include "platform/chain.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

#include "platform/internal/machine_state.h"
#include "platform/machine.h"
#include "platform/session.h"

namespace pc {
namespace {

std::string Lower(std::string_view s) {
    std::string l(s);
    for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l;
}

// The executable of a program name, "" when there is none. Only plain
// names are looked up: a name with a path part never leaves the folder.
std::string FindProgram(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return "";
    const std::string dir = InstallFolder();
    const std::string want = Lower(name);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return "";
    std::string found;
    while (dirent* e = ::readdir(d)) {
        // Both sides are lowered, so the file's own spelling does not matter; the path below uses
        // the name as the folder has it.
        if (Lower(e->d_name) != want) continue;
        const std::string path = dir + "/" + e->d_name;
        struct stat st {};
        // A folder or a file without execute permission is passed over and the search goes on.
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0) {
            found = path;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

bool ProgramExists(std::string_view name) { return !FindProgram(name).empty(); }
std::string ProgramPath(std::string_view name) { return FindProgram(name); }

ChainFailure Chain(std::string_view name, uint64_t fingerprint, const std::string& block,
                   const std::function<std::string()>& dump) {
    internal::MachineState& m = internal::Machine();
    const std::string stopAt = Env("VELKOR_STOP_AT");
    // Tested before the lookup, so a chain can be stopped at a name that has no executable. dump
    // is called only here.
    if (!stopAt.empty() && Lower(stopAt) == Lower(name)) {
        const std::string text = "--- " + m.program + " chain to " + std::string(name) + "\n" + dump();
        if (Env("VELKOR_SCREENS").empty()) {
            if (m.frontEnd) m.frontEnd->Shutdown();
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else {
            internal::AppendToScreenLog(text);
        }
        EndProgram(0);
    }
    const std::string path = FindProgram(name);
    // Returning before the write means a missing program leaves the block file as it was.
    if (path.empty()) return ChainFailure::Missing;
    if (!WriteStateFile(kBlockFile, fingerprint, block)) return ChainFailure::StateNotWritten;
    // Comes before the save, so changes it makes to the machine state are included.
    if (m.frontEnd) m.frontEnd->BeforeChain();
    if (!internal::SaveMachineState()) {
        m.terminalShowsScreen = false;
        return ChainFailure::StateNotWritten;
    }
    // A successful execv discards this process's memory, and with it any output still buffered.
    std::fflush(nullptr);
    const std::string argv0 = Lower(name);
    // argv points into argv0, which must therefore live until the call. The program sees its name
    // in lower case, however the caller wrote it.
    char* const argv[] = {const_cast<char*>(argv0.c_str()), nullptr};
    ::execv(path.c_str(), argv);
    m.terminalShowsScreen = false;  // still here: the exec failed
    return ChainFailure::NotStarted;
}

}  // namespace pc
