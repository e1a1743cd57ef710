/*
 * Decodes a PNG held in memory into palette indices, one byte per pixel. One pass over the chunks
 * checks each CRC and collects the header, the palette and the compressed data; only after the end
 * chunk has been seen is that data inflated and split into pixels. A refusal returns at once with
 * error set and the fields read so far left in place, so callers must look at error first.
 */
#include "png_read.h"

#include <zlib.h>

namespace {
uint32_t Be32(const std::string& b, std::size_t at) {
    // Each char goes through uint8_t first: where char is signed, a byte such as 0xAA would
    // otherwise widen to a negative value and set all the higher bits.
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
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const uint32_t len = Be32(b, at);
        const std::string type = b.substr(at + 4, 4);
        if (at + 12 + len > b.size()) return png.error = "chunk past the end", png;
        const std::string data = b.substr(at + 8, len);
        // The CRC covers the four type bytes and the data but not the length field, hence the
        // start at 4 and the extra 4.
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
            z += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (!ended) return png.error = "no IEND", png;
    if (png.depth != 4 || png.colourType != 3) return png.error = "not 4-bit palette", png;
    // Two pixels share a byte, an odd last pixel takes a whole one, and a filter byte leads the
    // row: width 640 gives 321.
    const std::size_t rowBytes = static_cast<std::size_t>(png.width + 1) / 2 + 1;
    std::string raw(rowBytes * static_cast<std::size_t>(png.height), '\0');
    // In: the room in raw; out: the bytes produced. A stream that inflates cleanly but too short
    // is caught by comparing the two.
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(z.data()),
                   static_cast<uLong>(z.size())) != Z_OK ||
        size != raw.size())
        return png.error = "bad image data", png;
    for (int y = 0; y < png.height; ++y) {
        const char* row = raw.data() + static_cast<std::size_t>(y) * rowBytes;
        if (row[0] != 0) return png.error = "unexpected filter", png;
        for (int x = 0; x < png.width; ++x) {
            const auto byte = static_cast<uint8_t>(row[1 + x / 2]);
            png.pixels.push_back(x % 2 == 0 ? byte >> 4 : byte & 15);
        }
    }
    return png;
}
