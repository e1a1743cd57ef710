// Equal transitions and the band table of a Kaiser-window design. A Kaiser
// design has one transition width, so a band-pass or band-stop filter whose
// two transitions differ gets one of three adjustments: move the lower edge,
// the upper edge, or both to the mean width.
#pragma once

#include <cstdint>

#include "fir_kaiser/kaiser_types.h"

namespace velkor {

struct TransitionProposal {
    bool needed = false;   // the widths differ by 0.001 Hz or more
    float w1 = 0, w2 = 0;  // lower and upper transition widths, Hz
    // Band-pass moves its stopband edges fa1 / fa2, band-stop its passband
    // edges fp1 / fp2.
    float option1 = 0;       // the lower edge, moved to the upper width
    float option2 = 0;       // the upper edge, moved to the lower width
    float option3Lower = 0;  // both edges, moved to the mean width
    float option3Upper = 0;
    int16_t mask = 0;  // bit 1 option 1, bit 2 option 2, bit 4 option 3 allowed
};

// An adjusted edge must lie in 0 <= value < fs/2.
bool EdgeAllowed(float value, float fs);

// The three proposals for band-pass and band-stop edges that passed the edge
// check; other types never need one.
TransitionProposal ProposeEqualTransitions(int bandType, const KaiserEdges& edges, float fs);

// Makes option 1, 2 or 3 of the proposal; false (edges unchanged) when the
// option does not exist or is not allowed.
bool ApplyTransitionOption(int bandType, int option, const TransitionProposal& p,
                           KaiserEdges& edges);

// The band table and transition width of the current type (weights 0 until
// the coefficients are computed).
KaiserBandTable BuildKaiserBandTable(int bandType, const KaiserEdges& edges, float fs);

}  // namespace velkor
