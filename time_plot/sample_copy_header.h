// The header lines a hard copy of the sample plot prints above the image:
// the printer's set-up, the file, what the block is and how it was
// computed, and the plotted index range.
#pragma once

#include <string>

namespace velkor {

struct SampleCopyFacts {
    std::string printerType;  // "EPSON": the dot-matrix set-up; any other: the LaserJet's
    std::string dataFileName, excitationFileName;
    std::string date, time;
    std::string dataCategory;  // "FIRcoeff", "IRTR" or "USER"
    std::string responseKind;  // "T", "I" or "S"
    std::string sourceKind;    // "IIR", "FIR" or "USER"
    std::string responseLabel, formText;
    std::string topology, accumulation, quantization, overflow, scaling;
    int coefficientWordlength = 24, computationWordlength = 24;  // 24: floating point
    float excitationScale = 1;
    int sampleCount = 0, dataFirst = 0, plotFirst = 0, plotLast = 0;
};

// " floating point", or the wordlength and "bits plus sign.".
std::string ComputationText(const SampleCopyFacts& f);
// " floating point" when both wordlengths are 24, else the smaller one.
std::string CoefficientText(const SampleCopyFacts& f);

std::string SampleCopyHeader(const SampleCopyFacts& f);

}  // namespace velkor
