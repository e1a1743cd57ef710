// Drawing on the graphics page: points, lines with a style pattern, boxes
// and circles. Pixels outside the viewport are left alone; the style's phase
// runs on along the whole line, clipped pixels included.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics.h"
#include "platform/numbers.h"

namespace pc {
namespace {

// A line's pixels are walked only inside this box, so a far-off end point
// cannot make a long walk.
constexpr double kWalkLimit = 32767.0;

bool InView(const GraphicsPage& p, int x, int y) {
    return x >= p.viewX1 && x <= p.viewX2 && y >= p.viewY1 && y <= p.viewY2;
}

// The viewport test is the bounds check for the write: the viewport lies on the page, so a point
// inside it has an index within pixels. The primitives here write through this function, so they
// may pass points far off the page.
void Plot(GraphicsPage& p, int x, int y, uint8_t c) {
    if (InView(p, x, y))
        p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                 static_cast<std::size_t>(x)] = c;
}

int Colour(const GraphicsPage& p, int colour) {
    // The mask works because the colour counts are powers of two: 17 becomes 1 with 16 colours,
    // and 2 becomes 0 with 2. With a count of 0 it would mask nothing, so the primitives return on
    // such a page first.
    return (colour < 0 ? p.colour : colour) & (p.colours - 1);
}

// Cuts the segment to the walk box (Liang-Barsky); false when nothing is left.
bool CutToWalkBox(double& x0, double& y0, double& x1, double& y1) {
    // t0 and t1 bound the part of the segment that is kept, as fractions of its length; each side
    // of the box narrows them. For (0,0)-(65534,0) the right side gives t = 32767/65534 = 0.5, so
    // t1 drops to 0.5 and the line ends at x = 32767.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + kWalkLimit, kWalkLimit - x0, y0 + kWalkLimit, kWalkLimit - y0};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so there is no crossing to divide for: it lies
        // wholly beyond the side or is not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The start is copied because x0 and y0 are overwritten before the new end is worked out from
    // them.
    const double ax = x0, ay = y0;
    x0 = ax + t0 * dx, y0 = ay + t0 * dy;
    x1 = ax + t1 * dx, y1 = ay + t1 * dy;
    return true;
}

// Bresenham from (x0,y0) to (x1,y1); `phase` is the style bit of the first
// pixel (15 first) and comes back as the bit after the last one.
void WalkLine(GraphicsPage& p, int x0, int y0, int x1, int y1, uint8_t c, uint16_t style,
              int& phase) {
    // Entirely beside the viewport: only the phase moves on.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    if ((x0 < p.viewX1 && x1 < p.viewX1) || (x0 > p.viewX2 && x1 > p.viewX2) ||
        (y0 < p.viewY1 && y1 < p.viewY1) || (y0 > p.viewY2 && y1 > p.viewY2)) {
        // Moves the phase as the walk would have, one bit per pixel. From phase 15, 20 pixels give
        // -5, then 11: one full turn of 16 and four bits more. The added 16 is needed because the
        // remainder of a negative number is negative.
        phase = ((phase - steps) % 16 + 16) % 16;
        return;
    }
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if ((style >> phase) & 1) Plot(p, x0, y0, c);
        phase = (phase + 15) % 16;
        // Tested after plotting, so the end pixel is drawn and a line of a single pixel still
        // takes one style bit.
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error as it was before the step, so one pass can move in x and y
        // together. (0,0)-(3,1) gives (0,0), (1,0), (2,1), (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void DrawSegment(GraphicsPage& p, RealPoint a, RealPoint b, uint8_t c, uint16_t style, int& phase) {
    double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    // An infinite or NaN coordinate has no integer value to convert to; such a segment draws
    // nothing and leaves the phase alone.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    if (!CutToWalkBox(x0, y0, x1, y1)) return;
    WalkLine(p, static_cast<int>(RoundHalfEven(x0)), static_cast<int>(RoundHalfEven(y0)),
             static_cast<int>(RoundHalfEven(x1)), static_cast<int>(RoundHalfEven(y1)), c, style,
             phase);
}

}  // namespace

void PSet(GraphicsPage& page, double x, double y, int colour) {
    if (page.colours == 0) return;
    const PixelPoint q = MapPoint(page, x, y);
    Plot(page, q.x, q.y, static_cast<uint8_t>(Colour(page, colour)));
    // The last point is kept as given, unmapped, and moves even if the pixel was clipped, so a
    // following LineTo starts from there.
    page.lastX = x, page.lastY = y;
    ++page.generation;
}

int Point(const GraphicsPage& page, double x, double y) {
    if (page.colours == 0) return -1;
    const PixelPoint q = MapPoint(page, x, y);
    // This must come before the read, since a point outside the viewport may have no element in
    // pixels.
    if (!InView(page, q.x, q.y)) return -1;
    return page.pixels[static_cast<std::size_t>(q.y) * static_cast<std::size_t>(page.width) +
                       static_cast<std::size_t>(q.x)];
}

void Line(GraphicsPage& page, double x1, double y1, double x2, double y2, int colour,
          LineShape shape, uint16_t style) {
    if (page.colours == 0) return;
    const auto c = static_cast<uint8_t>(Colour(page, colour));
    const PixelPoint a = MapPoint(page, x1, y1), b = MapPoint(page, x2, y2);
    int phase = 15;
    switch (shape) {
        case LineShape::Line:
            // The unrounded ends go in, so a cut at the walk box falls on the true line; rounding
            // comes after it.
            DrawSegment(page, MapPointReal(page, x1, y1), MapPointReal(page, x2, y2), c, style,
                        phase);
            break;
        case LineShape::Box: {  // corners on whole pixels; the edges are straight anyway
            const RealPoint p1{double(a.x), double(a.y)}, p2{double(b.x), double(a.y)};
            const RealPoint p3{double(b.x), double(b.y)}, p4{double(a.x), double(b.y)};
            // The four edges share one phase and run round the box in order. Each edge draws both
            // its ends, so a corner takes two style bits, and a 0 bit on the second visit leaves
            // what the first one drew.
            DrawSegment(page, p1, p2, c, style, phase);
            DrawSegment(page, p2, p3, c, style, phase);
            DrawSegment(page, p3, p4, c, style, phase);
            DrawSegment(page, p4, p1, c, style, phase);
            break;
        }
        case LineShape::FilledBox: {
            // The corners may come in any order. Clamping to the viewport keeps the loops short
            // for a huge box, and a box wholly outside leaves xa > xb or ya > yb, so nothing is
            // filled. The style plays no part here.
            const int xa = std::max(std::min(a.x, b.x), page.viewX1),
                      xb = std::min(std::max(a.x, b.x), page.viewX2);
            const int ya = std::max(std::min(a.y, b.y), page.viewY1),
                      yb = std::min(std::max(a.y, b.y), page.viewY2);
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x) Plot(page, x, y, c);
            if (xa <= xb && ya <= yb) ClearTextIn(page, xa, ya, xb, yb);
            break;
        }
    }
    page.lastX = x2, page.lastY = y2;
    ++page.generation;
}

void LineTo(GraphicsPage& page, double x2, double y2, int colour, LineShape shape, uint16_t style) {
    Line(page, page.lastX, page.lastY, x2, y2, colour, shape, style);
}

void Circle(GraphicsPage& page, double x, double y, double radius, int colour) {
    if (page.colours == 0 || !std::isfinite(radius)) return;
    const auto c = static_cast<uint8_t>(Colour(page, colour));
    const PixelPoint m = MapPoint(page, x, y);
    double rxPixels = std::fabs(radius);
    // A window unit is scaled by viewport width over window width: with a viewport of 0-639 and a
    // window 10 wide, radius 2 becomes 127.8 pixels, rounded to 128.
    if (page.window) rxPixels *= (page.viewX2 - page.viewX1) / (page.winX2 - page.winX1);
    // Done before the early returns below, so a circle too large or out of view still moves the
    // last point.
    page.lastX = x, page.lastY = y;
    ++page.generation;
    // The limit also keeps the 64-bit products below in range: with ry no larger than rx, 4 * a2 *
    // b2 reaches at most about 4.6e18.
    if (rxPixels > kWalkLimit) return;
    const long rx = static_cast<long>(RoundHalfEven(rxPixels));
    const long ry = static_cast<long>(RoundHalfEven(rxPixels * CircleAspect(page.mode)));
    // Nothing of it can reach the viewport.
    if (m.x + rx < page.viewX1 || m.x - rx > page.viewX2 || m.y + ry < page.viewY1 ||
        m.y - ry > page.viewY2)
        return;
    auto four = [&](long dx, long dy) {
        Plot(page, static_cast<int>(m.x + dx), static_cast<int>(m.y + dy), c);
        Plot(page, static_cast<int>(m.x - dx), static_cast<int>(m.y + dy), c);
        Plot(page, static_cast<int>(m.x + dx), static_cast<int>(m.y - dy), c);
        Plot(page, static_cast<int>(m.x - dx), static_cast<int>(m.y - dy), c);
    };
    // With a zero radius there is no curve to follow, so the ellipse becomes a straight stroke, or
    // the centre pixel alone when both are 0.
    if (rx == 0 || ry == 0) {
        for (long d = 0; d <= rx; ++d) four(d, 0);
        for (long d = 0; d <= ry; ++d) four(0, d);
        return;
    }
    // Midpoint ellipse in integers (all terms scaled by 4 to stay integral).
    const long long a2 = static_cast<long long>(rx) * rx, b2 = static_cast<long long>(ry) * ry;
    long long dx = 0, dy = ry;
    long long d1 = 4 * b2 - 4 * a2 * ry + a2;
    // First part, from the top: x moves on each pass, and the sign of d1 tells whether the
    // midpoint below is outside the ellipse, so that y must drop. It ends where the curve gets
    // steeper than 45 degrees. With rx = ry = 2 it plots offsets (0,2) and (1,2), and the second
    // part plots (2,1) and (2,0).
    while (b2 * dx <= a2 * dy) {
        four(static_cast<long>(dx), static_cast<long>(dy));
        if (d1 < 0) {
            d1 += 4 * b2 * (2 * dx + 3);
        } else {
            d1 += 4 * b2 * (2 * dx + 3) - 8 * a2 * (dy - 1);
            --dy;
        }
        ++dx;
    }
    // The test value is set up afresh for the midpoint half a pixel to the right and one row down,
    // because from here y moves on each pass and x only when that midpoint is not outside.
    long long d2 = b2 * (2 * dx + 1) * (2 * dx + 1) + 4 * a2 * (dy - 1) * (dy - 1) - 4 * a2 * b2;
    while (dy >= 0) {
        four(static_cast<long>(dx), static_cast<long>(dy));
        if (d2 > 0) {
            d2 += 4 * a2 * (-2 * dy + 3);
        } else {
            d2 += 4 * b2 * (2 * dx + 2) + 4 * a2 * (-2 * dy + 3);
            ++dx;
        }
        --dy;
    }
}

}  // namespace pc
