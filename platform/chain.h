// Chaining: this program ends and the named one starts in its place, finding
// the hand-over block and the machine (screen, cursor, colours, key-script
// position) as they were left. Programs are executables in one folder, with
// lower-case names; a name is found there without regard to case.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pc {

bool ProgramExists(std::string_view name);
// The executable of a program of the install folder, "" when there is none.
std::string ProgramPath(std::string_view name);

// Why a chain came back: the caller reports it.
enum class ChainFailure {
    Missing,          // no such program in the install folder
    StateNotWritten,  // the session's files could not be written (a full disk)
    NotStarted,       // there, but it would not start
};

// Leaves the block (already encoded, with its schema fingerprint) in the
// session and replaces this process by the named program. Returns only
// when that cannot be done, saying why. With VELKOR_STOP_AT naming the
// program, the block is written as text (dump) to the screen log and the
// suite ends with status 0.
ChainFailure Chain(std::string_view name, uint64_t fingerprint, const std::string& block,
                   const std::function<std::string()>& dump);

}  // namespace pc
