// One look at a walk in a real terminal: tmux on a private socket, the tty
// front end, the walk's keys typed into the pane.
#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e_util.h"
#include "platform/keys.h"
#include "platform/keyscript.h"

namespace fs = std::filesystem;

namespace e2e {
namespace internal {
std::string ProgramFolder(const std::string& folder, const Options& o);
const std::vector<std::string>& ClearedVariables();
}  // namespace internal

namespace {

// A word for /bin/sh: single-quoted, its own single quotes spelt out.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The output of a shell command line, "" when it fails.
std::string Output(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

bool Succeeds(const std::string& command) {
    const int raw = std::system(command.c_str());
    return raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

// The tmux key names of the suite's named keys.
const char* TmuxName(int code) {
    switch (code) {
        case pc::kKeyBackspace:
            return "BSpace";
        case pc::kKeyTab:
            return "Tab";
        case pc::kKeyEnter:
            return "Enter";
        case pc::kKeyEsc:
            return "Escape";
        case pc::kKeyHome:
            return "Home";
        case pc::kKeyEnd:
            return "End";
        case pc::kKeyUp:
            return "Up";
        case pc::kKeyDown:
            return "Down";
        case pc::kKeyLeft:
            return "Left";
        case pc::kKeyRight:
            return "Right";
        case pc::kKeyPgUp:
            return "PPage";
        case pc::kKeyPgDn:
            return "NPage";
        case pc::kKeyIns:
            return "IC";
        case pc::kKeyDel:
            return "DC";
        case pc::kKeyF1:
            return "F1";
        case pc::kKeyF2:
            return "F2";
        case pc::kKeyF3:
            return "F3";
        case pc::kKeyF4:
            return "F4";
        case pc::kKeyF5:
            return "F5";
        case pc::kKeyF6:
            return "F6";
        case pc::kKeyF7:
            return "F7";
        case pc::kKeyF8:
            return "F8";
        case pc::kKeyF9:
            return "F9";
        case pc::kKeyF10:
            return "F10";
        default:
            return nullptr;
    }
}

std::string TrimmedRows(const std::string& pane) {
    std::istringstream in(pane);
    std::string line, out;
    for (int i = 0; i < 25 && std::getline(in, line); ++i) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        out += line + "\n";
    }
    return out;
}

// The tmux server on its own socket, gone with this object whatever happens.
class Tmux {
  public:
    explicit Tmux(std::string socket) : socket_(std::move(socket)) {}
    ~Tmux() { Succeeds(Command("kill-server") + " 2>/dev/null"); }
    std::string Command(const std::string& args) const {
        return "tmux -S " + Quote(socket_) + " " + args;
    }
    bool Run(const std::string& args) const { return Succeeds(Command(args) + " >/dev/null 2>&1"); }
    std::string Pane() const { return Output(Command("capture-pane -p -t v 2>/dev/null")); }

  private:
    std::string socket_;
};

// The tmux server outlives the commands that start it, so it must take none
// of the descriptors this test inherited: a lock held by whoever started the
// tests would stay held for as long as a left-over server lives.
void KeepInheritedDescriptorsFromChildren() {
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int fd = std::atoi(name.c_str());
        if (fd <= 2) continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Waits until the pane has stayed the same for `quietMs` (and, with
// `drawn`, shows something), or `cap` has passed.
void WaitUntilSettled(const Tmux& tmux, int quietMs, std::chrono::steady_clock::duration cap, bool drawn) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + cap;
    std::string last = tmux.Pane();
    auto since = clock::now();
    while (clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const std::string pane = tmux.Pane();
        if (pane != last) {
            last = pane;
            since = clock::now();
            continue;
        }
        const bool blank = last.find_first_not_of(" \n\r") == std::string::npos;
        if ((!drawn || !blank) && clock::now() - since >= std::chrono::milliseconds(quietMs)) return;
    }
}

}  // namespace

TtyLook LookInTerminal(const std::string& program, const Options& options,
                       const std::string& text) {
    TtyLook look;
    if (!Succeeds("command -v tmux >/dev/null 2>&1")) return look.skipped = "no tmux", look;
    KeepInheritedDescriptorsFromChildren();
    std::vector<pc::ScriptKey> keys;
    std::string error;
    if (!pc::ParseKeyScript(options.keys, keys, error)) return look.error = error, look;

    // The terminal's folder starts as the headless walk's does.
    Options headless = options;
    if (headless.folder.empty()) headless.folder = NewFolder(program);
    const std::string tty = NewFolder(program + "-tty");
    fs::copy(headless.folder, tty, fs::copy_options::recursive);
    const Run run = RunProgram(program, headless);
    const auto screens = Screens(run.log);
    if (screens.empty() || screens.back().Graphics())
        return look.error = "the headless walk ends on no text screen\n" + run.log, look;
    look.want = screens.back().Text();
    if (!Has(look.want, text))
        return look.error = "the headless walk's last screen lacks \"" + text + "\"\n" + look.want,
               look;

    std::string command = "cd " + Quote(tty) + " && env";
    for (const std::string& v : internal::ClearedVariables()) command += " -u " + v;
    command += " VELKOR_DISPLAY=tty TMPDIR=" + Quote(tty);
    for (const auto& [k, v] : options.env) command += " " + Quote(k + "=" + v);
    command += " " + Quote(internal::ProgramFolder(tty, options) + "/" + program) + "; sleep 5";
    fs::create_directories(tty + ".io");
    const Tmux tmux(tty + ".io/tmux.sock");
    if (!tmux.Run("new-session -d -s v -x 80 -y 25 " + Quote(command)))
        return look.error = "tmux did not start", look;

    // The first key once the program has drawn its first screen, each next
    // one once the pane has settled after the one before: a slow build (the
    // sanitizers) or a loaded machine then types no faster than it reads.
    // An Esc waits longer, so it is not read as the start of a key's sequence.
    WaitUntilSettled(tmux, 300, std::chrono::seconds(options.timeoutSeconds), true);
    for (const pc::ScriptKey& k : keys) {
        const char* name = TmuxName(k.code);
        if (name)
            tmux.Run("send-keys -t v " + std::string(name));
        else
            tmux.Run("send-keys -t v -l " + Quote(std::string(1, static_cast<char>(k.code))));
        WaitUntilSettled(tmux, k.code == pc::kKeyEsc ? 300 : 150, std::chrono::seconds(10), false);
    }
    // The text first, then the pane until it settles on the headless screen:
    // the terminal may still be taking the last diff when the text shows.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    bool shown = false;
    for (;;) {
        look.got = TrimmedRows(tmux.Pane());
        shown = shown || Has(look.got, text);
        if ((shown && look.got == look.want) || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!shown) look.error = "the terminal never showed \"" + text + "\"";
    return look;
}

}  // namespace e2e
