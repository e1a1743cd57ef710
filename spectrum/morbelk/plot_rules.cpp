/*
 * Fits the shared axis routines to the spectrum plot and judges the frequencies a user enters. The
 * functions keep no state and depend on their arguments alone.
 */
#include "spectrum/morbelk/plot_rules.h"

#include <cmath>

#include "platform/numbers.h"
#include "plot/plot_axes.h"

namespace velkor::morbelk {

bool CheckSpectrumAxisRange(double maximum, double minimum, AxisScale& axis) {
    return CheckAxisRange(maximum, minimum, axis, 0, kSpectrumAxisRange);
}

std::string FormatSpectrumAxisNumber(int16_t m, int16_t e) {
    return FormatAxisNumber(m, e, AxisNumberForm::EFromFive);
}

AxisScale UserAxis(double low, double high) {
    // The step is a divisor below, so high must differ from low. For 100 to 600 the step is 50 and
    // the top index 12.
    const double step = (high - low) / 10;
    // The digits of the automatic scale are not used by the user's scale.
    return AxisScale{.TopIndex = pc::CInt(high / step), .Step = step, .Top = high, .Bottom = low, .StepDigits = {}, .LabelExponent = 0};
}

ComponentRange ComponentsOf(float low, float high, float df, int last) {
    const int16_t top = static_cast<int16_t>(last);
    return {GridIndexLow(low, 0, df, top), GridIndexHigh(high, 0, df, top)};
}

bool FrequencyEntriesAccepted(float low, float high, float df, float fs) {
    // A NaN would pass the next line, as all its comparisons would be false.
    if (!std::isfinite(low) || !std::isfinite(high)) return false;
    // With df 10, the range 0 to 20 passes and 0 to 15 is refused. An upper end above fs/2 is
    // allowed, because ComponentsOf limits the components.
    return !(high < low || high < 0 || low < 0 || high - low < 2 * df || low >= fs / 2 || high < df);
}

}  // namespace velkor::morbelk
