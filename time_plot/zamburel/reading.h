// One main pass of the sample plotter: the file's kind, the data category,
// the block the user takes, and its samples read.
#pragma once

#include <string>
#include <string_view>

#include "time_plot/zamburel/state.h"

namespace velkor::zamburel {

enum class PassOutcome {
    Read,        // samples are held: on to the plot
    Again,       // a block was not found: a new pass
    NormalExit,  // the user left
    ErrorExit,   // nothing the program can use
};

// The kind of the first tagged line (second character "<"): "USER" for an
// excitation file ("<E"), else characters 5-7; "" when there is none.
std::string TaggedKind(std::string_view text);

PassOutcome MainPass(ZamburelState& s);

// "***ERROR: Can't find data in ...", then back to the shell.
[[noreturn]] void ErrorExit(ZamburelState& s);

}  // namespace velkor::zamburel
