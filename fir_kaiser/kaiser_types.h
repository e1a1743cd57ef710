// Plain data of a Kaiser-window design: band edges in Hz and the band table
// the filter data file records. Band types are the suite's (suite/codes.h).
#pragma once

#include <array>
#include <cstdint>

#include "suite/codes.h"

namespace velkor {

// Edges in Hz as the parameter forms name them: fp and fa for low-pass and
// high-pass; fa1 < fp1 < fp2 < fa2 for band-pass; fp1 < fa1 < fa2 < fp2 for
// band-stop.
struct KaiserEdges {
    float fp = 0, fa = 0;
    float fa1 = 0, fp1 = 0, fp2 = 0, fa2 = 0;
};

// Band b runs from e(2b-1) to e(2b), fractions of the sampling frequency;
// d(b) is 1 for a pass band and 0 for a stop band. Index 0 carries no value.
struct KaiserBandTable {
    int16_t nb = 0;
    std::array<float, 7> e{};
    std::array<float, 4> d{};
    std::array<float, 4> weight{};
    float dF = 0;  // transition width, fraction of the sampling frequency
};

inline constexpr int kKaiserMaxLength =
    8192;  // the estimate's limit; designs are odd, so 8191 at most

}  // namespace velkor
