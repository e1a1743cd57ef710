// The texts of the spectrum listing, the same for the screen and the
// printer: the heading lines, the printed header block and one row per
// component. Screen-free.
#pragma once

#include <string>
#include <vector>

#include "spectrum/morbelk/state.h"
#include "spectrum/program_texts.h"
#include "spectrum/spectrum_reference.h"

namespace velkor::morbelk {

enum class RowFilter { All = 1, Above = 2, Below = 3 };

struct ListingOptions {
    Normalization normalization = Normalization::None;
    SpectrumReference reference;
    RowFilter filter = RowFilter::All;
    float threshold = -1000;  // dB relative to the reference
};

// The mode title at its column ("" for other action codes), as a line.
std::string ListingTitleLine(const MorbelkState& s);
// The printer's header block: source, arithmetic, samples and spectrum.
std::vector<std::string> ListingHeaderLines(const MorbelkState& s);
// The normalization line (row 2), the threshold line (row 3, "" without a
// threshold) and the column heading (row 4).
std::string NormalizationLine(const ListingOptions& o);
std::string ThresholdLine(const ListingOptions& o);
std::string ColumnHeading(const std::string& actionCode);

// Whether component k is listed, and its 80-character row.
bool RowListed(const SpectrumState& st, const ListingOptions& o, int k);
std::string ListingRow(const SpectrumState& st, const ListingOptions& o, int k, bool series);

// A report line as printed text: blanks up to its column, or the centred
// title line of a file name.
std::string PrintedReportLine(const ReportLine& line);

}  // namespace velkor::morbelk
