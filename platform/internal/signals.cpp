#include "platform/internal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>

#include "platform/internal/tty_terminal.h"

namespace pc::internal {
namespace {

char gSession[4096];  // the folder to remove, "" for none
std::atomic<bool> gRedraw{false};

// The kernel's directory entry, as getdents64 fills it.
struct LinuxDirent64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

bool RemoveEntries(int dirFd, int depth) {
    if (depth > 8) return false;
    bool ok = true;
    alignas(8) char buf[4096];
    // Entries removed while listed may hide others from the listing: list
    // again until a pass removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        ok = true;
        ::lseek(dirFd, 0, SEEK_SET);
        for (long n; (n = ::syscall(SYS_getdents64, dirFd, buf, sizeof buf)) > 0;) {
            for (long at = 0; at < n;) {
                const auto* e = reinterpret_cast<const LinuxDirent64*>(buf + at);
                at += e->reclen;
                const char* name = e->name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
                if (::unlinkat(dirFd, name, 0) != 0) {
                    const int sub = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (sub >= 0) {
                        RemoveEntries(sub, depth + 1);
                        ::close(sub);
                    }
                    if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0) {
                        ok = false;
                        continue;
                    }
                }
                removed = true;
            }
        }
    }
    return ok;
}

void OnFatalSignal(int sig) {
    const int saved = errno;
    GiveTerminalBack();
    if (gSession[0] != '\0') RemoveTreeSignalSafe(gSession);
    errno = saved;
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Installed to run once and with the signal unblocked, so the raise below
// stops the process at once; put back when it continues.
void OnStop(int) {
    const int saved = errno;
    GiveTerminalBack(true);
    ::raise(SIGTSTP);
    // Continued (or never stopped: an orphaned group ignores the stop).
    if (ContinueTerminal(false)) gRedraw = true;
    InstallTerminalSignalHandlers();
    errno = saved;
}

void OnContinue(int) {
    const int saved = errno;
    if (ContinueTerminal(true)) gRedraw = true;
    errno = saved;
}

void OnResize(int) { gRedraw = true; }

void Handle(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    ::sigaction(sig, &sa, nullptr);
}

}  // namespace

bool RemoveTreeSignalSafe(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = RemoveEntries(fd, 0);
    ::close(fd);
    return ::rmdir(path) == 0 && ok;
}

void InstallFatalSignalHandlers(const std::string& sessionToRemove) {
    const std::size_t n = sessionToRemove.size() < sizeof gSession ? sessionToRemove.size() : 0;
    std::memcpy(gSession, sessionToRemove.data(), n);
    gSession[n] = '\0';
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        // A signal the suite was started to ignore stays ignored.
        struct sigaction old {};
        if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        Handle(s, OnFatalSignal, 0);
    }
}

void InstallTerminalSignalHandlers() {
    Handle(SIGTSTP, OnStop, SA_RESETHAND | SA_NODEFER);
    Handle(SIGCONT, OnContinue, SA_RESTART);
    Handle(SIGWINCH, OnResize, SA_RESTART);
}

bool TakeRedrawRequest() { return gRedraw.exchange(false); }
bool RedrawRequested() { return gRedraw; }

}  // namespace pc::internal
