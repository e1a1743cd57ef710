#include "platform/internal/tty_terminal.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/session.h"

namespace pc::internal {
namespace {

constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?25l";  // alternate screen, no auto-wrap
constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[0 q\x1b[?1049l";
constexpr const char* kTerminalFile = "terminal.st";
// The file holds the mode as this build lays it out.
constexpr uint64_t kTerminalSchema = 0x5454594D00000000ull + sizeof(struct termios);

struct termios gUser;
std::atomic<bool> gHeld{false};    // raw, on the alternate screen
std::atomic<bool> gStopped{false};  // given back by a stop, to be taken again

void SetMode(const struct termios& t) {
    // Keys typed ahead stay: a chained program takes what was typed while
    // the one before handed over, as the PC's keyboard buffer kept it.
    while (::tcsetattr(STDIN_FILENO, TCSANOW, &t) != 0 && errno == EINTR) {}
}

}  // namespace

struct termios SessionTerminalMode(int fd) {
    struct termios t {};
    std::string bytes;
    if (ReadStateFile(kTerminalFile, kTerminalSchema, bytes) == StateFile::Loaded && bytes.size() == sizeof t) {
        std::memcpy(&t, bytes.data(), sizeof t);
        return t;
    }
    ::tcgetattr(fd, &t);
    if (!SessionDir().empty())
        WriteStateFile(kTerminalFile, kTerminalSchema, std::string(reinterpret_cast<const char*>(&t), sizeof t));
    return t;
}

struct termios RawMode(const struct termios& user) {
    struct termios raw = user;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    return raw;
}

void WriteOut(const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

void TakeTerminal(const struct termios& user, bool altScreen) {
    gUser = user;
    SetMode(RawMode(user));
    if (altScreen) WriteOut(kEnter, sizeof kEnter - 1);
    gStopped = false;
    gHeld = true;
}

bool GiveTerminalBack(bool forStop) {
    if (!gHeld.exchange(false)) return false;
    WriteOut(kLeave, sizeof kLeave - 1);
    SetMode(gUser);
    if (forStop) gStopped = true;
    return true;
}

bool ContinueTerminal(bool heldToo) {
    if (!gStopped.exchange(false) && !(heldToo && gHeld)) return false;
    SetMode(RawMode(gUser));
    WriteOut(kEnter, sizeof kEnter - 1);
    gHeld = true;
    return true;
}

}  // namespace pc::internal
