// Shell-out: the user's command interpreter, or a named program, run with the
// terminal given back to it, and the screen taken back afterwards.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// A program name a user may run: 1 to 8 letters, digits or underscores.
bool ProgramNameAllowed(std::string_view name);

// Runs $SHELL (else /bin/sh) interactively; notice is written to the
// terminal once it is given back. The exit status, or -1.
int RunCommandInterpreter(std::string_view notice);

// Runs the named program (found on PATH as typed, else in lower case) with
// the argument as one argument vector entry (none when argument is empty),
// never through a command line, in the folder of the DOS directory (the
// current folder when "" or not there). Its output stays on the terminal
// with keyPrompt below it until a key is struck. -1 when the name is
// refused or the program cannot start; else its exit status.
int RunNamedProgram(std::string_view name, const std::string& argument, std::string_view notice,
                    const std::string& dosDirectory, const std::string& keyPrompt);

}  // namespace pc
