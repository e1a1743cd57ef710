// The result of a time-response kernel that checks its input: ok, or a short
// message that says what was wrong.
#pragma once

#include <string>
#include <utility>

namespace velkor {

struct TimeStatus {
    bool ok = true;
    std::string message;

    static TimeStatus Ok() { return {}; }
    static TimeStatus Fail(std::string why) { return {false, std::move(why)}; }
};

}  // namespace velkor
