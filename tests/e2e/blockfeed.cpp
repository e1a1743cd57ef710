// A stand-in of the test suite that starts any program of the suite on a
// prepared hand-over block, so a walk can begin where the previous program
// would have chained.
//
//   VELKOR_BLOCKFEED     a file of "field = value" lines (the form of a
//                        VELKOR_STOP_AT dump); without it, standard input
//   VELKOR_BLOCKFEED_TO  the program to chain to; without it, the program a
//                        leading "--- X chain to NAME" line names
//
// The lines set their fields on the block the session holds (the empty block
// on a fresh start). A block that cannot be read ends with status 4, the
// reason on standard error and in the screen log.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/machine.h"
#include "suite/handover.h"
#include "shell/program.h"

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Ends with status 4; once the machine runs, through it, so the terminal and
// the session are left as a program of the suite leaves them.
[[noreturn]] void Refuse(const std::string& why, bool started = false) {
    const std::string text = "--- BLOCKFEED refused: " + why + "\n";
    std::cerr << text;
    if (const std::string log = Env("VELKOR_SCREENS"); !log.empty())
        std::ofstream(log, std::ios::binary | std::ios::app) << text;
    if (started) pc::EndProgram(4);
    std::exit(4);
}

}  // namespace

int main() {
    std::string lines;
    if (const std::string file = Env("VELKOR_BLOCKFEED"); !file.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) Refuse("cannot read " + file);
        lines.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        lines.assign(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::string target = Env("VELKOR_BLOCKFEED_TO");
    // A dump cut from a log with its header names its own target.
    const std::string header = "--- ";
    if (lines.rfind(header, 0) == 0) {
        const std::size_t eol = lines.find('\n');
        const std::string first = lines.substr(0, eol);
        const std::size_t to = first.find(" chain to ");
        if (target.empty() && to != std::string::npos) target = first.substr(to + 10);
        while (!target.empty() && (target.back() == '\r' || target.back() == ' '))
            target.pop_back();
        lines = eol == std::string::npos ? "" : lines.substr(eol + 1);
    }
    if (target.empty()) Refuse("no program to chain to");

    velkor::HandOver block;
    velkor::StartSuiteProgram("BLOCKFEED", block);
    const velkor::Status parsed = velkor::ParseHandOverDump(lines, block);
    if (!parsed.ok) Refuse(parsed.message, true);
    velkor::ChainTo(target, block);
}
