// The status every frequency-response kernel returns: a small code and the
// message the calling screen shows. Kernels check their input first and never
// throw; a refused call changes none of its outputs.
#pragma once

#include <cstdint>
#include <string>

namespace velkor {

enum class FreqCode : int16_t {
    Ok = 0,
    InvalidInput,  // arguments out of range or arrays too short
    UnstablePole,  // a section's denominator vanished or the ratio blew up
    ZeroGain,      // quantization turned a section gain into 0
};

struct FreqStatus {
    FreqCode code = FreqCode::Ok;
    std::string message;
    bool ok() const { return code == FreqCode::Ok; }
};

inline FreqStatus FreqOk() { return {}; }
inline FreqStatus FreqRefused(const char* why) { return {FreqCode::InvalidInput, why}; }

}  // namespace velkor
