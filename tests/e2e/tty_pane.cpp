/*
 * Drives a program in a real terminal by running tmux shell commands against a server on its own
 * socket, and reads the screen back as text. The constructor starts one detached session named v,
 * which the later commands address, and the destructor kills the server. Input is sent as tmux
 * keys, while the waiting methods poll the captured pane, since tmux does not report when the
 * program has finished drawing. Failure to start is kept as text, so a caller has to look at it
 * before using the pane.
 */
#include "tty_pane.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/keys.h"
#include "platform/keyscript.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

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

// True only for a normal exit with status 0; a shell that could not be started or was ended by a
// signal counts as failure.
bool Succeeds(const std::string& command) {
    const int raw = std::system(command.c_str());
    return raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

// The tmux key names of the suite's named keys.
const char* TmuxName(int code) {
    switch (code) {
        case pc::kKeyBackspace: return "BSpace";
        case pc::kKeyTab: return "Tab";
        case pc::kKeyEnter: return "Enter";
        case pc::kKeyEsc: return "Escape";
        case pc::kKeyHome: return "Home";
        case pc::kKeyEnd: return "End";
        case pc::kKeyUp: return "Up";
        case pc::kKeyDown: return "Down";
        case pc::kKeyLeft: return "Left";
        case pc::kKeyRight: return "Right";
        case pc::kKeyPgUp: return "PPage";
        case pc::kKeyPgDn: return "NPage";
        case pc::kKeyIns: return "IC";
        case pc::kKeyDel: return "DC";
        case pc::kKeyF1: return "F1";
        case pc::kKeyF2: return "F2";
        case pc::kKeyF3: return "F3";
        case pc::kKeyF4: return "F4";
        case pc::kKeyF5: return "F5";
        case pc::kKeyF6: return "F6";
        case pc::kKeyF7: return "F7";
        case pc::kKeyF8: return "F8";
        case pc::kKeyF9: return "F9";
        case pc::kKeyF10: return "F10";
        // A null name makes Type send the code as a literal character.
        default: return nullptr;
    }
}

// The tmux server outlives the commands that start it, so it must take none
// of the descriptors this test inherited: a lock held by whoever started the
// tests would stay held for as long as a left-over server lives.
void KeepInheritedDescriptorsFromChildren() {
    // With the error code, an unreadable /proc/self/fd ends the loop quietly instead of throwing.
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int fd = std::atoi(name.c_str());
        if (fd <= 2) continue;
        const int flags = ::fcntl(fd, F_GETFD);
        // Marking instead of closing leaves the descriptor usable in this process; it is dropped
        // only when a child executes another program.
        if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

}  // namespace

// Makes one shell word of any text: a quote inside closes the string, adds an escaped quote and
// reopens it, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Keeps at most 25 rows and cuts the blanks at their ends, so that padding does not count in a
// comparison. Empty rows stay as bare newlines.
std::string TrimmedRows(const std::string& pane) {
    std::istringstream in(pane);
    std::string line, out;
    for (int i = 0; i < 25 && std::getline(in, line); ++i) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        out += line + "\n";
    }
    return out;
}

TmuxPane::TmuxPane(const std::string& io, const std::string& command, int cols, int rows)
    : socket_(io + "/tmux.sock") {
    if (!Succeeds("command -v tmux >/dev/null 2>&1")) {
        failure_ = "no tmux";
        return;
    }
    // Must come before the first tmux command, because the server is started by it and inherits
    // what is open then.
    KeepInheritedDescriptorsFromChildren();
    fs::create_directories(io);
    if (!Tmux("new-session -d -s v -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
              Quote(command)))
        failure_ = "tmux did not start";
}

TmuxPane::~TmuxPane() {
    if (failure_ != "no tmux") Tmux("kill-server");
}

bool TmuxPane::Tmux(const std::string& args) const {
    return Succeeds("tmux -S " + Quote(socket_) + " " + args + " >/dev/null 2>&1");
}

std::string TmuxPane::Capture() const {
    return Output("tmux -S " + Quote(socket_) + " capture-pane -p -t v 2>/dev/null");
}

std::string TmuxPane::CaptureWithColours() const {
    return Output("tmux -S " + Quote(socket_) + " capture-pane -p -e -t v 2>/dev/null");
}

// Looks before it checks the time, so even a wait of 0 ms reads the pane once. Text already on the
// screen matches at once.
bool TmuxPane::WaitFor(const std::string& text, int ms) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (Capture().find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// Returns when the pane has stayed the same for quietMs, or silently when cap runs out. With drawn
// set, a blank pane never counts as still, however long it lasts.
void TmuxPane::Settle(int quietMs, std::chrono::milliseconds cap, bool drawn) const {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + cap;
    std::string last = Capture();
    std::vector<std::string> seen{last};
    auto since = clock::now();
    while (clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        std::string pane = Capture();
        const bool blank = pane.find_first_not_of(" \n\r") == std::string::npos;
        if (pane != last) {
            // Back to a picture shown since the wait began: the pane cycles
            // (a cursor blinking on a graphics page) and is as still as it gets.
            if ((!drawn || !blank) && std::find(seen.begin(), seen.end(), pane) != seen.end()) return;
            seen.push_back(pane);
            last = std::move(pane);
            since = clock::now();
            continue;
        }
        if ((!drawn || !blank) && clock::now() - since >= std::chrono::milliseconds(quietMs)) return;
    }
}

// The whole script is parsed first, so a malformed one returns false with no key sent.
bool TmuxPane::Type(const std::string& script) const {
    std::vector<pc::ScriptKey> keys;
    std::string error;
    if (!pc::ParseKeyScript(script, keys, error)) return false;
    for (const pc::ScriptKey& k : keys) {
        const char* name = TmuxName(k.code);
        if (name)
            Tmux("send-keys -t v " + std::string(name));
        else
            Tmux("send-keys -t v -l " + Quote(std::string(1, static_cast<char>(k.code))));
        // Escape gets a longer pause because its byte also begins the sequences of arrow and
        // function keys, and a key following closely could be read as part of one.
        Settle(k.code == pc::kKeyEsc ? 300 : 150, std::chrono::seconds(3), false);
    }
    return true;
}

// Braces are typed as they are, not read as key names. Enter goes separately, since -l would type
// it as letters.
void TmuxPane::TypeLine(const std::string& text) const {
    Tmux("send-keys -t v -l " + Quote(text));
    Tmux("send-keys -t v Enter");
}

void TmuxPane::RecordOutput(const std::string& file) const {
    // Quoted twice: the file name for the shell that runs cat, the whole command for the shell
    // that runs tmux.
    Tmux("pipe-pane -t v -o " + Quote("cat >> " + Quote(file)));
}

void TmuxPane::Resize(int cols, int rows) const {
    Tmux("resize-window -t v -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

}  // namespace e2e
