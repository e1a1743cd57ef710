// A test hook: runs the machine on a key script given as text, from its
// first key, without a terminal and without a screen log. Unit tests of
// dialogs call it instead of StartProgram; beforeEachWait, when set, runs
// each time the program waits for a key (a test takes its screen there). A
// wait on the exhausted script ends the process with status 3, so a test
// that gives too few keys fails, never hangs.
#pragma once

#include <functional>
#include <string_view>

namespace pc {

void UseKeyScript(std::string_view script, std::function<void()> beforeEachWait = {},
                  std::string_view programName = "TEST");

}  // namespace pc
