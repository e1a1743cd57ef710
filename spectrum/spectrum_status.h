// The result of a spectrum kernel that checks its input: ok, or a short
// message that says what was wrong. A refused call changes none of its outputs.
#pragma once

#include <string>
#include <utility>

namespace velkor {

struct SpectrumStatus {
    bool ok = true;
    std::string message;

    static SpectrumStatus Ok() { return {}; }
    static SpectrumStatus Fail(std::string why) { return {false, std::move(why)}; }
};

}  // namespace velkor
