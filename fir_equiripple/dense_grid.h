// The dense frequency grid of the exchange algorithm: grid frequencies,
// desired values and weights per band, the even-length transform, the
// zero-order-hold compensation and the initial extremal set, all written into
// the equiripple extension of the hand-over block.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fir_equiripple/desired_points.h"
#include "suite/equiripple_extension.h"
#include "suite/spec_extension.h"

namespace velkor {

enum class GridStatus {
    Ok,
    // The grid is built, but it has fewer points than the extremal set
    // needs; the exchange refuses it as a failed design.
    TooFewPoints,
    // Nothing usable was written: the band table or the arrays are unfit.
    BadInput,
};

struct GridResult {
    GridStatus status = GridStatus::BadInput;
    bool ok = false;      // status Ok
    std::string message;  // empty when Ok
    int gridPoints = 0;   // G
};

// First and last grid index of every band (index 0 unused).
struct GridBandRange {
    std::array<float, kMaxBands + 1> first{};
    std::array<float, kMaxBands + 1> last{};
};

// Desired value of band b (1-based) at frequency phi: the band's constant
// value without points, else the linear interpolation of its points. Never
// reads outside points 1 .. n(b).
float DesiredValueAt(const SpecExtension& spec, const DesiredPointTable& points, int band,
                     float phi);

// Builds the grid for spec.FirLength, spec.BandCount and the band table into
// ext (sized by SizeEquirippleArrays for the same length): GridFrequency,
// GridDesired and GridWeight 1 .. G, divided and multiplied by cos(pi f) for
// even lengths, and ExtremalIndex 1 .. M+1 with E(M+1) = G.
GridResult BuildDenseGrid(const SpecExtension& spec, const DesiredPointTable& points,
                          EquirippleExtension& ext, GridBandRange& ranges);

// Divides the desired value of grid points 2 .. G by sin(x)/x, x = pi f, to
// offset the droop of a zero-order hold. The first point is left alone.
void CompensateZeroOrderHold(EquirippleExtension& ext, int gridPoints);

}  // namespace velkor
