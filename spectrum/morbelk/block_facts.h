// What a stored time-response block says about itself, as the spectrum
// program reports it: the kind letter, the texts of its arithmetic codes and
// the summary shown before the user takes it. Screen-free.
#pragma once

#include <string>
#include <vector>

#include "shell/datafiles.h"
#include "spectrum/spectrum_state.h"

namespace velkor::morbelk {

// "T", "I", "S" or "P".
std::string ResponseKindLetter(ResponseKind kind);

// The block's facts; a quantization code the program has no text for keeps
// previousQuantizationText.
SpectrumResponseInfo ResponseInfoOf(const TimeResponseBlock& block, bool fir,
                                    const std::string& previousQuantizationText);

// The lines of the summary box: the first at column 12, the others at 20
// (the forced response's scale-factor line at 30); the last is empty.
struct SummaryLine {
    int column = 20;
    std::string text;
};
std::vector<SummaryLine> BlockSummaryLines(const SpectrumResponseInfo& info, const std::string& kindLetter,
                                           int sampleCount);

// The name behind the last backslash (the whole name without one).
std::string WithoutPath(const std::string& name);

}  // namespace velkor::morbelk
