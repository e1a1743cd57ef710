// The status every frequency-response kernel returns: a small code and the
// message the calling screen shows. Kernels check their input first and never
// throw; a refused call changes none of its outputs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velkor {

enum class FreqCode : int16_t {
    Ok = 0,
    InvalidInput,  // arguments out of range or arrays too short
    UnstablePole,  // a section's denominator vanished or the ratio blew up
    ZeroGain,      // quantization turned a section gain into 0
};

// The code, and as for every checked result ok (code Ok) and the message.
struct FreqStatus {
    FreqCode code = FreqCode::Ok;
    bool ok = true;
    std::string message;
};

inline FreqStatus FreqOk() { return {}; }
inline FreqStatus FreqFail(FreqCode code, std::string why) { return {code, false, std::move(why)}; }
inline FreqStatus FreqRefused(const char* why) { return FreqFail(FreqCode::InvalidInput, why); }

}  // namespace velkor
