// Turning a graphics page into what a terminal can show: a sixel image, or
// an approximation in Unicode half blocks with true-colour attributes.
#pragma once

#include <string>

#include "platform/graphics.h"

namespace pc {

// The whole page as one DCS sixel sequence (colour registers 0-15 from the
// page's palette, run-length coded).
std::string EncodeSixel(const GraphicsPage& page);

// The page scaled onto cols x rows terminal cells, each cell two pixels high
// ("▀" with foreground the upper, background the lower colour), starting at
// the terminal's top-left corner. A thin line is kept: a cell takes the
// brightest non-background attribute seen in its area.
std::string EncodeHalfBlocks(const GraphicsPage& page, int cols, int rows);

// Whether a terminal's DA1 answer ("ESC [ ? 62 ; 4 ; 22 c") lists sixel
// graphics (feature 4).
bool Da1ListsSixel(const std::string& answer);

// Splits a DA1 answer out of bytes read from the terminal: true when one
// was found (it is removed from `bytes`; keys around it stay).
bool TakeDa1Answer(std::string& bytes, std::string& answer);

}  // namespace pc
