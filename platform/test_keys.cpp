/*
 * Parses a key script and installs it in the shared machine state as the front end, so that later
 * key waits draw on the script.
 */
#include "platform/test_keys.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/frontend.h"
#include "platform/internal/machine_state.h"
#include "platform/keyscript.h"
#include "platform/machine.h"

namespace pc {

void UseKeyScript(std::string_view script, std::function<void()> beforeEachWait,
                  std::string_view programName) {
    std::vector<ScriptKey> keys;
    std::string error;
    // A script that does not parse ends the process with status 2 before the machine state
    // changes.
    if (!ParseKeyScript(script, keys, error)) {
        std::fprintf(stderr, "velkor: test key script: %s\n", error.c_str());
        EndProgram(2);
    }
    internal::MachineState& m = internal::Machine();
    m.program = std::string(programName);
    m.script = ScriptCursor{};
    m.frontEnd = internal::MakeScriptFrontEnd(std::move(keys), std::move(beforeEachWait));
}

}  // namespace pc
