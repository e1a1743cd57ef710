/*
 * Plans which samples are drawn and how values map to heights. PlanSampleWalk gives a range of
 * array positions, and PlanSampleHeights fixes the limits that Height then applies to each value.
 */
#include "time_plot/sample_walk.h"

#include <algorithm>
#include <cmath>

namespace velkor {

SampleWalk PlanSampleWalk(int count, double first, double last, double x0, double x1) {
    SampleWalk w;
    w.first = first;
    if (count <= 0) return w;
    w.dx = count > 1 ? (last - first) / (count - 1) : 1.0;
    // Written as a negation so that a NaN is caught along with zero and negative spacings.
    if (!(w.dx > 0)) w.dx = 1.0;
    double t = std::clamp((x0 - first) / w.dx, 0.0, static_cast<double>(count));
    int k = static_cast<int>(std::floor(t));
    while (w.X(k) > x0 && k >= 1) --k;
    // t may equal count when x0 lies right of the data. For 11 samples at 0..10 and an axis
    // 2.5..5, k is 2 and the walk ends at 5.
    k = std::min(k, count - 1);
    w.firstPosition = k;
    int end = k;
    if (end + 1 <= count - 1) ++end;  // the second point, always
    while (end + 1 <= count - 1 && w.X(end + 1) <= last && w.X(end + 1) <= x1) ++end;
    w.lastPosition = end;
    return w;
}

double SampleHeights::Height(float value, bool firstPoint) const {
    float v = std::clamp(value, lower, upper);
    if (!firstPoint && std::fabs(v) < tolerance) v = 0;
    return (v - y0) / ys;
}

SampleHeights PlanSampleHeights(double y0, double y1, bool ega) {
    SampleHeights h;
    h.y0 = y0;
    h.ys = (y1 - y0) / 100.0;
    const float b = static_cast<float>(y0), t = static_cast<float>(y1);
    // The limit must move outward whatever the sign: an axis 11..22 gives about 10 and 24.2.
    h.lower = b <= 0 ? 1.1f * b : b / 1.1f;
    h.upper = t > 0 ? 1.1f * t : t / 1.1f;
    h.tolerance = static_cast<float>(h.ys / (ega ? 315.0 : 180.0));
    h.zeroLine = y0 < 0 && 0 < y1;
    h.zeroHeight = h.zeroLine ? -y0 / h.ys : 0.0;
    return h;
}

}  // namespace velkor
