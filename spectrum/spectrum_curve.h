// The walk of a spectrum curve over the plotted frequency range: the first
// component drawn, the folding of phases into -180..180 and the clipping of
// magnitudes beyond the axis.
#pragma once

namespace velkor {

// The last component at or before the left edge x0 of a curve of components
// 0..n at fl + k df (0 when x0 lies left of them all).
int CurveFirstIndex(double x0, double fl, double df, int n);

// A phase in degrees folded into -180..180.
float FoldPhase(float degrees);

// Phase points further apart than this are not joined.
inline constexpr float kPhaseBreak = 80.0f;

// Magnitudes are drawn at most 10 % of the axis end beyond it.
struct CurveClip {
    double lo = 0, hi = 0;
    double Clamp(double v) const { return v > hi ? hi : (v < lo ? lo : v); }
};
CurveClip MagnitudeClip(double bottom, double top);

}  // namespace velkor
