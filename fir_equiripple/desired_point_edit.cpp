/*
 * Edits the point table in place, one band at a time. The stored count decides which slots are
 * live, so deleting or resetting points only has to lower it, and PointCount is the common way to
 * read it. Insertion is built from FindPoint, AppendPoint and SortBand, while MovePoint and
 * DeletePoint keep an ascending band ascending without a sort. The end points stand for the band's
 * edges, which is why those two refuse them and SnapToBandEdges aligns them.
 */
#include "fir_equiripple/desired_point_edit.h"

#include <cmath>
#include <utility>

namespace velkor {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

float MagnitudeFromDb(float db) {
    // The limits keep the result within 1E-30 to 1E30, which a float holds at full precision; 6 dB
    // gives about 1.995.
    if (db > kMaxDesiredDb) db = kMaxDesiredDb;
    if (db < -kMaxDesiredDb) db = -kMaxDesiredDb;
    return static_cast<float>(std::pow(10.0, static_cast<double>(db / 20)));
}

int PointCount(const DesiredPointTable& t, int band) {
    if (band < 1 || band > kMaxBands) return 0;
    const int n = static_cast<int>(t.count[Index(band)]);
    // A count outside the table is limited here, so loops that run to this result stay within the
    // band's slots.
    return n < 0 ? 0 : (n > kMaxPointsPerBand ? kMaxPointsPerBand : n);
}

int TotalPoints(const DesiredPointTable& t, int bandCount) {
    int total = 0;
    for (int b = 1; b <= bandCount && b <= kMaxBands; ++b) total += PointCount(t, b);
    return total;
}

// The comparison is exact, so frequencies that differ only by rounding count as different points.
// If several match, the lowest index is returned.
int FindPoint(const DesiredPointTable& t, int band, float freq) {
    const int n = PointCount(t, band);
    for (int k = 1; k <= n; ++k)
        if (t.freq[Index(band)][Index(k)] == freq) return k;
    return 0;
}

void SortBand(DesiredPointTable& t, int band) {
    const int n = PointCount(t, band);
    auto& f = t.freq[Index(band)];
    auto& v = t.mag[Index(band)];
    for (int i = 1; i < n; ++i)
        for (int j = i; j <= n; ++j)
            if (f[Index(j)] < f[Index(i)]) {
                std::swap(f[Index(i)], f[Index(j)]);
                std::swap(v[Index(i)], v[Index(j)]);
            }
}

void SetDefaultPoints(DesiredPointTable& t, int band, float lo, float hi, float desired) {
    t.count[Index(band)] = 2;
    t.freq[Index(band)][1] = lo;
    t.freq[Index(band)][2] = hi;
    t.mag[Index(band)][1] = desired;
    t.mag[Index(band)][2] = desired;
}

PointChange AppendPoint(DesiredPointTable& t, int band, float freq, float mag) {
    const int n = PointCount(t, band);
    if (n >= kMaxPointsPerBand) return PointChange::Full;
    t.count[Index(band)] = static_cast<float>(n + 1);
    t.freq[Index(band)][Index(n + 1)] = freq;
    t.mag[Index(band)][Index(n + 1)] = mag;
    return PointChange::Done;
}

PointChange InsertPoint(DesiredPointTable& t, int band, float freq, float mag) {
    // Tested before the capacity, so a full band that already has this frequency reports Duplicate
    // and not Full.
    if (FindPoint(t, band, freq) != 0) return PointChange::Duplicate;
    const PointChange c = AppendPoint(t, band, freq, mag);
    if (c == PointChange::Done) SortBand(t, band);
    return c;
}

PointChange DeletePoint(DesiredPointTable& t, int band, int k) {
    const int n = PointCount(t, band);
    if (k < 1 || k > n) return PointChange::NoPoint;
    // With two points or fewer every point is an end point, so nothing can be deleted.
    if (k == 1 || k == n) return PointChange::BandEdge;
    auto& f = t.freq[Index(band)];
    auto& v = t.mag[Index(band)];
    // Deleting point 2 of 4 copies 3 to 2 and 4 to 3; the old slot 4 keeps its content, but the
    // lowered count hides it.
    for (int i = k; i < n; ++i) {
        f[Index(i)] = f[Index(i + 1)];
        v[Index(i)] = v[Index(i + 1)];
    }
    t.count[Index(band)] = static_cast<float>(n - 1);
    return PointChange::Done;
}

PointChange MovePoint(DesiredPointTable& t, int band, int k, float freq) {
    const int n = PointCount(t, band);
    if (k < 1 || k > n) return PointChange::NoPoint;
    if (k == 1 || k == n) return PointChange::BandEdge;
    auto& f = t.freq[Index(band)];
    // Strict limits rule out equal neighbours, which would leave an interpolation interval of zero
    // width. A NaN is refused too, because both comparisons are then false.
    if (!(freq > f[Index(k - 1)] && freq < f[Index(k + 1)])) return PointChange::OutOfOrder;
    f[Index(k)] = freq;
    return PointChange::Done;
}

void ClearPoints(DesiredPointTable& t) { t = DesiredPointTable{}; }

bool BandAscending(const DesiredPointTable& t, int band) {
    const int n = PointCount(t, band);
    const auto& f = t.freq[Index(band)];
    for (int k = 2; k <= n; ++k)
        if (!(f[Index(k)] > f[Index(k - 1)])) return false;
    return true;
}

bool SnapToBandEdges(DesiredPointTable& t, const SpecExtension& spec) {
    constexpr float kTolerance = 1E-6f;
    const int bands = spec.BandCount < kMaxBands ? spec.BandCount : kMaxBands;
    // All bands are checked before the second loop writes any, so a mismatch in band 3 cannot
    // leave bands 1 and 2 already moved.
    for (int b = 1; b <= bands; ++b) {
        const int n = PointCount(t, b);
        if (n == 0) continue;
        const auto& f = t.freq[Index(b)];
        const float lo = spec.BandEdges[Index(2 * b - 1)];
        const float hi = spec.BandEdges[Index(2 * b)];
        // The lower edge of band 1 is usually 0: there the difference is absolute.
        const float d1 = b == 1 ? std::fabs(lo - f[1]) : std::fabs(1 - f[1] / lo);
        const float d2 = std::fabs(1 - f[Index(n)] / hi);
        // For an upper edge of 0.2, a last point at 0.2000001 is off by about 5E-7 and passes,
        // while 0.20001 is off by 5E-5 and fails.
        if (!(d1 <= kTolerance && d2 <= kTolerance)) return false;
    }
    for (int b = 1; b <= bands; ++b) {
        const int n = PointCount(t, b);
        if (n == 0) continue;
        t.freq[Index(b)][1] = spec.BandEdges[Index(2 * b - 1)];
        t.freq[Index(b)][Index(n)] = spec.BandEdges[Index(2 * b)];
    }
    return true;
}

}  // namespace velkor
