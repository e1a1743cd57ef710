/*
 * Turns the exchange's coefficients into taps and compares their errors with those of all-zero
 * taps on the same grid.
 */
#include "fir_equiripple/handed_on_design.h"

namespace velkor {

bool ExchangeBrokeDown(const TapErrors& taps, const TapErrors& zeroTaps) {
    // Comparisons with NaN are false, hence the negated form.
    return !(taps.weighted < zeroTaps.weighted) && !(taps.plain < zeroTaps.plain);
}

HandedOnDesign HandOnDesign(EquirippleExtension& ext, const ExchangeWork& work, int firLength,
                            int gridPoints) {
    // Must come first: the measurements below read these taps.
    FillHalfImpulseResponse(ext, work, firLength);
    HandedOnDesign d;
    d.measuredError = MeasureWeightedError(ext, firLength, gridPoints);
    const TapErrors zeroTaps = ZeroTapsErrors(ext, firLength, gridPoints);
    // The plain error only matters once the weighted one is no better.
    if (d.measuredError < zeroTaps.weighted) return d;
    d.brokeDown = ExchangeBrokeDown(MeasureTapErrors(ext, firLength, gridPoints), zeroTaps);
    return d;
}

void MarkExchangeBrokeDown(EquirippleExtension& ext) { ext.Deviation = 0.0; }

}  // namespace velkor
