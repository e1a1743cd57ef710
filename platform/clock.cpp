/*
 * Supplies time and date either from the two environment settings or from the host's local time.
 * TimeText and Timer ask FixedClock first and fall back to Now; DateText checks its own setting.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>
#include <sys/time.h>

#include "platform/machine.h"

namespace pc {
namespace {

bool FixedClock(int& h, int& m, int& s) {
    const std::string v = Env("VELKOR_CLOCK");
    // h, m and s may be partly filled on failure, so callers use them only after true.
    return !v.empty() && std::sscanf(v.c_str(), "%d:%d:%d", &h, &m, &s) == 3 && h >= 0 && h < 24 && m >= 0 &&
           m < 60 && s >= 0 && s < 60;
}

std::tm Now(double& fraction) {
    timeval tv {};
    ::gettimeofday(&tv, nullptr);
    std::tm t {};
    const time_t secs = tv.tv_sec;
    ::localtime_r(&secs, &t);
    fraction = tv.tv_usec / 1e6;
    return t;
}

}  // namespace

float Timer() {
    int h, m, s;
    // 13:30:15 gives 13 * 3600 + 30 * 60 + 15 = 48615.
    if (FixedClock(h, m, s)) return static_cast<float>(h * 3600 + m * 60 + s);
    double frac = 0;
    const std::tm t = Now(frac);
    // A float near the end of the day resolves steps of 1/128 second.
    return static_cast<float>(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + frac);
}

std::string TimeText() {
    int h, m, s;
    if (!FixedClock(h, m, s)) {
        double frac = 0;
        const std::tm t = Now(frac);
        h = t.tm_hour, m = t.tm_min, s = t.tm_sec;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string DateText() {
    const std::string v = Env("VELKOR_DATE");
    int mo, d, y;
    if (v.size() == 10 && std::sscanf(v.c_str(), "%d-%d-%d", &mo, &d, &y) == 3) return v;
    double frac = 0;
    const std::tm t = Now(frac);
    char buf[48];
    // tm_mon counts from 0 and tm_year from 1900: 11 and 99 print as 12 and 1999.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    return buf;
}

}  // namespace pc
