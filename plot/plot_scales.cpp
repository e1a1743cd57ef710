/*
 * Turns data ranges into plot axes of ten steps. AmplitudeRange converts a frequency span to grid
 * indexes, takes the extremes of the values between them and applies the dB floor. CheckAxisRange
 * takes a maximum and a minimum and searches the step table upwards until ten steps cover them
 * within a small tolerance. The functions returning bool report unusable input with false, which
 * the caller must test before using the outputs.
 */
#include "plot/plot_scales.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/numbers.h"

namespace velkor {
namespace {

// Rounds a quotient up unless its fraction is below about 0.01.
constexpr float kRoundUp = 0.49f;

double ScaledMantissa(int j, int e) {
    double step = kTickStepTable[static_cast<std::size_t>(j)].Mantissa;
    for (int i = 0; i < std::abs(e); ++i) step = e > 0 ? step * 10.0 : step / 10.0;
    return step;
}

}  // namespace

bool CheckAxisRange(double maximum, double minimum, AxisScale& axis, float ratioLimit,
                    const AxisRangeOptions& options) {
    if (!std::isfinite(maximum) || !std::isfinite(minimum)) return false;
    const bool zero = options.acceptZeroRange && maximum == minimum;
    if (!zero && !(maximum > minimum)) return false;
    double r = zero ? 1.0 : (maximum - minimum) / 10.0;
    if (!std::isfinite(r) || r <= 0) return false;

    // An accepted zero range passes both loops with r = 1 and so starts at step 0.1. Otherwise r =
    // 0.37, say, becomes 3.7 with e = -1.
    int e = zero ? -1 : 0;
    while (r < 1) r *= 10, --e;
    while (r > 10) r /= 10, ++e;
    const float rs = static_cast<float>(r);
    int j = 0;
    // Data from 0 to 37 gives r = 3.7, which is over the limit of 3.0 (3.08) and stops at 4.0.
    while (j < 9 && !(rs <= kTickStepTable[static_cast<std::size_t>(j)].Mantissa * kStepTolerance))
        ++j;

    // The step grows with every pass, so the loop ends: either the bottom
    // reaches the data or the quotients fall and a guard refuses.
    for (;;) {
        axis.Step = ScaledMantissa(j, e);
        if (!std::isfinite(axis.Step) || axis.Step <= 0) return false;
        const double q = maximum / axis.Step;
        if (std::fabs(q) > options.indexLimit) return false;
        // Both cases go up: 37 / 4 = 9.25 plus 0.49 rounds to 10, while -9.25 is cut towards zero
        // to -9.
        axis.TopIndex =
            maximum < 0
                ? static_cast<int32_t>(std::trunc(q))
                : static_cast<int32_t>(pc::RoundHalfEven(q + static_cast<double>(kRoundUp)));
        axis.Top = axis.TopIndex * axis.Step;
        axis.Bottom = (axis.TopIndex - 10) * axis.Step;
        if (options.ratioTest && std::fabs(axis.Top) / std::fabs(axis.Top - axis.Bottom) > ratioLimit) return false;
        if (!(axis.Bottom - minimum > axis.Step / 5)) break;
        // 10 x 10^e equals 1 x 10^(e+1), so the wrap goes on to j = 1, mantissa 1.5, instead of
        // trying the same step twice.
        if (j == 9) ++e, j = 0;
        ++j;
    }
    // Data from 0 to 35 gets step 4, top 36 and bottom -4; the axis is then shifted to 0..40 so
    // that it starts at zero.
    if (minimum >= -axis.Step / 36 && axis.Bottom < 0) {
        axis.Top -= axis.Bottom;
        axis.TopIndex = 10;
        axis.Bottom = 0;
    }
    const TickStep& t = kTickStepTable[static_cast<std::size_t>(j)];
    // A step of 0.15 has e = -1 and digits "15", so its label exponent is -2.
    axis.LabelExponent = static_cast<int16_t>(t.Kind == 3 ? e - 1 : e);
    axis.StepDigits = t.Digits;
    // Tick labels are 32-bit multiples (TopIndex - 10 .. TopIndex) x digits.
    const double digits = std::atof(t.Digits);
    const double widest =
        std::max(std::fabs(static_cast<double>(axis.TopIndex)), std::fabs(axis.TopIndex - 10.0));
    if (widest * digits > options.indexLimit) return false;
    return true;
}

bool ArrayMinMax(std::span<const float> values, int first, int last, float& maximum,
                 float& minimum) {
    if (first < 0 || first > last || static_cast<std::size_t>(last) >= values.size()) return false;
    float hi = values[static_cast<std::size_t>(first)], lo = hi;
    for (int i = first; i <= last; ++i) {
        const float v = values[static_cast<std::size_t>(i)];
        if (v > hi) hi = v;
        if (v < lo) lo = v;
    }
    maximum = hi;
    minimum = lo;
    return true;
}

namespace {
int16_t GridIndex(float f, float lowFreq, float df, int16_t lastIndex, int16_t far) {
    const float q = (f - lowFreq) / df;
    // Tested before the conversion, since converting a float too large for int has no defined
    // result.
    int idx = std::fabs(q) < 32767.0f ? static_cast<int>(pc::RoundHalfEven(q))
                                      : far;  // NaN falls on `far`
    if (idx < 0) idx = 0;
    if (idx > lastIndex) idx = lastIndex;
    return static_cast<int16_t>(idx);
}
}  // namespace

int16_t GridIndexLow(float f, float lowFreq, float df, int16_t lastIndex) {
    return GridIndex(f, lowFreq, df, lastIndex, 0);
}
int16_t GridIndexHigh(float f, float lowFreq, float df, int16_t lastIndex) {
    return GridIndex(f, lowFreq, df, lastIndex, lastIndex);
}

void ApplyDbFloor(float maximum, float& minimum, float amin) {
    // For amin 45 the quotient -4.5 goes down to -5, so minimum becomes -60.
    if (std::fabs(maximum) < amin && std::fabs(minimum) > amin)
        minimum = std::floor(-amin / 10.0f) * 10.0f - 10.0f;
}

bool AmplitudeRange(std::span<const float> values, float lo, float hi, float lowFreq, float df,
                    int16_t lastIndex, float amin, float& maximum, float& minimum) {
    if (lastIndex < 0 || !(df > 0)) return false;
    const int a = GridIndexLow(lo, lowFreq, df, lastIndex),
              b = GridIndexHigh(hi, lowFreq, df, lastIndex);
    if (!ArrayMinMax(values, a, b, maximum, minimum)) return false;
    ApplyDbFloor(maximum, minimum, amin);
    return true;
}

}  // namespace velkor
