// Plot scales: turning a value range into an axis of ten equal intervals
// whose step is a table mantissa times a power of ten, and the small helpers
// every plot routine uses.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace velkor {

// One plot axis of ten equal intervals.
struct AxisScale {
    int32_t TopIndex = 0;       // Top / Step: the tick multiple at the top (right) end
    double Step = 0;            // distance between ticks
    double Top = 0;             // value at the top (right) end
    double Bottom = 0;          // value at the bottom (left) end
    std::string StepDigits;     // digits of the step mantissa ("1", "15", ... "10")
    int16_t LabelExponent = 0;  // power of ten applied to StepDigits in tick labels
};

struct TickStep {
    double Mantissa;
    const char* Digits;
    int16_t Kind;  // 3: the digit text is ten times the mantissa
};

inline constexpr std::array<TickStep, 10> kTickStepTable = {{
    {1.0, "1", 1},
    {1.5, "15", 3},
    {2.0, "2", 1},
    {2.5, "25", 3},
    {3.0, "3", 1},
    {4.0, "4", 1},
    {5.0, "5", 1},
    {6.0, "6", 1},
    {8.0, "8", 1},
    {10.0, "10", 2},
}};

// A mantissa accepts a normalised range up to 1/36 above it.
inline constexpr double kStepTolerance = 37.0 / 36.0;

// Ratio limits of the callers.
inline constexpr float kFrequencyRatioLimit = 1000000.0f;
inline constexpr float kAmplitudeRatioLimit = 1000.0f;

// What the caller shows (message box, row 20) when a range is refused.
inline constexpr char kAxisRangeMessage[] = " X-axis or Y-axis range is zero or too small ";

// Fills all six fields of `axis` for the range minimum..maximum. False when
// the range is refused: zero, reversed or not finite, too large for 32-bit
// tick multiples, or too narrow for the size of its values (|Top| over the
// axis span above ratioLimit). On refusal the fields hold intermediate
// values that no caller may use. Every input ends in a bounded number of steps.
struct AxisRangeOptions {
    // A range of zero width (all values equal) is not refused: the steps
    // start at 0.1 and the axis is built round the value (the sample plot).
    bool acceptZeroRange = false;
    // The largest tick multiple |maximum / step| and label multiple the axis
    // may need (the spectrum plot's 16-bit indexes: 30000).
    double indexLimit = 2000000000.0;
    // The test of |Top| over the axis span against ratioLimit (the spectrum
    // plot has none).
    bool ratioTest = true;
};
bool CheckAxisRange(double maximum, double minimum, AxisScale& axis, float ratioLimit,
                    const AxisRangeOptions& options = {});

// Largest and smallest of values[first..last]; ties keep the earlier
// element. False (outputs untouched) when first > last or out of range.
bool ArrayMinMax(std::span<const float> values, int first, int last, float& maximum,
                 float& minimum);

// value limited to lower..upper (upper is tested first).
inline float ClipValue(float value, float lower, float upper) {
    if (value > upper) return upper;
    if (value < lower) return lower;
    return value;
}

// Grid index of a frequency on a grid starting at lowFreq with step df:
// the nearest index, limited to 0..lastIndex; far outside (|q| >= 32767)
// the low end gives 0 and the high end lastIndex.
int16_t GridIndexLow(float f, float lowFreq, float df, int16_t lastIndex);
int16_t GridIndexHigh(float f, float lowFreq, float df, int16_t lastIndex);

// The dB floor: when |maximum| < amin and |minimum| > amin, minimum becomes
// floor(-amin / 10) x 10 - 10, 10 dB below the specified attenuation.
void ApplyDbFloor(float maximum, float& minimum, float amin);

// Amplitude range of the frequency range lo..hi on the grid, dB floor applied.
// False when the grid or the indices are unusable.
bool AmplitudeRange(std::span<const float> values, float lo, float hi, float lowFreq, float df,
                    int16_t lastIndex, float amin, float& maximum, float& minimum);

}  // namespace velkor
