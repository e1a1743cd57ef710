// The life of one program on the emulated PC: start (pick the front end,
// take over the machine state a chain left), the end of the suite, and the
// program's name for screen logs and messages.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// Called first in every program's main. Restores the text screen, cursor,
// colours and key-script position that the previous program of a chain left;
// a program started on its own gets a fresh machine (and a new session).
void StartProgram(std::string_view programName);

// Ends the suite (not a chain): the terminal is restored and a session that
// this suite made is removed.
[[noreturn]] void EndProgram(int status);

const std::string& ProgramName();

// True when the headless front end runs (no terminal).
bool HeadlessDisplay();

// The folder the suite's programs (and their help files) are installed in.
std::string InstallFolder();

// The value of an environment variable, "" when unset.
std::string Env(const char* name);

}  // namespace pc
