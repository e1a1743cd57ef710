// A test hook: runs the machine headless on a key script given as text, from
// its first key, under a program name. Unit tests of dialogs call it instead
// of StartProgram; a wait on the exhausted script ends the process with
// status 3 as usual, so a test that gives too few keys fails, never hangs.
#pragma once

#include <string_view>

namespace pc {

void UseKeyScript(std::string_view script, std::string_view programName = "TEST");

}  // namespace pc
