#include "fir_kaiser/lumbraze/handover_io.h"

#include "iir_realize/fdf_naming.h"
#include "shell/program.h"

namespace velkor::lumbraze {

void StartLumbraze(LumbrazeState& s) {
    StartSuiteProgram("LUMBRAZE", s.block);
    s.block.DesignTypeCode = "KSR";
}

int NameDesignFile(LumbrazeState& s, std::string& name) {
    s.block.DesignTypeCode = "KSR";
    s.block.FilterOrder = s.N;
    int status = 0;
    AssignFdfFileName(s.block.DesignTypeCode, s.block.FilterOrder, s.block.DataPath, name, status);
    return status;
}

void RecordStoredDesign(LumbrazeState& s, const std::string& name) {
    s.block.LatestDesignFile = name;
}

const std::string& LatestDesignFile(const LumbrazeState& s) { return s.block.LatestDesignFile; }

void ChainToShell(LumbrazeState& s) { ChainTo("VELKOR25", s.block); }

void ChainToFrequencyResponse(LumbrazeState& s) {
    s.block.DataFileName = s.block.LatestDesignFile;
    ChainTo("WESKARIN", s.block);
}

}  // namespace velkor::lumbraze
