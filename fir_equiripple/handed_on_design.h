// What the exchange hands on to the results program: the taps of its
// coefficient step, what they really achieve on the grid, and whether they
// are a design at all.
#pragma once

#include "fir_equiripple/remez_exchange.h"
#include "fir_equiripple/weighted_error.h"
#include "suite/equiripple_extension.h"

namespace velkor {

// Taps all 0 are among the filters the exchange chooses from. Taps that do
// no better than they do, by the weighted error the exchange minimises and by
// the plain error of the response alike, approximate the desired response no
// better than no filter at all: the exchange has broken down, whatever it
// reported (a deviation that collapsed or fell, the iteration limit, even
// convergence). Both measures must say so: a weighted optimum never does
// worse than taps all 0 however the bands are weighted, and a state taken
// before the optimum, weighted heavily where taps all 0 are exact, may do
// worse by the weighted error alone and still be a filter. An error that is
// not a number counts as no better.
bool ExchangeBrokeDown(const TapErrors& taps, const TapErrors& zeroTaps);

struct HandedOnDesign {
    double measuredError = 0;  // the taps' weighted error (MeasureWeightedError)
    bool brokeDown = false;    // ExchangeBrokeDown: a failed design, taps kept
};

// After a run that gave coefficients (ExchangeResult::ok): fills
// HalfImpulseResponse from them, measures the taps on the first gridPoints
// grid points and judges them.
HandedOnDesign HandOnDesign(EquirippleExtension& ext, const ExchangeWork& work, int firLength,
                            int gridPoints);

// Leaves a broken-down design as the results program recognises a failed one
// whose taps are still there to be looked at: deviation 0, the taps kept.
void MarkExchangeBrokeDown(EquirippleExtension& ext);

}  // namespace velkor
