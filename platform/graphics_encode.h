// Turning a graphics page into what a terminal can show: a sixel image, or
// an approximation in Unicode half blocks with true-colour attributes.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "platform/png.h"

namespace pc {

// The whole page as one DCS sixel sequence (colour registers 0-15 from the
// page's palette, run-length coded).
std::string EncodeSixel(const GraphicsPage& page);

// The page scaled onto cols x rows terminal cells, each cell two pixels high
// ("▀" with foreground the upper, background the lower colour), starting at
// the terminal's top-left corner. A thin line is kept: a cell takes the
// brightest non-background attribute seen in its area.
std::string EncodeHalfBlocks(const GraphicsPage& page, int cols, int rows);

// The page in terminal cells, one character cell of the page to a
// terminal cell (rows shared out when the terminal has fewer rows than the
// page): a cell holding page text shows that character in its colour; any
// other cell shows its pixels as Unicode braille (2 x 4 dots), or with
// braille false as half blocks, in the cell's brightest colour.
std::string EncodeCells(const GraphicsPage& page, int cols, int rows, bool braille);

// The page as a PNG sent by the kitty graphics protocol, scaled onto
// cols x rows cells from the top-left corner.
std::string EncodeKitty(const GraphicsPage& page, int cols, int rows);
// The query that a terminal speaking the kitty protocol answers.
inline constexpr const char kKittyQuery[] = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
// Splits the answer to kKittyQuery out of bytes read from the terminal:
// true when one was found (removed from `bytes`; keys around it stay).
bool TakeKittyAnswer(std::string& bytes);

// Whether a terminal's DA1 answer ("ESC [ ? 62 ; 4 ; 22 c") lists sixel
// graphics (feature 4).
bool Da1ListsSixel(const std::string& answer);

// Splits a DA1 answer out of bytes read from the terminal: true when one
// was found (it is removed from `bytes`; keys around it stay).
bool TakeDa1Answer(std::string& bytes, std::string& answer);

}  // namespace pc
