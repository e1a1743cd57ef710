/*
 * Holds the one machine state of the process and carries it from program to program through a file
 * in the session folder. StartProgram finds or makes that folder, loads the state, and then picks
 * the front end that the keyboard and sound calls use, so it must run before them.
 * SaveMachineState writes the state for the next program of a chain; EndProgram shuts the front
 * end down and removes the folder if the chain made it.
 */
#include "platform/machine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/byte_codec.h"
#include "platform/internal/machine_state.h"
#include "platform/internal/signals.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/sound.h"

namespace pc {
namespace internal {

MachineState& Machine() {
    static MachineState m;
    return m;
}

namespace {
constexpr uint64_t kMachineSchema = 0x4D41434831ull;  // bump when the encoding below changes
}

// The order and widths here are the file format, and DecodeMachineState must read them in step.
// The program name, session folder and front end are left out, as StartProgram sets them anew in
// each program.
std::string EncodeMachineState() {
    const MachineState& m = Machine();
    const TextScreen& s = Screen();
    ByteWriter w;
    for (const Cell& c : s.cells) {
        w.Put<uint8_t>(c.ch);
        w.Put<uint8_t>(c.attr);
    }
    for (int v : {s.cursorRow, s.cursorCol, int(s.cursorVisible), s.cursorStart, s.cursorStop, s.fg, s.bg,
                  s.viewTop, s.viewBottom})
        w.Put<int32_t>(v);
    w.Put<int32_t>(m.script.next);
    w.Put<int32_t>(m.script.pollsSeen);
    w.Put<int32_t>(m.screenCount);
    w.Put<int32_t>(m.toneCount);
    w.Put<uint8_t>(m.terminalShowsScreen);
    w.Put<uint8_t>(m.sessionOwned);
    w.Put<uint8_t>(static_cast<uint8_t>(m.defaultDrive));
    for (const std::string& d : m.currentDir) w.PutText(d);
    return std::move(w.out);
}

// Everything is read into local copies and taken over only after the checks, so a refused state
// changes neither the screen nor the machine.
bool DecodeMachineState(const std::string& bytes) {
    ByteReader r(bytes);
    TextScreen s;
    for (Cell& c : s.cells) {
        c.ch = r.Get<uint8_t>();
        c.attr = r.Get<uint8_t>();
    }
    // The null entry holds the place of cursorVisible, which is a bool and so cannot be filled
    // through an int pointer.
    int* ints[] = {&s.cursorRow, &s.cursorCol, nullptr, &s.cursorStart, &s.cursorStop, &s.fg, &s.bg,
                   &s.viewTop, &s.viewBottom};
    for (int* p : ints) {
        const int v = r.Get<int32_t>();
        if (p) *p = v; else s.cursorVisible = v != 0;
    }
    MachineState n;
    n.script.next = r.Get<int32_t>();
    n.script.pollsSeen = r.Get<int32_t>();
    n.screenCount = r.Get<int32_t>();
    n.toneCount = r.Get<int32_t>();
    n.terminalShowsScreen = r.Get<uint8_t>() != 0;
    n.sessionOwned = r.Get<uint8_t>() != 0;
    n.defaultDrive = static_cast<char>(r.Get<uint8_t>());
    for (std::string& d : n.currentDir) d = r.GetText();
    // Column kCols + 1 is valid: it is the cursor just past the last cell of a row.
    const bool sane = s.cursorRow >= 1 && s.cursorRow <= kRows && s.cursorCol >= 1 && s.cursorCol <= kCols + 1 &&
                      s.viewTop >= 1 && s.viewTop <= s.viewBottom && s.viewBottom <= kRows && n.script.next >= 0 &&
                      n.defaultDrive >= 'A' && n.defaultDrive <= 'Z';
    if (!r.ok || r.Left() != 0 || !sane) return false;
    Screen() = s;
    MachineState& m = Machine();
    // Copied one by one, because assigning the whole state would wipe the program name and session
    // folder that StartProgram has already set.
    m.script = n.script;
    m.screenCount = n.screenCount;
    m.toneCount = n.toneCount;
    m.terminalShowsScreen = n.terminalShowsScreen;
    // A chained program finds VELKOR_SESSION set and does not count itself as owner; this flag
    // hands it the duty to remove the folder when the suite ends.
    m.sessionOwned = n.sessionOwned;
    m.defaultDrive = n.defaultDrive;
    m.currentDir = n.currentDir;
    return true;
}

bool SaveMachineState() { return WriteStateFile(kMachineFile, kMachineSchema, EncodeMachineState()); }

void LoadMachineState() {
    std::string bytes;
    if (ReadStateFile(kMachineFile, kMachineSchema, bytes) == StateFile::Loaded && !DecodeMachineState(bytes))
        Screen() = TextScreen{};
}

// Does nothing when VELKOR_SCREENS is unset. The file is opened for appending and closed again on
// each call, so programs of a chain add to the same log in order.
void AppendToScreenLog(const std::string& text) {
    const std::string path = Env("VELKOR_SCREENS");
    if (path.empty()) return;
    std::ofstream f(path, std::ios::app | std::ios::binary);
    f << text;
}

}  // namespace internal

namespace {

// A folder we may keep the session in: ours, a real folder, private.
bool PrivateFolder(const std::string& dir) {
    // lstat does not follow a symbolic link, so a link is refused even when it leads to a private
    // folder. Mode 0700 passes; 0750 fails, as 0750 & 077 is 050.
    struct stat st {};
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// A folder where what we make stays ours: others can neither write in it nor,
// where they can, remove or rename our entries (the sticky bit).
bool KeepsOurFolders(const std::string& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Mode 1777 passes because of its sticky bit, 0777 does not, and 0755 passes because only the
    // owner can write.
    const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersWrite || (st.st_mode & S_ISVTX) != 0;
}

// A new folder of our own in parent (mkdtemp: mode 0700, a fresh name).
std::string NewFolderIn(const std::string& parent) {
    std::string tmpl = parent + "/velkor-XXXXXX";
    // mkdtemp replaces the X's in tmpl itself, so tmpl is the finished name on success; an empty
    // text means failure.
    return ::mkdtemp(tmpl.data()) != nullptr ? tmpl : "";
}

}  // namespace

namespace internal {

std::string MakeSessionFolder(const SessionPlaces& places) {
    // A given tmpdir is final: if no folder can be made there, the result is empty and no other
    // place is tried.
    if (!places.tmpdir.empty()) return NewFolderIn(places.tmpdir);
    if (!places.memory.empty() && KeepsOurFolders(places.memory)) {
        std::string dir = NewFolderIn(places.memory);
        if (!dir.empty()) return dir;
    }
    return NewFolderIn(places.fallback);
}

void OpenSession(MachineState& m, const SessionPlaces& places) {
    std::string dir = Env("VELKOR_SESSION");
    if (!dir.empty()) {
        // An existing folder is accepted at this point, but must still pass PrivateFolder below.
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) dir.clear();
        if (!dir.empty() && !PrivateFolder(dir)) {
            std::fprintf(stderr, "VELKOR_SESSION %s is not a private folder of this user; using a new session\n",
                         dir.c_str());
            dir.clear();
        }
    }
    if (dir.empty()) {
        dir = MakeSessionFolder(places);
        if (dir.empty()) {
            std::perror("velkor: cannot create the session folder");
            std::exit(1);
        }
        // Set only for a folder made here; one named by VELKOR_SESSION is not claimed. The
        // variable set next leads the programs that inherit this environment to the same folder.
        m.sessionOwned = true;
        ::setenv("VELKOR_SESSION", dir.c_str(), 1);
    }
    m.sessionDir = dir;
}

}  // namespace internal

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string InstallFolder() {
    char buf[4096];
    // readlink adds no terminating zero, so the text is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    const std::string p(buf, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

const std::string& ProgramName() { return internal::Machine().program; }

bool HeadlessDisplay() {
    const auto& fe = internal::Machine().frontEnd;
    return fe && fe->Headless();
}

void StartProgram(std::string_view programName) {
    internal::MachineState& m = internal::Machine();
    m.program = std::string(programName);
    // The session must be open before the state is loaded from it, and the state loaded before the
    // signal handlers are set, since it may change sessionOwned.
    internal::OpenSession(m, internal::SessionPlaces{.tmpdir = Env("TMPDIR")});
    internal::LoadMachineState();
    // Whoever made the session removes it, on a fatal signal as at the end.
    internal::InstallFatalSignalHandlers(m.sessionOwned ? m.sessionDir : std::string());
    std::string display = Env("VELKOR_DISPLAY");
    // Both standard input and output must be terminals; with either one redirected the headless
    // front end runs. A VELKOR_DISPLAY value other than "tty" also selects it.
    if (display.empty()) display = (::isatty(0) && ::isatty(1)) ? "tty" : "headless";
    m.frontEnd = display == "tty" ? internal::MakeTtyFrontEnd() : internal::MakeHeadlessFrontEnd();
    // Cleared only now, so the value the chain left still stands while the front end is made.
    m.terminalShowsScreen = false;
}

void EndProgram(int status) {
    internal::MachineState& m = internal::Machine();
    // _Exit below runs no destructors or exit handlers and flushes no streams, so the front end,
    // the session folder and the output buffers are each dealt with by hand first.
    if (m.frontEnd) m.frontEnd->Shutdown();
    if (m.sessionOwned && !m.sessionDir.empty()) {
        // With the error code a failed removal does not throw, and the program still ends with its
        // status.
        std::error_code ec;
        std::filesystem::remove_all(m.sessionDir, ec);
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

// Keyboard and sound go straight to the front end.

int WaitKey() {
    auto& fe = internal::Machine().frontEnd;
    fe->Present();
    return fe->WaitKey(-1);
}

int WaitKeyFor(int ms) {
    auto& fe = internal::Machine().frontEnd;
    fe->Present();
    // A negative time becomes 0, because -1 is what WaitKey passes to wait without a limit.
    return fe->WaitKey(ms < 0 ? 0 : ms);
}

// Unlike the waits, a poll does not show the screen first.
int PollKey() { return internal::Machine().frontEnd->PollKey(); }
void FlushKeys() { internal::Machine().frontEnd->FlushKeys(); }
void PresentScreen() { internal::Machine().frontEnd->Present(); }

void SleepMs(int ms) {
    internal::Machine().frontEnd->Present();
    // The headless front end does not pause at all. usleep takes microseconds, so 250 ms becomes
    // 250000.
    if (!HeadlessDisplay() && ms > 0) ::usleep(static_cast<useconds_t>(ms) * 1000);
}

namespace {
// The count is part of the saved state and so runs on through a chain. Headless, a line in the
// screen log stands in for the bell.
void Sounded() {
    internal::MachineState& m = internal::Machine();
    ++m.toneCount;
    if (m.frontEnd->Headless()) {
        internal::AppendToScreenLog("--- " + m.program + " tone\n");
    } else {
        m.frontEnd->Bell();
    }
}
}  // namespace

void Beep() { Sounded(); }
// Pitch, length and music text are ignored: each call counts as one tone, however long the music.
void Tone(int, int) { Sounded(); }
void PlayMusic(std::string_view) { Sounded(); }
int ToneCount() { return internal::Machine().toneCount; }

}  // namespace pc
