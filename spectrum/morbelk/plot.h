// Item 3: the plot dialogue, the plot screen and its hard copy.
#pragma once

#include <span>
#include <string>

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

// The axis dialogue over the plot array P: false when the user left it with
// Esc or a range was refused (AxisRangeError then set).
bool PlotDialog(MorbelkState& s, std::span<const float> p);

// The plot screen of P from the plot state; "P" starts the hard copy.
void PlotSpectrum(MorbelkState& s, std::span<const float> p);

// One curve of values 0..n at fl + k (fh - fl) / n in the window
// x0..x1 by yb..yt: the phase curve when phase, else the magnitude curve.
void PlotSpectrumCurve(MorbelkState& s, std::span<const float> values, int n, double fl, double fh, double x0,
                       double x1, double yb, double yt, uint16_t style, int colour, bool phase);

// The hard copy of the plot on the screen.
void HardCopySpectrumPlot(MorbelkState& s);

}  // namespace velkor::morbelk
