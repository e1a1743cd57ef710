// The axis arithmetic of the spectrum plot: the nice ranges (16-bit tick
// indexes, no ratio test), the label texts, the user scale and the range of
// components a frequency range covers. Screen-free.
#pragma once

#include <cstdint>
#include <string>

#include "plot/plot_scales.h"

namespace velkor::morbelk {

// The spectrum plot's form of the axis rule: 16-bit tick indexes, no ratio test.
inline constexpr AxisRangeOptions kSpectrumAxisRange = {.indexLimit = 30000, .ratioTest = false};

// The nice axis of maximum..minimum: false for a zero, reversed or
// non-finite range and for one that needs more than 30000 steps (in its
// ticks or labels). The caller shows the message.
bool CheckSpectrumAxisRange(double maximum, double minimum, AxisScale& axis);

// A tick label: m x 10^e, the E form from |e| >= 5.
std::string FormatSpectrumAxisNumber(int16_t m, int16_t e);

// The user's exact axis low..high: ten steps, the tick index saturating at
// the 16-bit limits.
AxisScale UserAxis(double low, double high);

// The components k1..k2 of the frequency range low..high on bins of df Hz,
// limited to 0..last.
struct ComponentRange {
    int first = 0, last = 0;
};
ComponentRange ComponentsOf(float low, float high, float df, int last);

// The user's frequency entries low..high on a spectrum of fs: refused when
// reversed, negative, narrower than two bins, starting at or past fs/2 or
// ending below the first bin.
bool FrequencyEntriesAccepted(float low, float high, float df, float fs);

}  // namespace velkor::morbelk
