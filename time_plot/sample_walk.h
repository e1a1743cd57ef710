// Which samples a plot draws and where: the walk over the sample positions
// from the first point on or left of the left edge to the last one within
// the axis and the data, and the heights of the values in the viewport's
// world coordinates (0 at the bottom edge, 100 at the top).
#pragma once

#include <span>

namespace velkor {

struct SampleWalk {
    int firstPosition = 0;  // the first array position drawn
    int lastPosition = -1;  // the last one (below firstPosition: nothing to draw)
    double dx = 1;          // index distance of neighbouring samples
    double first = 0;       // the index of position 0
    double X(int position) const { return position * dx + first; }
};

// count samples standing for indexes first..last, drawn on the index axis
// x0..x1. A single sample gets the spacing 1. Every position lies in
// 0..count - 1; the second point is always drawn when there is one, later
// ones while their index is within last and x1.
SampleWalk PlanSampleWalk(int count, double first, double last, double x0, double x1);

// The amplitude axis y0..y1 in world heights.
struct SampleHeights {
    double y0 = 0, ys = 1;
    float lower = 0, upper = 0;  // 10 % beyond the axis ends
    float tolerance = 0;         // values closer to 0 are drawn as 0 (after the first point)
    bool zeroLine = false;       // the axis spans 0 strictly
    double zeroHeight = 0;       // world height of 0 (the bottom edge without a zero line)
    double Height(float value, bool firstPoint) const;
};
SampleHeights PlanSampleHeights(double y0, double y1, bool ega);

}  // namespace velkor
