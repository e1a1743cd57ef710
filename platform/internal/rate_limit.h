// At most one event per interval: the tty shows the screen during long work
// at most every 40 ms and rings the bell at most every 250 ms.
#pragma once

#include <chrono>

namespace pc::internal {

class RateLimit {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimit(std::chrono::milliseconds interval) : interval_(interval) {}
    // True when an interval has passed since the last event it allowed (or
    // since Mark); that event is then now.
    bool Allow(Clock::time_point now) {
        if (any_ && now - last_ < interval_) return false;
        Mark(now);
        return true;
    }
    // An event happened now, allowed or not (the screen shown on a wait).
    void Mark(Clock::time_point now) {
        last_ = now;
        any_ = true;
    }

private:
    std::chrono::milliseconds interval_;
    Clock::time_point last_{};
    bool any_ = false;
};

}  // namespace pc::internal
