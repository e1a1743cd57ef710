// Companions: the suite's helper programs that a program runs while it keeps
// its screen (the screen dump of the time-response plot). A companion lies
// in the install folder like the programs a chain finds, runs as a child with
// no terminal (standard input, output and error on /dev/null, the terminal
// left as the running program has it) and reads what it needs from the
// session.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// Runs the companion found in the install folder (name compared without
// regard to case) with `argument` as its one argument vector entry, never
// through a command line, and waits for it. Its exit status; -1 when there
// is no such program, it cannot start or it ends by a signal.
int RunCompanion(std::string_view name, const std::string& argument);

// The start of a companion, in place of StartProgram: the session named by
// VELKOR_SESSION when it is a private folder of this user (never a new
// one), no front end, no screen. Without a session SessionDir() is empty and
// nothing can be read from it.
void StartCompanion(std::string_view programName);

}  // namespace pc
