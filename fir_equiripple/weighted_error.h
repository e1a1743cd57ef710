// The largest weighted error of a set of taps over the dense grid: what the
// taps really achieve, whatever the exchange reported as its deviation.
#pragma once

#include "suite/equiripple_extension.h"

namespace velkor {

// max over grid points 1 .. G of |W(i) (H(f(i)) - D(i))|, with H the
// amplitude response of the linear-phase taps h(1) .. h(M) of
// ext.HalfImpulseResponse (length firLength, positive symmetry). The grid is
// the exchange's own: for even lengths its desired values and weights carry
// the cos(pi f) transform, which this undoes, so the figure is the weighted
// error of the filter itself. 64-bit throughout; the cosines come from one
// recurrence per grid point, without allocation. 0 when G < 1.
double MeasureWeightedError(const EquirippleExtension& ext, int firLength, int gridPoints);

// The largest errors of a set of taps over the grid: weighted as the exchange
// weighs them, and plain.
struct TapErrors {
    double weighted = 0;  // max |W(i) (H(f(i)) - D(i))|
    double plain = 0;     // max |H(f(i)) - D(i)|
};
// Both maxima in one pass, over the grid points MeasureWeightedError looks at.
TapErrors MeasureTapErrors(const EquirippleExtension& ext, int firLength, int gridPoints);
// The errors of taps all 0, whose response is 0: max |W(i) D(i)| and
// max |D(i)| over the same points. 0 when G < 1.
TapErrors ZeroTapsErrors(const EquirippleExtension& ext, int firLength, int gridPoints);

}  // namespace velkor
