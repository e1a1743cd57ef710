// PNG writer: signature, IHDR, PLTE, one IDAT compressed with zlib, IEND.
#include "platform/png.h"

#include <zlib.h>

#include <fstream>

namespace pc {
namespace {

void Put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// The length counts only data while the CRC covers type and data, so start is taken after the
// length is written. The type must hold at least four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + start),
                           static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::string EncodePng(const GraphicsPage& page) {
    if (page.mode == GraphicsMode::Text || page.width <= 0 || page.height <= 0) return {};
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Put32(ihdr, static_cast<uint32_t>(page.width));
    Put32(ihdr, static_cast<uint32_t>(page.height));
    // The length is given because the bytes include zeros; without it the string would end after
    // the first two.
    ihdr += std::string("\x04\x03\x00\x00\x00",
                        5);  // depth 4, palette, deflate, no filter, no interlace
    Chunk(out, "IHDR", ihdr);
    std::string plte;
    for (int i = 0; i < 16; ++i) {
        const Rgb& c = page.palette[static_cast<std::size_t>(i)];
        plte.push_back(static_cast<char>(c.r));
        plte.push_back(static_cast<char>(c.g));
        plte.push_back(static_cast<char>(c.b));
    }
    Chunk(out, "PLTE", plte);

    // Two pixels share a byte and an odd width rounds up: 5 pixels take 3 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(page.width + 1) / 2;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(page.height));
    for (int y = 0; y < page.height; ++y) {
        raw.push_back('\0');  // filter type none
        const uint8_t* p =
            page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width);
        for (int x = 0; x < page.width; x += 2) {
            // The left pixel takes the high four bits, so 10 and 3 give A3 in hex. Masking with 15
            // keeps each index within the 16 palette entries, and an odd last pixel is paired with
            // 0.
            const int hi = p[x] & 15, lo = x + 1 < page.width ? p[x + 1] & 15 : 0;
            raw.push_back(static_cast<char>(hi << 4 | lo));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  6) != Z_OK)
        return {};
    // compress2 has replaced the worst-case size with the real length, so the unused tail is
    // dropped here.
    z.resize(size);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

// The page is encoded before the file is opened, so a page that yields no bytes leaves an existing
// file untouched.
bool WritePng(const GraphicsPage& page, const std::string& path) {
    const std::string bytes = EncodePng(page);
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace pc
