// The text the spectrum plot's hard copy prints around the image: the
// printer set-up and header lines, the phase labels of both printers.
// Screen-free.
#pragma once

#include <string>

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

struct CopyHeader {
    std::string text;  // set-up and header lines, as sent
    int lines = 2;     // L: the text lines before the image (places the LaserJet's phase labels)
};

// The header for the printer type ("HPLASER": LaserJet, else dot-matrix),
// with the date and time texts given.
CopyHeader SpectrumCopyHeader(const MorbelkState& s, bool laser, const std::string& date,
                              const std::string& time);

}  // namespace velkor::morbelk
