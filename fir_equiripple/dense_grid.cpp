/*
 * Lays out the frequency points on which the equiripple design is computed, band after band in one
 * continuous index range. BuildDenseGrid validates its input, fills each band with DesiredValueAt,
 * transforms the values for even lengths and finally picks the starting extremal indices, which
 * depend on the final point count. CompensateZeroOrderHold is a separate step that rescales the
 * desired values already stored, so it has to follow a successful build and be applied once: a
 * second call would multiply the correction again.
 */
#include "fir_equiripple/dense_grid.h"

#include <algorithm>
#include <cmath>

#include "fir_equiripple/equiripple_sizes.h"
#include "platform/numbers.h"

namespace velkor {
namespace {

// Checks the band table and the arrays before anything is written.
std::string CheckGridInput(const SpecExtension& spec, const DesiredPointTable& points,
                           const EquirippleExtension& ext) {
    const int n = spec.FirLength;
    if (n < kMinEquirippleLength || n > kMaxEquirippleLength)
        return "filter length outside 3 to 2000";
    if (spec.BandCount < 1 || spec.BandCount > kMaxBands) return "band count outside 1 to 7";
    const int s = ArraySizeParameter(n);
    const int g = kGridDensity * s;
    // The grid is later written through raw data() pointers with the grid index as offset, so each
    // array must start at index 0 as well as be long enough.
    if (ext.GridFrequency.lower != 0 || ext.GridFrequency.upper < g || ext.GridDesired.lower != 0 ||
        ext.GridDesired.upper < g || ext.GridWeight.lower != 0 || ext.GridWeight.upper < g ||
        ext.ExtremalIndex.lower != 0 || ext.ExtremalIndex.upper < s)
        return "grid arrays not sized for this filter length";
    for (int b = 1; b <= spec.BandCount; ++b) {
        const float lo = spec.BandEdges[2 * b - 1];
        const float hi = spec.BandEdges[2 * b];
        // The comparison is written as !(lo < hi) so that equal edges are refused too; a band
        // needs a positive width.
        if (!pc::Finite(lo) || !pc::Finite(hi) || lo < 0.0f || hi > 0.5f || !(lo < hi))
            return "band edges out of order";
        // Neighbouring bands may not even touch: an upper edge of 0.2 followed by a lower edge of
        // 0.2 is refused.
        if (b > 1 && !(spec.BandEdges[2 * b - 2] < lo)) return "bands overlap";
        const float w = spec.BandWeights[b];
        if (!pc::Finite(w) || !(w > 0.0f)) return "band weight not positive";
        if (!pc::Finite(spec.BandDesired[b])) return "band desired value not finite";
        // The count is stored as a float but used as an index limit, so it must be a whole number.
        // A NaN fails the range test and is refused as well.
        const float c = points.count[b];
        if (!(c >= 0.0f && c <= kMaxPointsPerBand) || c != std::floor(c))
            return "point count outside 0 to 200";
        for (int k = 1; k <= static_cast<int>(c); ++k)
            if (!pc::Finite(points.freq[b][k]) || !pc::Finite(points.mag[b][k]))
                return "desired point not finite";
    }
    return {};
}

}  // namespace

float DesiredValueAt(const SpecExtension& spec, const DesiredPointTable& points, int band,
                     float phi) {
    const int n = static_cast<int>(points.count[band]);
    if (n <= 0) return spec.BandDesired[band];
    const auto& f = points.freq[band];
    const auto& v = points.mag[band];
    // At the exact band edges the end points' values are returned without interpolating, whatever
    // rounding the stored point frequencies carry.
    if (phi == spec.BandEdges[2 * band - 1]) return v[1];
    if (phi == spec.BandEdges[2 * band]) return v[n];
    for (int k = 1; k <= n; ++k) {
        if (f[k] >= phi) {
            if (k == 1) return v[1];  // below the first point: hold it
            const float df = f[k] - f[k - 1];
            // Two points at the same frequency would make the division below one by zero; the
            // later point's value is taken instead.
            if (!(df > 0.0f)) return v[k];
            // With points (0.1, 1.0) and (0.2, 0.5), phi = 0.15 gives 1.0 - 0.5 * 0.05 / 0.1 =
            // 0.75.
            return v[k - 1] + (v[k] - v[k - 1]) * (phi - f[k - 1]) / df;
        }
    }
    // A grid step that passed the band's upper edge: hold the last point.
    return v[n];
}

GridResult BuildDenseGrid(const SpecExtension& spec, const DesiredPointTable& points,
                          EquirippleExtension& ext, GridBandRange& ranges) {
    GridResult r;
    // Runs before the first write, so a refusal here leaves ext and ranges as they were.
    r.message = CheckGridInput(spec, points, ext);
    if (!r.message.empty()) return r;

    const int n = spec.FirLength;
    const int m = CosineTermCount(n);
    const int cap =
        std::min({ext.GridFrequency.upper, ext.GridDesired.upper, ext.GridWeight.upper});
    float* f = ext.GridFrequency.data();
    float* d = ext.GridDesired.data();
    float* w = ext.GridWeight.data();
    int16_t* e = ext.ExtremalIndex.data();
    ranges = GridBandRange{};

    // The grid step: the span 0 to 0.5 divided into kGridDensity steps for each of the m cosine
    // terms, so longer filters get a finer grid.
    const float delta = 0.5f / static_cast<float>(kGridDensity * m);
    int i = 1;
    for (int b = 1; b <= spec.BandCount; ++b) {
        const float hi = spec.BandEdges[2 * b];
        const float weight = spec.BandWeights[b];
        f[i] = spec.BandEdges[2 * b - 1];
        w[i] = weight;
        d[i] = DesiredValueAt(spec, points, b, f[i]);
        ranges.first[b] = static_cast<float>(i);
        const int i0 = i;
        // A band without desired points holds its constant value.
        const bool constant = static_cast<int>(points.count[b]) <= 0;
        // Steps until a point reaches or passes the upper edge. From 0.1 to 0.2 with a step of
        // 0.03 this stores 0.1, 0.13, 0.16, 0.19 and 0.22, with i left on the last.
        for (float fi = f[i]; fi < hi;) {
            if (i + 1 > cap) {
                r.message = "grid exceeds its arrays";
                return r;
            }
            ++i;
            fi = fi + delta;
            f[i] = fi;
            w[i] = weight;
            d[i] = constant ? spec.BandDesired[b] : DesiredValueAt(spec, points, b, fi);
        }
        // A band whose first step already reaches its upper edge keeps its
        // lower-edge point and gets the upper edge as a second point.
        if (i == i0 + 1) ++i;
        if (i > cap) {
            r.message = "grid exceeds its arrays";
            return r;
        }
        // The point before the overshoot is moved onto the edge, so in that example 0.19 becomes
        // 0.2 and the band keeps four points. Slot i, which holds 0.22, is then overwritten by the
        // next band's first point.
        f[i - 1] = hi;
        d[i - 1] =
            points.count[b] == 0.0f ? spec.BandDesired[b] : DesiredValueAt(spec, points, b, hi);
        ranges.last[b] = static_cast<float>(i - 1);
    }
    int g = i - 1;

    if (n % 2 == 0) {
        // An even-length filter has a zero at half the sampling frequency, so
        // a last point there would divide by cos(pi/2).
        if (f[g] > 0.5f - delta) {
            --g;
            const int nb = spec.BandCount;
            // The band range must shrink with the grid, or the extremal search below could choose
            // the dropped point.
            if (ranges.last[nb] > static_cast<float>(g)) ranges.last[nb] = static_cast<float>(g);
        }
        for (int k = 1; k <= g; ++k) {
            const float c = static_cast<float>(std::cos(kEquiripplePi * static_cast<double>(f[k])));
            // An even-length response is cos(pi f) times a cosine sum. Dividing the desired value
            // and multiplying the weight by that cosine leaves the weighted error unchanged, so
            // the exchange can work on the cosine sum alone.
            d[k] = d[k] / c;
            w[k] = w[k] * c;
        }
    }
    r.gridPoints = g;

    for (int k = 1; k <= m + 1; ++k) e[k] = 0;
    // The closing entry is fixed at the last grid point; the loop below fills only entries 1 to m,
    // and the final check compares entry m with it.
    e[m + 1] = static_cast<int16_t>(g);
    if (g < m + 1) {
        r.status = GridStatus::TooFewPoints;
        r.message = "grid has fewer points than the extremal set needs";
        return r;
    }

    // Initial extremal set: spread evenly over the grid, and every band gets
    // at least one extremal (at its last point when the spread skips it).
    const float t = static_cast<float>(g - 1) / static_cast<float>(m);
    int x = 1;
    for (int b = 1; b <= spec.BandCount && x <= m; ++b) {
        const int last = static_cast<int>(ranges.last[b]);
        int got = 0;
        while (x <= m) {
            const int k = pc::CInt(static_cast<double>(static_cast<float>(x - 1) * t + 1.0f));
            // x is not advanced here, so the same extremal is offered to the next band.
            if (k > last) break;
            e[x] = static_cast<int16_t>(k);
            ++got;
            ++x;
        }
        if (got == 0) {
            e[x] = static_cast<int16_t>(last);
            ++x;
        }
    }
    // The set is usable only if all m entries were placed and the indices rise strictly; forcing a
    // point into a narrow band can make two of them coincide.
    bool ascending = x > m;
    for (int k = 1; ascending && k <= m; ++k) ascending = e[k] >= 1 && e[k] < e[k + 1];
    if (!ascending) {
        r.status = GridStatus::TooFewPoints;
        r.message = "extremal set does not fit the grid";
        return r;
    }
    r.status = GridStatus::Ok;
    r.ok = true;
    r.message.clear();
    return r;
}

void CompensateZeroOrderHold(EquirippleExtension& ext, int gridPoints) {
    if (ext.GridFrequency.lower != 0 || ext.GridDesired.lower != 0 ||
        gridPoints > ext.GridFrequency.upper || gridPoints > ext.GridDesired.upper)
        return;
    float* f = ext.GridFrequency.data();
    float* d = ext.GridDesired.data();
    // The factor is x / sin(x): about 1.11 at f = 0.25 and 1.57 at f = 0.5. The test for x = 0
    // avoids 0 / 0.
    for (int i = 2; i <= gridPoints; ++i) {
        const float x = static_cast<float>(kEquiripplePi * static_cast<double>(f[i]));
        if (x != 0.0f) d[i] = d[i] / std::sin(x) * x;
    }
}

}  // namespace velkor
