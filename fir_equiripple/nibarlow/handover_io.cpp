/*
 * Fills the hand-over block at the start of the program, when the grid is built and just before
 * control passes on. BuildGrid has to run before SetZeroOrderHold, which works on the number of
 * grid points it left in the state, and both come before ChainToExchange.
 */
#include "fir_equiripple/nibarlow/handover_io.h"

#include "fir_equiripple/equiripple_sizes.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::nibarlow {

void StartNibarlow(NibarlowState& s) {
    StartSuiteProgram(kNibarlow, s.block);
    SizeEquirippleArrays(s.block.equi, s.block.spec.FirLength);
    s.block.ExcitationFileName = "";
    EquirippleExtension& e = s.block.equi;
    e.ExchangeOutcomeCode = kExchangeEndNone;
    e.ExchangeIterations = 0;
    e.ExchangeReason = "";
    e.MeasuredError = 0;
}

GridResult BuildGrid(NibarlowState& s) {
    GridResult r = BuildDenseGrid(s.block.spec, s.points, s.block.equi, s.ranges);
    // Stored whatever the status is, so a caller must check the returned status before it relies
    // on the count.
    s.gridPoints = r.gridPoints;
    return r;
}

void SetZeroOrderHold(NibarlowState& s, bool compensate) {
    s.block.ZohCompensated = compensate ? kTrue : kFalse;
    if (compensate) CompensateZeroOrderHold(s.block.equi, s.gridPoints);
}

const std::string& DataPath(const NibarlowState& s) { return s.block.DataPath; }
float SamplingFrequency(const NibarlowState& s) { return s.block.spec.SamplingFrequency; }

void ChainToExchange(NibarlowState& s) {
    s.block.ExcitationFileName = s.pointsFile;
    ChainTo(kOblantir, s.block);
}

void ChainToSpecification(NibarlowState& s) { ChainTo(kYorvinta, s.block); }

void ChainToShell(NibarlowState& s) { ChainTo(kVelkor25, s.block); }

}  // namespace velkor::nibarlow
