// Owned by the menu shell and hand-over subsystem (velkor25).
//
// The plain result of a routine that checks its input, shared by every layer
// above the platform: ok, or the message the calling screen shows. Routines with more outcomes than these two keep
// their own code and carry `ok` and `message` under the same names.
#pragma once

#include <string>
#include <utility>

namespace velkor {

struct Status {
    bool ok = true;
    std::string message;

    static Status Ok() { return {}; }
    static Status Fail(std::string why) { return {false, std::move(why)}; }
};

}  // namespace velkor
