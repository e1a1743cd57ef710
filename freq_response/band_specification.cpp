/*
 * Reads band edges and losses through two bounds-checked lookups and assigns them to the passband
 * and stopband fields that the band type calls for.
 */
#include "freq_response/band_specification.h"

#include "suite/codes.h"

namespace velkor {

BandSpecification SpecificationFromBands(int bandType, float fs, std::span<const float> low,
                                         std::span<const float> high, std::span<const float> loss) {
    // Even edges come from high and odd ones from low: edge 2 reads high[0], edge 3 low[1], edge 4
    // high[1] and edge 5 low[2].
    const auto edge = [&](std::size_t k) -> float {
        const std::span<const float> side = k % 2 == 0 ? high : low;
        const std::size_t at = (k + 1) / 2 - 1;
        return at < side.size() ? fs * side[at] : 0.0f;
    };
    const auto lossOf = [&](std::size_t band) {
        return band - 1 < loss.size() ? loss[band - 1] : 0.0f;
    };
    BandSpecification s;
    switch (bandType) {
        case kBandLowpass:
            s.FP1 = edge(2), s.FA1 = edge(3), s.Amax = lossOf(1), s.Amin = lossOf(2);
            break;
        case kBandHighpass:
            s.FP1 = edge(3), s.FA1 = edge(2), s.Amax = lossOf(2), s.Amin = lossOf(1);
            break;
        case kBandBandpass:
            // The bands run stop, pass, stop, so edges 3 and 4 bound the passband. Amin comes from
            // band 1 alone; loss[2] is not read.
            s.FP1 = edge(3), s.FP2 = edge(4), s.FA1 = edge(2), s.FA2 = edge(5);
            s.Amax = lossOf(2), s.Amin = lossOf(1);
            break;
        case kBandBandstop:
            s.FP1 = edge(2), s.FP2 = edge(5), s.FA1 = edge(3), s.FA2 = edge(4);
            s.Amax = lossOf(1), s.Amin = lossOf(2);
            break;
        default:
            break;
    }
    return s;
}

}  // namespace velkor
