// Equal transitions and the band table of a Kaiser-window design. A Kaiser
// design has one transition width, so a band-pass or band-stop filter whose
// two transitions differ gets one of three adjustments: move the lower edge,
// the upper edge, or both to the mean width.
#pragma once

#include <cstdint>

#include "fir_kaiser/kaiser_types.h"

namespace velkor {

struct TransitionProposal {
    bool needed = false;   // the widths differ (TransitionWidthsEqual)
    float w1 = 0, w2 = 0;  // lower and upper transition widths, Hz
    // Band-pass moves its stopband edges fa1 / fa2, band-stop its passband
    // edges fp1 / fp2.
    float option1 = 0;       // the lower edge, moved to the upper width
    float option2 = 0;       // the upper edge, moved to the lower width
    float option3Lower = 0;  // both edges, moved to the mean width
    float option3Upper = 0;
    int16_t mask = 0;  // bit 1 option 1, bit 2 option 2, bit 4 option 3 allowed
};

// The edges of the type in their order and inside the band: low-pass
// 0 < fp < fa < fs/2; high-pass 0 < fa < fp < fs/2; band-pass
// 0 < fa1 < fp1 < fp2 < fa2 < fs/2; band-stop 0 < fp1 < fa1 < fa2 < fp2 < fs/2.
bool CheckKaiserBandEdges(int bandType, const KaiserEdges& edges, float fs);

// Two transition widths count as equal when they differ by less than
// 0.001 Hz, or by less than four units in the last place of the largest
// edge: at high sampling rates the 32-bit edges cannot hold 0.001 Hz.
bool TransitionWidthsEqual(float w1, float w2, float largestEdge);

// An adjusted edge must lie in 0 <= value < fs/2.
bool EdgeAllowed(float value, float fs);

// The three proposals for band-pass and band-stop edges that passed the edge
// check; other types never need one, and neither do widths that count as
// equal.
TransitionProposal ProposeEqualTransitions(int bandType, const KaiserEdges& edges, float fs);

// Makes option 1, 2 or 3 of the proposal; false (edges unchanged) when the
// option does not exist or is not allowed.
bool ApplyTransitionOption(int bandType, int option, const TransitionProposal& p,
                           KaiserEdges& edges);

// What the filter data file and the listing record per band: the deviation
// delta / weight, and the stop band's attenuation -20 log10(deviation) or
// the pass band's ripple (20 log10(1 + dev) - 20 log10(1 - dev)) / 2, the
// passband attenuation Ap. 32-bit, log10 as ln / ln 10. Index 0 is unused.
struct KaiserBandValues {
    std::array<float, 4> deviation{};
    std::array<float, 4> loss{};
};
KaiserBandValues ComputeKaiserBandValues(const KaiserBandTable& table, float delta);

// The band table and transition width of the current type (weights 0 until
// the coefficients are computed).
KaiserBandTable BuildKaiserBandTable(int bandType, const KaiserEdges& edges, float fs);

}  // namespace velkor
