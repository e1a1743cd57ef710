// The session: a private folder (mode 0700) that lives while a chain of
// programs runs, named by VELKOR_SESSION. It holds the hand-over block and
// the machine state, each in a versioned, checksummed file.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

const std::string& SessionDir();

enum class StateFile { Missing, Loaded, Damaged };

// Writes atomically (a temporary file renamed over the old one).
bool WriteStateFile(const std::string& name, uint64_t fingerprint, const std::string& payload);
// Damaged: truncated, foreign, another schema, or a failed checksum.
StateFile ReadStateFile(const std::string& name, uint64_t fingerprint, std::string& payload);

inline constexpr const char* kBlockFile = "handover.blk";
inline constexpr const char* kMachineFile = "machine.st";

}  // namespace pc
