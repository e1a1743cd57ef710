// The response plot: frame and labels, the response curve, the tolerance
// scheme, an IIR design's phase and group delay, an equiripple design's
// desired-magnitude points and zero-order-hold curve; "P" prints it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "freq_response/response_state.h"
#include "freq_response/weskarin/state.h"
#include "platform/graphics.h"
#include "plot/plot_scales.h"

namespace velkor::weskarin {

// Screen-free pieces, in plot coordinates (Hz across, amplitude upwards).

// A phase in degrees wrapped into -180..180 (200 gives -160, 400 gives 40).
float WrapPhase(float degrees);

// Values are drawn limited to 10 % beyond the axis range.
struct CurveLimits {
    float lower = 0, upper = 0;
};
CurveLimits MarginLimits(double yBottom, double yTop);

// The grid point a curve starts at: the last one at or left of the axis
// start, within 0..n.
int CurveStartIndex(float low, float high, int n, double xStart);

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Segment&) const = default;
};

// The tolerance scheme of the design inside the visible range
// x0..x1, y0..y1, dB or linear.
std::vector<Segment> BandBoundarySegments(const LoadedDesign& d, bool linear, double x0, double x1,
                                          double y0, double y1);

// The range of grid points under the frequency axis, for the delay scale.
struct IndexRange {
    int first = 0, last = 0;
};
IndexRange DelayIndexRange(const ResponseSet& r, double axisBottom, double axisTop);

// The zero-order-hold compensation curve: pieces of (f, value) over the
// passbands, at most 501 points from 0.0001 Hz above the axis start.
std::vector<std::vector<std::pair<float, float>>> ZohCurvePieces(const LoadedDesign& d, bool linear,
                                                                 double x0, double x1);

// Draws values 0..n at low + i (high - low) / n on the current viewport with
// world coordinates x0..x1 by y0..y1; phaseMode wraps the values and does
// not join across phase jumps.
void PlotCurve(pc::GraphicsPage& page, std::span<const float> values, int n, float low, float high,
               double x0, double x1, double y0, double y1, uint16_t& style, int colour, bool ega,
               bool phaseMode);

// Draws the plot of values (Db, Magnitude, DiffDb or DiffLinear) with the
// axes of s.scales on a page of the adapter's mode that has just been
// entered. A refused delay axis is reported and sets AxisError.
void DrawResponsePlot(WeskarinState& s, pc::GraphicsPage& page, std::span<const float> values);

// Draws the plot of values (Db, Magnitude, DiffDb or DiffLinear) with the
// axes of s.scales, waits for a key and prints on "P"; ends in text mode.
void PlotResponse(WeskarinState& s, std::span<const float> values);

}  // namespace velkor::weskarin
