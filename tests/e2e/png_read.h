// Reads back the PNG files the graphics page writes (4-bit palette, one
// IDAT stream), for the tests; and reads the text on such a page back from
// its character cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct DecodedPng {
    int width = 0, height = 0, depth = 0, colourType = 0;
    std::vector<std::array<uint8_t, 3>> palette;
    std::vector<uint8_t> pixels;  // palette index per pixel
    std::string error;            // empty when the file decoded
};

DecodedPng DecodePng(const std::string& bytes);

// The text of a graphics page read cell by cell: each character cell (8
// pixels wide, the page's console-font height) is matched against the glyphs
// of the font the page draws text with. Text is drawn in one colour on
// attribute 0, so a cell of attribute 0 and one other colour whose pattern is
// a glyph reads as that character; a cell of attribute 0 alone as a blank;
// anything else (a line across text, two colours) as "?".
struct PageCells {
    int rows = 0, cols = 0, cellHeight = 0;
    std::vector<std::string> lines;  // UTF-8, one per row, trailing blanks dropped
    std::vector<int> colours;        // per cell, row-major: the glyph's colour, 0 blank, -1 for "?"
    std::string error;               // empty when the page could be read
    std::string Text() const;        // the lines joined by line feeds
    // The colour of cell (row, col), 1-based as the screen counts; -1 outside.
    int Colour(int row, int col) const;
    // The text of `len` cells from (row, col), blanks past the row's end.
    std::string At(int row, int col, int len) const;
};

// The characters `len` columns from column col (1-based) of a UTF-8 row,
// one column a character, blanks past its end: the cells of a screen row.
std::string Columns(const std::string& utf8Row, int col, int len);

// A page of 640x350 (cells 8x14), 640x200 (8x8) or 640x480 (8x16).
PageCells ReadPageCells(const DecodedPng& png);

}  // namespace e2e
