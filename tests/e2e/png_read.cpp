/*
 * Turns the bytes of a PNG into palette indexes and then into lines of text, one character for
 * each 8-pixel-wide cell. DecodePng checks the chunks, joins and inflates the image data and
 * unpacks the pixels; ReadPageCells cuts those into cells and looks each pattern up in a table
 * built from the font. Failures travel in the error field of the result, and ReadPageCells passes
 * a decoding error on, so the two calls can be nested and checked once. PageCells then answers
 * questions by 1-based row and column, counting characters rather than UTF-8 bytes.
 */
#include "png_read.h"

#include <zlib.h>

#include <algorithm>
#include <map>

#include "platform/cp437.h"
#include "platform/font.h"

namespace e2e {
namespace {
// Reads a big-endian number; the caller must make sure that four bytes exist at this offset. The
// inner casts to uint8_t keep bytes from 0x80 up from being sign-extended.
uint32_t Be32(const std::string& b, std::size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}
}  // namespace

DecodedPng DecodePng(const std::string& b) {
    DecodedPng png;
    if (b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return png.error = "no PNG signature", png;
    std::string z;
    bool ended = false;
    // Length, type and CRC take 4 bytes each, so a chunk is 12 bytes plus its data, and fewer than
    // 12 left cannot hold one.
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const uint32_t len = Be32(b, at);
        const std::string type = b.substr(at + 4, 4);
        if (at + 12 + len > b.size()) return png.error = "chunk past the end", png;
        const std::string data = b.substr(at + 8, len);
        // The CRC covers the type and the data but not the length field, hence the start at +4 and
        // len + 4 bytes.
        const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(b.data() + at + 4), len + 4);
        if (crc != Be32(b, at + 8 + len)) return png.error = "bad CRC in " + type, png;
        if (type == "IHDR") {
            png.width = static_cast<int>(Be32(data, 0));
            png.height = static_cast<int>(Be32(data, 4));
            png.depth = static_cast<uint8_t>(data[8]);
            png.colourType = static_cast<uint8_t>(data[9]);
        } else if (type == "PLTE") {
            for (std::size_t i = 0; i + 2 < data.size(); i += 3)
                png.palette.push_back({static_cast<uint8_t>(data[i]),
                                       static_cast<uint8_t>(data[i + 1]),
                                       static_cast<uint8_t>(data[i + 2])});
        } else if (type == "IDAT") {
            // Several IDAT chunks form one zlib stream, so they are joined here and inflated only
            // after the loop.
            z += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (!ended) return png.error = "no IEND", png;
    if (png.depth != 4 || png.colourType != 3) return png.error = "not 4-bit palette", png;
    // One filter byte, then two pixels a byte rounded up: 640 pixels give 320 + 1 = 321 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(png.width + 1) / 2 + 1;
    std::string raw(rowBytes * static_cast<std::size_t>(png.height), '\0');
    // Goes in as the room available and comes back as the bytes written, so a stream that inflates
    // to too little is caught by the comparison below.
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(z.data()),
                   static_cast<uLong>(z.size())) != Z_OK ||
        size != raw.size())
        return png.error = "bad image data", png;
    for (int y = 0; y < png.height; ++y) {
        const char* row = raw.data() + static_cast<std::size_t>(y) * rowBytes;
        // Filter type 0 stores the bytes as they are; other types would need undoing before the
        // nibbles mean palette indexes.
        if (row[0] != 0) return png.error = "unexpected filter", png;
        for (int x = 0; x < png.width; ++x) {
            const auto byte = static_cast<uint8_t>(row[1 + x / 2]);
            // The left pixel of each pair sits in the high four bits.
            png.pixels.push_back(x % 2 == 0 ? byte >> 4 : byte & 15);
        }
    }
    return png;
}

namespace {

// Every glyph pattern of the font to the character it draws. Where several
// characters share a pattern the one a form most likely shows wins: printable
// ASCII first, then the upper half, then the control-code pictures.
const std::map<std::vector<uint8_t>, uint8_t>& GlyphTable(int height) {
    // One table per cell height, filled on first use; map nodes stay put, so returned references
    // survive later insertions.
    static std::map<int, std::map<std::vector<uint8_t>, uint8_t>> tables;
    auto [it, fresh] = tables.try_emplace(height);
    if (!fresh) return it->second;
    const pc::BitmapFont& font = pc::CellFont(height);
    auto add = [&](int c) {
        if (!font.present[static_cast<std::size_t>(c)] && c != ' ') return;
        const auto* g = font.rows.data() + static_cast<std::size_t>(c * height);
        // emplace leaves an existing key alone, so the order of the loops below decides which
        // character keeps a shared pattern.
        it->second.emplace(std::vector<uint8_t>(g, g + height), static_cast<uint8_t>(c));
    };
    for (int c = 32; c < 127; ++c) add(c);
    for (int c = 128; c < 256; ++c) add(c);
    for (int c = 1; c < 32; ++c) add(c);
    add(127);
    return it->second;
}

}  // namespace

std::string PageCells::Text() const {
    std::string t;
    for (const auto& l : lines) t += l + "\n";
    return t;
}

int PageCells::Colour(int row, int col) const {
    if (row < 1 || row > rows || col < 1 || col > cols) return -1;
    return colours[static_cast<std::size_t>((row - 1) * cols + (col - 1))];
}

std::string Columns(const std::string& row, int col, int len) {
    std::string out;
    int column = 1;
    for (std::size_t i = 0; i < row.size() && column < col + len;) {
        // A character is its lead byte and the continuation bytes after it.
        std::size_t n = 1;
        while (i + n < row.size() && (static_cast<uint8_t>(row[i + n]) & 0xC0) == 0x80) ++n;
        if (column >= col) out += row.substr(i, n);
        i += n;
        ++column;
    }
    // After the loop, column is one past the last character passed. For "row 25" with col 4 and
    // len 5 it is 7, so 9 - 7 = 2 blanks follow " 25"; max limits the padding to len when the row
    // ends before col.
    const int blanks = col + len - std::max(column, col);
    if (blanks > 0) out.append(static_cast<std::size_t>(blanks), ' ');
    return out;
}

std::string PageCells::At(int row, int col, int len) const {
    if (row < 1 || row > static_cast<int>(lines.size()))
        return std::string(static_cast<std::size_t>(std::max(len, 0)), ' ');
    return Columns(lines[static_cast<std::size_t>(row - 1)], col, len);
}

PageCells ReadPageCells(const DecodedPng& png) {
    PageCells out;
    if (!png.error.empty()) return out.error = png.error, out;
    // The heights give 25, 25 and 30 rows; 0 marks a size that is refused before any pixel is
    // read.
    out.cellHeight = png.height == 350 ? 14 : png.height == 200 ? 8 : png.height == 480 ? 16 : 0;
    if (png.width != 640 || out.cellHeight == 0)
        return out.error = "no graphics page of 640x350, 640x200 or 640x480", out;
    const int h = out.cellHeight;
    out.rows = png.height / h;
    out.cols = png.width / 8;
    const auto& glyphs = GlyphTable(h);
    std::vector<uint8_t> pattern(static_cast<std::size_t>(h));
    for (int row = 0; row < out.rows; ++row) {
        std::string line;
        std::size_t kept = 0;  // the line's length up to its last non-blank
        for (int col = 0; col < out.cols; ++col) {
            int colour = 0;
            bool mixed = false;
            for (int r = 0; r < h; ++r) {
                uint8_t bits = 0;
                const std::size_t base =
                    static_cast<std::size_t>((row * h + r) * png.width + col * 8);
                for (int b = 0; b < 8; ++b) {
                    const int p = png.pixels[base + static_cast<std::size_t>(b)];
                    if (p == 0) continue;
                    // colour holds the last non-zero pixel seen in the cell, so one differing
                    // pixel is enough to mark it mixed.
                    if (colour != 0 && p != colour) mixed = true;
                    colour = p;
                    // The leftmost pixel is the top bit, as the glyph rows must have it to match:
                    // pixels 0 and 7 alone give 0x81.
                    bits = static_cast<uint8_t>(bits | 0x80 >> b);
                }
                pattern[static_cast<std::size_t>(r)] = bits;
            }
            int ch = ' ';
            // Tested before the lookup, since the pattern ignores colour and a two-coloured cell
            // could still match a glyph.
            if (mixed) {
                ch = '?', colour = -1;
            } else if (colour != 0) {
                const auto g = glyphs.find(pattern);
                if (g == glyphs.end()) {
                    ch = '?', colour = -1;
                } else {
                    ch = g->second;
                }
            }
            out.colours.push_back(colour);
            pc::AppendUtf8(line, static_cast<uint8_t>(ch));
            // Measured in bytes after the append, because a character may take several in UTF-8;
            // the resize below therefore never cuts one in half.
            if (ch != ' ') kept = line.size();
        }
        line.resize(kept);
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace e2e
