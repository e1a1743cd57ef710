/*
 * Checks point count, finite edges and a nonzero span before dividing, and leaves `step` untouched
 * on a refusal; high below low passes and gives a negative step.
 */
#include "freq_response/response_grid.h"

#include <cmath>

namespace velkor {

FreqStatus CheckResponseGrid(float low, float high, int16_t lastIndex, double& step) {
    if (lastIndex < 1) return FreqRefused("A response grid needs at least two points");
    if (!std::isfinite(low) || !std::isfinite(high))
        return FreqRefused("Frequency range is not a number");
    if (high == low) return FreqRefused("Frequency range is empty");
    step = (static_cast<double>(high) - static_cast<double>(low)) / lastIndex;
    return FreqOk();
}

}  // namespace velkor
