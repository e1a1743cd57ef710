/*
 * Differences a phase curve into a delay curve, carrying the previous phase step along to spot
 * jumps.
 */
#include "freq_response/group_delay.h"

#include <cmath>
#include <cstddef>

namespace velkor {

FreqStatus GroupDelayFromPhase(std::span<const float> phase, std::span<float> delay,
                               int16_t lastIndex, double step, float fs) {
    if (lastIndex < 1) return FreqRefused("Group delay needs at least two points");
    if (step == 0.0 || !std::isfinite(step))
        return FreqRefused("Group delay needs a non-zero frequency step");
    if (!(fs > 0.0f) || !std::isfinite(fs))
        return FreqRefused("Sampling frequency must be positive");
    const auto points = static_cast<std::size_t>(lastIndex) + 1;
    if (phase.size() < points || delay.size() < points)
        return FreqRefused("Phase or delay array too short");

    // Converts degrees per grid step to samples: with fs = 8000 and step = 10, k is 2.222, so a
    // drop of 4.5 degrees gives 10 samples.
    const auto k = static_cast<float>(static_cast<double>(fs) / (step * 360.0));
    // Handled apart because the repair of points 0 and 1 reads delay[2].
    if (lastIndex == 1) {
        const float d = phase[1] - phase[0];
        delay[0] = delay[1] = std::fabs(-d * k);
        return FreqOk();
    }
    delay[0] = 0.0f;
    float previous = 0.0f;
    for (std::size_t i = 1; i < points; ++i) {
        const float d = phase[i] - phase[i - 1];
        delay[i] = -d * k;
        if (std::fabs(d) > 2.0f * previous) delay[i] = delay[i - 1];
        if (delay[i] < 0.0f) delay[i] = -delay[i];
        // The jump itself becomes the reference, so the ordinary step after it is accepted again.
        previous = std::fabs(d);
    }
    if (delay[0] == 0.0f && delay[1] == 0.0f) delay[1] = delay[2];
    delay[0] = delay[1];
    return FreqOk();
}

}  // namespace velkor
