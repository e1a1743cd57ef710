// Sizing of the filter arrays, clearing of the filter states, and the
// conversion of the coefficients read from the file into the working
// coefficients the kernels use: the split of the section gain A into A1 and
// A2, the placement of c-bit coefficients in a b-bit word, the halving of the
// scaling options, and the rounding onto the coefficient grid.
#pragma once

#include <cstdint>
#include <string>

#include "suite/status.h"
#include "suite/private_state.h"

namespace velkor {

// IIR filter of the given order (1..): section counts, and every per-section
// array 0..SC (zeros), PartialTerm and OverflowFlag rows 0..6 by 0..SC. Marks
// the state as IIR.
Status DimensionIirArrays(TimeResponseState& st, int order);
// FIR filter of N taps (1..): FirTapCount, FirHalfLength, the FIR arrays
// 0..N, OverflowFlag rows 0..2 by 0..1. Marks the state as FIR.
Status DimensionFirArrays(TimeResponseState& st, int tapCount);

// Zeroes the states WN, WNm1, WNm2, SectionSignal, YNm1, YNm2 (IIR) or the
// delay line (FIR), and every overflow flag.
void ClearFilterStates(TimeResponseState& st);

// Working coefficients in real units from SectionA..SectionE by AForm:
// 1 gives A2 = 1 - 2^(1-b) and A1 = A / A2, 2 gives A1 = 1 and A2 = A; then
// WorkA2D = A2 * D, WorkA2E = A2 * E, WorkB = B, WorkC = C (float products).
Status FormWorkingCoefficients(TimeResponseState& st);

// Upper (PlacementFactor 1) or lower (2^(b-c)) placement of c-bit coefficients
// in the b-bit word. Lower placement needs b > c.
Status SetCoefficientPlacement(TimeResponseState& st, bool lower);

// "(none)", "FACT2BD" (halve WorkB and WorkA2D) or "FACT2ALL" (halve all six
// working coefficients), for the second-order sections only; then sets
// SectionOutputFactor: 2 for FACT2ALL, PlacementFactor when there is no scaling
// and the coefficients sit in the lower bits, else 1. Apply once, to working
// coefficients in real units.
Status ApplyCoefficientScaling(TimeResponseState& st, const std::string& option);

// Rounds the working coefficients (IIR) or FirCoefficient (FIR) onto the grid
// (S for upper placement, CoefficientScale for lower) with RoundScaledClamped,
// gives the second form's unity A1 exactly S with upper placement, and copies
// the results into the double arrays.
Status ConvertCoefficientsToGrid(TimeResponseState& st);

}  // namespace velkor
