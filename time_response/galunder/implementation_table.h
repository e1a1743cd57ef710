// The coefficients as the fixed-point processor holds them.
#pragma once

#include <string>
#include <vector>

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// The texts of one coefficient held as v units of 2^-b.
struct CoefficientWord {
    std::string integer;  // the number, right-aligned in 8 characters; "" for exactly 1 or 2
    std::string hex;      // its two's-complement digits, (b + 1) bits rounded up to whole digits
    std::string mark;     // " *2" above 1 in magnitude, else three blanks
};
CoefficientWord FormatCoefficientWord(int b, float v);

// The rows of the table (without the leading column): one group of rows per
// section, sections in order (the first-order one last), or one per FIR tap.
std::vector<std::vector<std::string>> ImplementationRows(const TimeResponseState& st);
// Second-order sections per screen page: 3 with the first form's A1 rows, else 4.
int ImplementationSectionsPerPage(const TimeResponseState& st);

// IMPLEMENTATION: the table on the screen, page by page, or on the printer.
void ShowImplementation(GalunderState& s);

}  // namespace velkor::galunder
