// The lines of the quantizer's listings, built without a screen so that
// they can be checked as tables. "At column c" pads the line with blanks to
// column c; a line already past c continues on a new line at c, as the
// runtime's tab does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/listing_lines.h"
#include "quantize/quantizer_design.h"

namespace velkor::kestavin {

struct ListingText {
    std::vector<std::string> lines;
    ListingLine current;
    void Tab(int column);
    void Put(std::string_view text);
    void End();  // ends the current line (an empty one when nothing is on it)
};

// The engineering template of a value through the formatted print.
std::string Eng(float value);
std::string Eng(float value, std::string_view behind);

// " floating point" or the wordlength's print form and "bits plus sign".
std::string WordlengthText(const QuantizerDesign& d);

// Dates and clock texts of a printed header.
struct HeaderTimes {
    std::string date;
    std::string time;
};

// IIR decimal listing: title to the column letters, ready for the sections.
std::vector<std::string> IirHeaderLines(const QuantizerDesign& d, std::string_view dataFileName,
                                        const HeaderTimes& when);
std::vector<std::string> IirSectionHeadingLines();
// Section i (1-based): the decimal line and, below 24 bits, the integers.
std::vector<std::string> IirSectionLines(const QuantizerDesign& d, int i);
// The first-order section's block (section TotalSections).
std::vector<std::string> IirFirstOrderLines(const QuantizerDesign& d);

// FIR decimal listing.
std::vector<std::string> FirHeaderLines(const QuantizerDesign& d, std::string_view dataFileName,
                                        const HeaderTimes& when);
std::vector<std::string> FirBandTableHeading();
// Band b (1-based); a multiband design's pass bands carry the plus-minus
// mark of the device.
std::string FirBandLine(const QuantizerDesign& d, int b, char device);
std::vector<std::string> FirTapHeadingLines(const QuantizerDesign& d);
inline int FirTapRows(const QuantizerDesign& d) { return CoefficientRowCount(d.HalfLength); }
// Row i (1-based) of the two-column tap table, and its integers below 24 bits.
std::vector<std::string> FirTapRowLines(const QuantizerDesign& d, int i);
std::vector<std::string> FirResponseLines(const QuantizerDesign& d);

// Hexadecimal listing.
std::vector<std::string> HexHeaderLines(const QuantizerDesign& d, std::string_view dataFileName);
// letter 'A'..'E' of section i (1-based).
std::string HexSectionLine(const QuantizerDesign& d, char letter, int i);
// Tap i (1-based) of the whole mirrored impulse response.
std::string HexTapLine(const QuantizerDesign& d, int i);

}  // namespace velkor::kestavin
