/*
 * Takes a base-10 logarithm with a floor, so zero stays finite.
 */
#include "freq_response/log10_floor.h"

#include <cmath>

namespace velkor {

float Log10Floor(float x) {
    if (x <= 0.0f) return -30.0f;
    const float v = std::log(x) / std::log(10.0f);
    return v < -30.0f ? -30.0f : v;
}

}  // namespace velkor
