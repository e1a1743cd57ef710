#include "fir_equiripple/handed_on_design.h"

namespace velkor {

bool ExchangeBrokeDown(const TapErrors& taps, const TapErrors& zeroTaps) {
    return !(taps.weighted < zeroTaps.weighted) && !(taps.plain < zeroTaps.plain);
}

HandedOnDesign HandOnDesign(EquirippleExtension& ext, const ExchangeWork& work, int firLength,
                            int gridPoints) {
    FillHalfImpulseResponse(ext, work, firLength);
    const TapErrors taps = MeasureTapErrors(ext, firLength, gridPoints);
    HandedOnDesign d;
    d.measuredError = taps.weighted;
    d.brokeDown = ExchangeBrokeDown(taps, ZeroTapsErrors(ext, firLength, gridPoints));
    return d;
}

void MarkExchangeBrokeDown(EquirippleExtension& ext) { ext.Deviation = 0.0; }

}  // namespace velkor
