// Bitmap fonts for text on a graphics page: Linux console fonts (PSF 1 and
// 2, gzip-compressed or not) read at run time, their glyphs arranged by CP437
// through the font's Unicode table. No font data is built in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Eight pixels wide; row r of character c is rows[c * height + r], bit 7 the
// leftmost pixel. A CP437 character the font lacks is blank.
struct BitmapFont {
    int height = 0;
    std::vector<uint8_t> rows;  // 256 * height
    std::array<bool, 256> present{};
};

// Reads a console font and maps it to CP437. False with a message when the
// file is unreadable, not a PSF font or not 8 pixels wide.
bool LoadConsoleFont(const std::string& path, BitmapFont& font, std::string& error);

// The font of cell height 8, 14 or 16 from /usr/share/consolefonts, read
// once. When no font can be read, an
// all-blank font of that height, so text never fails.
const BitmapFont& CellFont(int height);

}  // namespace pc
