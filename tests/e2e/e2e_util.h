// Runs a program of the suite headless, as a user would drive it from a key
// script, and gives back its exit status and screen log.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct Run {
    int status = -1;     // exit status; 128 + signal when killed; -1 when it could not start
    std::string log;     // the screen log
    std::string folder;  // the folder the program ran in (drive C: unless env says otherwise)
};

struct Options {
    std::string keys;                                       // the key script
    std::vector<std::pair<std::string, std::string>> env;   // further variables (VELKOR_STOP_AT ...)
    std::string folder;                                     // "" = a new empty folder
    int timeoutSeconds = 30;
    // Programs installed under other names in a private bin folder beside
    // the suite's own, {installed name, built program}: a stand-in for a
    // program of the suite the test chains to.
    std::vector<std::pair<std::string, std::string>> programs;
};

// The folder the suite's programs are built into.
std::string BinDir();
// A new empty folder under the test's temporary area.
std::string NewFolder(const std::string& tag);
Run RunProgram(const std::string& program, const Options& options);

struct LoggedScreen {
    std::string header;               // "VELKOR25 screen 3"
    std::vector<std::string> lines;   // 25 rows
    std::string Text() const;         // the rows joined by line feeds
};

// The screens of a log, in order; other log lines (tones, chain dumps) are skipped.
std::vector<LoggedScreen> Screens(const std::string& log);

}  // namespace e2e
