// Changes to the desired-magnitude point table as the entry and edit screens
// make them: finding, re-valuing, inserting, deleting and sorting the points
// of one band, and the magnitude of a typed dB value. Bands and points are
// 1-based; nothing is ever stored outside the table.
#pragma once

#include "fir_equiripple/desired_points.h"
#include "suite/spec_extension.h"

namespace velkor {

// Typed dB values are kept within this range.
inline constexpr float kMaxDesiredDb = 600;

// 10^(d/20) with d limited to -600 .. 600.
float MagnitudeFromDb(float db);
// The number of points of band b.
int PointCount(const DesiredPointTable& t, int band);
// T: the sum of the counts of bands 1 .. bandCount.
int TotalPoints(const DesiredPointTable& t, int bandCount);
// The point of band b at exactly freq, or 0.
int FindPoint(const DesiredPointTable& t, int band, float freq);
// Sorts band b's points by frequency, ascending (an exchange sort).
void SortBand(DesiredPointTable& t, int band);
// Two points at the band's edges, both of the band's constant value.
void SetDefaultPoints(DesiredPointTable& t, int band, float lo, float hi, float desired);

enum class PointChange {
    Done,
    Duplicate,  // a point at that frequency exists already
    Full,       // the band holds the most points it can
    BandEdge,   // the first and the last point cannot be deleted
    NoPoint,    // no such point
    OutOfOrder, // the new frequency is not strictly between the neighbours
};
// Adds a point at the end of band b (the caller sorts): refused when full.
PointChange AppendPoint(DesiredPointTable& t, int band, float freq, float mag);
// Adds a point and sorts the band: refused when one exists at freq or when full.
PointChange InsertPoint(DesiredPointTable& t, int band, float freq, float mag);
// Deletes point k of band b, the following points moving down: refused for
// the edge points.
PointChange DeletePoint(DesiredPointTable& t, int band, int k);
// Moves interior point k of band b to freq, which must lie strictly between
// the frequencies of points k - 1 and k + 1: refused for the edge points.
PointChange MovePoint(DesiredPointTable& t, int band, int k, float freq);

// Every band without points again.
void ClearPoints(DesiredPointTable& t);
// Band b's frequencies rise strictly from point to point.
bool BandAscending(const DesiredPointTable& t, int band);
// The first and last point of every band with points agree with the band's
// edges: the lower edge of band 1 within 1E-6 absolute, every other edge
// within 1E-6 relative. When they do, those points are set onto the edges
// exactly; when not, nothing changes and false is returned.
bool SnapToBandEdges(DesiredPointTable& t, const SpecExtension& spec);

}  // namespace velkor
