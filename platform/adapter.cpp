/*
 * Reads the code from the environment once and keeps it; text that is not a whole number from 0 to
 * 255 gives 7.
 */
#include "platform/adapter.h"

#include <cstdlib>

#include "platform/machine.h"

namespace pc {

int AdapterCode() {
    static const int code = [] {
        const std::string v = Env("VELKOR_ADAPTER");
        char* end = nullptr;
        const long n = v.empty() ? 7 : std::strtol(v.c_str(), &end, 10);
        if (!v.empty() && (*end != '\0' || n < 0 || n > 255)) return 7;
        return static_cast<int>(n);
    }();
    return code;
}

}  // namespace pc
