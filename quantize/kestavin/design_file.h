// The quantizer's side of the filter data file: the design read into
// QuantizerDesign at start, and the quantized coefficient block STORE
// appends. Screen-free.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quantize/quantizer_design.h"
#include "shell/datafiles.h"

namespace velkor::kestavin {

enum class DesignOutcome { Loaded, Missing, Empty, NotFilterFile, Refused };

struct DesignReading {
    DesignOutcome outcome = DesignOutcome::Loaded;
    std::string reason;       // Refused: what the reader refused
    int16_t filterOrder = 0;  // Loaded IIR designs: the order
};

// Reads the specification and the first coefficient block of a file's text
// into d (every field, the quantized values equal to the design values,
// Wordlength 24). d is left as it was unless the design is loaded.
DesignReading ReadQuantizerDesign(std::string_view text, QuantizerDesign& d);
// The same for the file of that DOS name.
DesignReading LoadQuantizerDesign(std::string_view dosName, QuantizerDesign& d);

// The screen texts of a failed start, one line each, ending with the
// return to the shell.
std::vector<std::string> StartFailureLines(const DesignReading& r, std::string_view dataFileName);

// The quantized block at the current wordlength: IIR sections numbered
// 1, 2, ..., or the stored FIR taps, with the long FIR header.
CoefficientBlock QuantizedBlock(const QuantizerDesign& d);
// Formats the block and appends it to the file, whole or not at all; a file
// that is no longer there is refused, not created.
Status StoreQuantizedBlock(const QuantizerDesign& d, std::string_view dosName);

}  // namespace velkor::kestavin
