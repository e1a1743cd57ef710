/*
 * Moves the name, length and design code between the run's state and the hand-over block, and
 * leaves for other programs with that block; RecordStoredDesign must come before
 * ChainToFrequencyResponse, which passes on the recorded name.
 */
#include "fir_kaiser/lumbraze/handover_io.h"

#include "shell/fdf_naming.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::lumbraze {

void StartLumbraze(LumbrazeState& s) {
    StartSuiteProgram(kLumbraze, s.block);
    s.block.DesignTypeCode = kCodeKaiser;
}

int NameDesignFile(LumbrazeState& s, std::string& name) {
    s.block.DesignTypeCode = kCodeKaiser;
    // The name is assigned from the code and the order, so both are set before the call.
    s.block.FilterOrder = s.N;
    int status = 0;
    AssignFdfFileName(s.block.DesignTypeCode, s.block.FilterOrder, s.block.DataPath, name, status);
    return status;
}

void RecordStoredDesign(LumbrazeState& s, const std::string& name) {
    s.block.LatestDesignFile = name;
}

const std::string& LatestDesignFile(const LumbrazeState& s) { return s.block.LatestDesignFile; }

void ChainToShell(LumbrazeState& s) { ChainTo(kVelkor25, s.block); }

void ChainToFrequencyResponse(LumbrazeState& s) {
    s.block.DataFileName = s.block.LatestDesignFile;
    ChainTo(kWeskarin, s.block);
}

}  // namespace velkor::lumbraze
