// Walks of the spectrum program from the shell: the set-up of a fresh start,
// the shell's Spectrum item (transform or series) with the keyboard or a
// file as the source, then the program's own keys; the run stops when the
// program chains back to the shell.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"

namespace spectrum_walk {

// The shell's Spectrum column, Fourier Spectrum or Series, then "(Specify
// another file)" in the data file selection.
inline std::string ToSourceBox(bool series) {
    return e2e::kShellSetUp + "{Right}{Right}{Right}{Right}" + (series ? "{Down}" : "") +
           "{Enter}{Down}{Down}{Enter}";
}
// Fourier Spectrum or Series from the keyboard.
inline std::string FromKeyboard(bool series = false) { return ToSourceBox(series) + "{Down}{Down}{Enter}"; }

// The shell's walk to the spectrum program, then `keys`, until it chains back.
inline e2e::Run RunFromShell(const std::string& toProgram, const std::string& keys,
                             const std::string& folder = "", std::vector<e2e::EnvVar> env = {}) {
    env.push_back(e2e::StopAt("VELKOR25"));
    return e2e::RunProgram("velkor25", {.keys = toProgram + keys, .env = env, .folder = folder});
}

// The screens of the spectrum program alone.
inline std::vector<e2e::LoggedScreen> ProgramScreens(const e2e::Run& run) {
    std::vector<e2e::LoggedScreen> out;
    for (auto& s : e2e::Screens(run.log))
        if (s.program == "MORBELK") out.push_back(s);
    return out;
}

}  // namespace spectrum_walk
