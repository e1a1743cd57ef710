#include "e2e_util.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

std::string BinDir() { return VELKOR_BIN_DIR; }

std::string NewFolder(const std::string& tag) {
    static int counter = 0;
    const fs::path p = fs::temp_directory_path() /
                       ("velkor-e2e-" + std::to_string(::getpid()) + "-" + tag + "-" + std::to_string(++counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

Run RunProgram(const std::string& program, const Options& o) {
    Run run;
    run.folder = o.folder.empty() ? NewFolder(program) : o.folder;
    // The script and the log lie beside the folder, so the program's
    // directory lists see only what the test put there.
    const std::string io = run.folder + ".io";
    fs::create_directories(io);
    const std::string keys = io + "/keys.txt";
    const std::string log = io + "/screens.log";
    std::ofstream(keys, std::ios::binary) << o.keys;
    fs::remove(log);
    std::string bin = BinDir();
    if (!o.programs.empty()) {
        // A private bin folder: the built programs and help files, plus the stand-ins.
        bin = run.folder + "/bin";
        fs::create_directories(bin);
        for (const auto& e : fs::directory_iterator(BinDir())) {
            const std::string n = e.path().filename().string();
            if (n.rfind("test_", 0) == 0 || n.rfind("bench_", 0) == 0 || !e.is_regular_file()) continue;
            fs::copy_file(e.path(), bin + "/" + n, fs::copy_options::skip_existing);
        }
        // A stand-in takes the place of a built program of the same name.
        for (const auto& [name, built] : o.programs)
            fs::copy_file(BinDir() + "/" + built, bin + "/" + name, fs::copy_options::overwrite_existing);
    }
    const std::string exe = bin + "/" + program;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(run.folder.c_str()) != 0) ::_exit(120);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        for (const char* v : {"VELKOR_SESSION", "VELKOR_STOP_AT", "VELKOR_DRIVE_C", "VELKOR_ADAPTER",
                              "VELKOR_LPT1", "VELKOR_CLOCK", "VELKOR_DATE"})
            ::unsetenv(v);
        ::setenv("VELKOR_DISPLAY", "headless", 1);
        ::setenv("VELKOR_KEYS", keys.c_str(), 1);
        ::setenv("VELKOR_SCREENS", log.c_str(), 1);
        ::setenv("TMPDIR", run.folder.c_str(), 1);  // the session folder lands here, where tests can see it
        for (const auto& [k, v] : o.env) ::setenv(k.c_str(), v.c_str(), 1);
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execv(exe.c_str(), argv);
        ::_exit(121);
    }
    if (pid < 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream f(log, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    run.log = ss.str();
    return run;
}

std::string LoggedScreen::Text() const {
    std::string t;
    for (const auto& l : lines) t += l + "\n";
    return t;
}

std::vector<LoggedScreen> Screens(const std::string& log) {
    std::vector<LoggedScreen> out;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("--- ", 0) != 0 || line.find(" screen ") == std::string::npos) continue;
        LoggedScreen s;
        s.header = line.substr(4);
        for (int i = 0; i < 25 && std::getline(in, line); ++i) s.lines.push_back(line);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace e2e
