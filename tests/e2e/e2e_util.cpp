/*
 * Drives a built program in a forked child with a headless display and a key script, then picks
 * its screen log apart. RunProgram is the centre: it lays out the folders, starts the child, waits
 * for it up to a deadline and returns a Run. The parsing functions take that run's log text, keep
 * nothing between calls and scan it anew each time. To start on a hand-over block, the same path
 * is taken with blockfeed as the program and two more variables naming the block file and the
 * target. WalkTest joins the two halves, keeping the last run and its screens for one test.
 */
#include "e2e_util.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

std::string BinDir() { return VELKOR_BIN_DIR; }

namespace {

// Every folder a test process makes lies under one folder of its own, removed
// when the process ends: walks leave copies of the bin folder and graphics
// pages behind, hundreds of MB a run. VELKOR_E2E_KEEP (any value) keeps it,
// for looking at a failed walk's files.
class TestArea {
  public:
    // The process id in the name keeps test processes running side by side apart. A folder left
    // behind under the same id is cleared first, so no walk sees old files.
    TestArea()
        : root_(fs::temp_directory_path() / ("velkor-e2e-" + std::to_string(::getpid()))) {
        std::error_code ec;
        fs::remove_all(root_, ec);
        fs::create_directories(root_);
    }
    ~TestArea() {
        // A forked child that returns instead of exec'ing must not take the
        // parent's folders with it.
        if (::getpid() != owner_ || std::getenv("VELKOR_E2E_KEEP") != nullptr) return;
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // a destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    TestArea(const TestArea&) = delete;
    TestArea& operator=(const TestArea&) = delete;
    const fs::path& Root() const { return root_; }

  private:
    // Set once, when the area is built. A fork copies the value, while getpid() in the child gives
    // another number, and so the destructor tells the two apart.
    pid_t owner_ = ::getpid();
    fs::path root_;
};

// Built at the first call, so a process that asks for no folder makes none, and destroyed at
// normal process exit.
const TestArea& Area() {
    static const TestArea area;
    return area;
}

}  // namespace

// The count runs on across all tags, so two calls with the same tag get different folders: "full"
// may become full-1 and then full-2.
std::string NewFolder(const std::string& tag) {
    static int counter = 0;
    const fs::path p = Area().Root() / (tag + "-" + std::to_string(++counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

namespace {

// The script and the log lie beside the folder, so the program's directory
// lists see only what the test put there.
std::string IoFolder(const std::string& folder) { return folder + ".io"; }

}  // namespace

namespace internal {

std::string ProgramFolder(const std::string& folder, const Options& o) {
    if (o.programs.empty() && o.without.empty()) return BinDir();
    // A private bin folder: the built programs and help files, plus the stand-ins.
    const std::string bin = folder + "/bin";
    fs::create_directories(bin);
    for (const auto& e : fs::directory_iterator(BinDir())) {
        const std::string n = e.path().filename().string();
        if (n.rfind("test_", 0) == 0 || n.rfind("bench_", 0) == 0 || !e.is_regular_file()) continue;
        if (std::find(o.without.begin(), o.without.end(), n) != o.without.end()) continue;
        // A folder used for a second walk already holds these files; without skip_existing the
        // copy would throw on them.
        fs::copy_file(e.path(), bin + "/" + n, fs::copy_options::skip_existing);
    }
    // A stand-in takes the place of a built program of the same name.
    for (const auto& [name, built] : o.programs)
        fs::copy_file(BinDir() + "/" + built, bin + "/" + name,
                      fs::copy_options::overwrite_existing);
    return bin;
}

// Taken out of the child's environment before the test's own settings go in, so values set in the
// shell that runs the tests don't steer a walk.
const std::vector<std::string>& ClearedVariables() {
    static const std::vector<std::string> names = {
        "VELKOR_SESSION",      "VELKOR_STOP_AT", "VELKOR_DRIVE_C", "VELKOR_ADAPTER",
        "VELKOR_LPT1",         "VELKOR_CLOCK",   "VELKOR_DATE",    "VELKOR_BLOCKFEED",
        "VELKOR_BLOCKFEED_TO", "VELKOR_KEYS",    "VELKOR_SCREENS", "VELKOR_DISPLAY"};
    return names;
}

}  // namespace internal

Run RunProgram(const std::string& program, const Options& o) {
    Run run;
    run.folder = o.folder.empty() ? NewFolder(program) : o.folder;
    const std::string io = IoFolder(run.folder);
    run.io = io;
    fs::create_directories(io);
    const std::string keys = io + "/keys.txt";
    const std::string log = io + "/screens.log";
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(keys, std::ios::binary) << o.keys;
    // In a folder used before, the earlier walk's log would otherwise be read as part of this one;
    // blockfeed, for one, appends to it.
    fs::remove(log);
    const std::string bin = internal::ProgramFolder(run.folder, o);
    const std::string exe = bin + "/" + program;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // _exit skips the destructors and output buffers inherited from the test process. Status
        // 120 means the folder could not be entered, 121 that the program could not be started.
        if (::chdir(run.folder.c_str()) != 0) ::_exit(120);
        // A program that reads standard input meets its end at once instead of waiting on the
        // terminal of the test run.
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        for (const std::string& v : internal::ClearedVariables()) ::unsetenv(v.c_str());
        ::setenv("VELKOR_DISPLAY", "headless", 1);
        ::setenv("VELKOR_KEYS", keys.c_str(), 1);
        ::setenv("VELKOR_SCREENS", log.c_str(), 1);
        // The session folder lands here, where tests can see it.
        ::setenv("TMPDIR", run.folder.c_str(), 1);
        // Set last and overwriting, so a test can replace any variable set above, and a later pair
        // wins over an earlier one of the same name.
        for (const auto& [k, v] : o.env) ::setenv(k.c_str(), v.c_str(), 1);
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execv(exe.c_str(), argv);
        ::_exit(121);
    }
    // No child was made: status stays -1 and the log empty.
    if (pid < 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeoutSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child still runs, which leaves room for the deadline check
        // between polls.
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The second waitpid has reaped the child and filled in status, so a walk cut off here
            // normally reports 128 + 9 = 137.
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A program that ends with 3 gives 3; one killed by signal 11 gives 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream f(log, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    run.log = ss.str();
    return run;
}

Options WithBlock(const std::string& program, const std::string& blockLines, Options o) {
    if (o.folder.empty()) o.folder = NewFolder(program);
    const std::string io = IoFolder(o.folder);
    fs::create_directories(io);
    const std::string file = io + "/block.txt";
    std::ofstream(file, std::ios::binary) << blockLines;
    o.env.emplace_back("VELKOR_BLOCKFEED", file);
    o.env.emplace_back("VELKOR_BLOCKFEED_TO", program);
    return o;
}

Run RunWithBlock(const std::string& program, const std::string& blockLines,
                 const Options& options) {
    return RunProgram("blockfeed", WithBlock(program, blockLines, options));
}

EnvVar StopAt(const std::string& program) { return {"VELKOR_STOP_AT", program}; }

// A file that cannot be opened reads as "", the same as an empty one.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void Touch(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The last row gets a line feed too, and a search text holding "\n" can match across two rows. A
// graphics page gives "".
std::string LoggedScreen::Text() const {
    std::string t;
    for (const auto& l : lines) t += l + "\n";
    return t;
}

// A row outside the screen gives `len` blanks, and so does any row of a graphics page, which has
// no lines.
std::string LoggedScreen::At(int row, int col, int len) const {
    if (row < 1 || row > static_cast<int>(lines.size()))
        return std::string(static_cast<std::size_t>(std::max(len, 0)), ' ');
    return Columns(lines[static_cast<std::size_t>(row - 1)], col, len);
}

namespace {

// "--- PROGRAM what": the log's own lines; what is "screen N", "tone",
// "chain to NAME".
bool LogLine(const std::string& line, std::string& program, std::string& what) {
    // For "--- VELKOR25 chain to ARMINTOK" the blank is found at 12, so program is "VELKOR25" and
    // what is "chain to ARMINTOK". On false both are left as they were.
    if (line.rfind("--- ", 0) != 0) return false;
    const std::size_t blank = line.find(' ', 4);
    if (blank == std::string::npos) return false;
    program = line.substr(4, blank - 4);
    what = line.substr(blank + 1);
    return true;
}

// "graphics page 640x350: screens-2.png" (or "... could not be written"):
// the PNG's name, "" when the line is not of that form.
std::string GraphicsPageName(const std::string& line) {
    const std::string lead = "graphics page ";
    if (line.rfind(lead, 0) != 0) return "";
    const std::size_t colon = line.find(": ", lead.size());
    if (colon == std::string::npos) return "";
    const std::string size = line.substr(lead.size(), colon - lead.size());
    const std::size_t x = size.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == size.size() ||
        size.find_first_not_of("0123456789x") != std::string::npos)
        return "";
    // A page whose PNG could not be written still yields its name once the ending is cut, so it
    // counts as a graphics page though no file need exist.
    std::string name = line.substr(colon + 2);
    const std::string failed = " could not be written";
    if (name.size() > failed.size() &&
        name.compare(name.size() - failed.size(), failed.size(), failed) == 0)
        name.resize(name.size() - failed.size());
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".png") != 0 ||
        name.find(' ') != std::string::npos)
        return "";
    return name;
}

std::vector<std::string> LogLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<LoggedScreen> Screens(const std::string& log) {
    std::vector<LoggedScreen> out;
    const std::vector<std::string> lines = LogLines(log);
    // Counts the tones since the last screen and starts again at 0 with each one; tones after the
    // final screen end up in no tonesBefore.
    int tones = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string program, what;
        if (!LogLine(lines[i], program, what)) continue;
        if (what == "tone") {
            ++tones;
            continue;
        }
        if (what.rfind("screen ", 0) != 0) continue;
        LoggedScreen s;
        s.header = lines[i].substr(4);
        s.program = program;
        s.number = std::atoi(what.c_str() + 7);
        s.tonesBefore = tones;
        tones = 0;
        // A graphics page is one line naming its PNG, then the next log line.
        std::string other, rest;
        // The name line alone is not enough: a log line or the end of the log must follow it. A
        // text screen whose first row merely looks like one has further rows next and is read as
        // text.
        const std::string png = i + 1 < lines.size() ? GraphicsPageName(lines[i + 1]) : "";
        if (!png.empty() && (i + 2 == lines.size() || LogLine(lines[i + 2], other, rest))) {
            s.png = png;
            ++i;
        } else {
            // Rows are taken by count, without looking at them, so a row that itself begins with
            // "--- " stays part of its screen. A log that breaks off leaves fewer than 25.
            for (int k = 0; k < 25 && i + 1 < lines.size(); ++k) s.lines.push_back(lines[++i]);
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::size_t Find(const std::string& text, const std::string& part, std::size_t from) {
    return text.find(part, from);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != npos; }

std::size_t Find(const std::vector<LoggedScreen>& screens, const std::string& part,
                 std::size_t from) {
    for (std::size_t i = from; i < screens.size(); ++i)
        if (Has(screens[i].Text(), part)) return i;
    return npos;
}

bool Has(const std::vector<LoggedScreen>& screens, const std::string& part) {
    return Find(screens, part) != npos;
}

std::size_t FindLine(const std::vector<LoggedScreen>& screens, int row, const std::string& line,
                     std::size_t from) {
    for (std::size_t i = from; i < screens.size(); ++i) {
        const auto& l = screens[i].lines;
        // Screens with fewer rows, graphics pages among them, are passed over.
        if (row >= 1 && row <= static_cast<int>(l.size()) &&
            l[static_cast<std::size_t>(row - 1)] == line)
            return i;
    }
    return npos;
}

int Tones(const std::string& log) {
    int n = 0;
    std::string program, what;
    for (const auto& line : LogLines(log))
        if (LogLine(line, program, what) && what == "tone") ++n;
    return n;
}

namespace {

// The last chain dump of the log: its target and its lines.
struct Dump {
    std::string target;
    std::vector<std::string> lines;
};

Dump LastDump(const std::string& log) {
    Dump d;
    const std::vector<std::string> lines = LogLines(log);
    std::string program, what;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!LogLine(lines[i], program, what) || what.rfind("chain to ", 0) != 0) continue;
        // Starts afresh at each chain line, so the last one wins. The target is copied before the
        // inner loop, whose LogLine calls may overwrite `what`.
        d = Dump{what.substr(9), {}};
        while (i + 1 < lines.size() && !LogLine(lines[i + 1], program, what))
            d.lines.push_back(lines[++i]);
    }
    return d;
}

}  // namespace

std::string ChainTarget(const std::string& log) { return LastDump(log).target; }

std::string ChainDump(const std::string& log) {
    std::string out;
    for (const auto& l : LastDump(log).lines) out += l + "\n";
    return out;
}

// The name must start the line and be followed by " = ", so a longer name that contains it does
// not match. PrinterType = "EPSON" gives EPSON, LastMenuColumn = 1 gives 1. The text for a missing
// field differs from "", so a test expecting an empty value fails when the line is absent.
std::string BlockField(const std::string& log, const std::string& name) {
    const std::string lead = name + " = ";
    for (const auto& l : LastDump(log).lines) {
        if (l.rfind(lead, 0) != 0) continue;
        const std::string v = l.substr(lead.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
        return v;
    }
    return "<no " + name + " in the block>";
}

std::optional<velkor::HandOver> ChainedBlock(const std::string& log) {
    const Dump d = LastDump(log);
    if (d.target.empty()) return std::nullopt;
    std::string text;
    for (const auto& l : d.lines) text += l + "\n";
    velkor::HandOver b;
    if (!velkor::ParseHandOverDump(text, b).ok) return std::nullopt;
    return b;
}

DecodedPng PagePng(const Run& run, const LoggedScreen& screen) {
    if (!screen.Graphics()) {
        DecodedPng none;
        none.error = screen.header + " is no graphics page";
        return none;
    }
    return DecodePng(ReadFile(run.io + "/" + screen.png));
}

PageCells PageText(const Run& run, const LoggedScreen& screen) {
    return ReadPageCells(PagePng(run, screen));
}

void WalkTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = std::string(info->test_suite_name()) + "-" + info->name();
    // The names of parameterized tests hold slashes, which would otherwise split the tag into
    // nested folders. The cast is needed because isalnum is undefined for negative char values.
    for (char& c : tag)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    folder = NewFolder(tag);
}

// A second walk in one test runs in the same folder and finds the first one's files. It also
// replaces run and screens, so references obtained from an earlier Walk or ScreenWith no longer
// show the earlier walk and may dangle.
const e2e::Run& WalkTest::Walk(const std::string& program, Options options) {
    if (options.folder.empty()) options.folder = folder;
    run = RunProgram(program, options);
    screens = Screens(run.log);
    return run;
}

const e2e::Run& WalkTest::WalkWithBlock(const std::string& program, const std::string& blockLines,
                                        Options options) {
    // Named before the block is written; otherwise WithBlock would make a folder of its own and
    // the test would look in the wrong one.
    if (options.folder.empty()) options.folder = folder;
    run = RunWithBlock(program, blockLines, options);
    screens = Screens(run.log);
    return run;
}

const LoggedScreen& WalkTest::ScreenWith(const std::string& part, std::size_t from) {
    // 25 blank rows, so a test that goes on to read a row reads a blank one.
    static const LoggedScreen kNone{.lines = std::vector<std::string>(25)};
    const std::size_t i = Find(screens, part, from);
    if (i == npos) {
        // ADD_FAILURE marks the test failed but lets it run on, which is why a usable screen has
        // to be returned.
        ADD_FAILURE() << "no screen holds \"" << part << "\"\n" << run.log;
        return kNone;
    }
    return screens[i];
}

}  // namespace e2e
