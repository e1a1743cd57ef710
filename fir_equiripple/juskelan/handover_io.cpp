/*
 * Moves data between the run's state and the hand-over block, and leaves the program through it.
 * StartJuskelan has to run first, because HalfTaps and RecordStoredDesign count with the m it
 * sets.
 */
#include "fir_equiripple/juskelan/handover_io.h"

#include "fir_equiripple/equiripple_sizes.h"
#include "platform/machine.h"
#include "shell/fdf_naming.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::juskelan {

void StartJuskelan(JuskelanState& s) {
    StartSuiteProgram(kJuskelan, s.block);
    s.m = CosineTermCount(s.block.spec.FirLength);
    s.odd = s.block.spec.FirLength % 2 != 0;
    s.block.FilterOrder = s.block.spec.FirLength;
    s.block.LatestDesignFile.clear();
}

std::vector<float> HalfTaps(const JuskelanState& s) {
    std::vector<float> h;
    const auto& a = s.block.equi.HalfImpulseResponse;
    // An index outside the array's bounds gives 0, so the vector has m entries, with h(1) at index
    // 0.
    for (int j = 1; j <= s.m; ++j) h.push_back(j >= a.lower && j <= a.upper ? a(j) : 0.0f);
    return h;
}

void ProceedOnZeroDeviation(JuskelanState& s) {
    // Any value but 0 keeps ResultsMain from asking again when its loop comes round.
    s.block.equi.Deviation = static_cast<double>(1e-8f);
}

int NameDesignFile(JuskelanState& s, std::string& name) {
    s.block.DesignTypeCode = kCodeEquiripple;
    int status = 0;
    AssignFdfFileName(s.block.DesignTypeCode, s.block.FilterOrder, s.block.DataPath, name, status);
    return status;
}

void RecordStoredDesign(JuskelanState& s, const std::string& name, const std::vector<float>& taps) {
    s.block.LatestDesignFile = name;
    s.block.DataFileName = name;
    auto& a = s.block.equi.HalfImpulseResponse;
    // From here on HalfTaps returns the scaled taps, so scaling them once more would apply the
    // factor twice.
    for (int j = 1; j <= s.m && j <= a.upper; ++j) a(j) = taps[static_cast<std::size_t>(j - 1)];
}

void ChainToSpecification(JuskelanState& s) { ChainTo(kYorvinta, s.block); }

void ChainToFrequencyResponse(JuskelanState& s) {
    s.block.DataFileName = s.block.LatestDesignFile;
    ChainTo(kWeskarin, s.block);
}

void ChainToShell(JuskelanState& s) { ChainTo(kVelkor25, s.block); }

void EndDesign(JuskelanState&) { pc::EndProgram(0); }

}  // namespace velkor::juskelan
