// Console fonts: PSF 1 (magic 36 04) and PSF 2 (magic 72 B5 4A 86), with the
// Unicode table that says which characters each glyph draws.
#include "platform/font.h"

#include <zlib.h>

#include <map>

#include "platform/cp437.h"

namespace pc {
namespace {

bool ReadGzipOrPlain(const std::string& path, std::string& bytes) {
    gzFile f = gzopen(path.c_str(), "rb");  // reads plain files too
    if (!f) return false;
    char buf[16384];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<std::size_t>(n));
    // gzread returns 0 at the end of the file and -1 on an error, so a broken read is not taken
    // for a short file.
    const bool ok = n == 0;
    gzclose(f);
    return ok;
}

uint32_t Le32(const std::string& b, std::size_t at) {
    // Each byte goes through uint8_t because char may be signed, and a byte from 0x80 up would
    // otherwise spread its sign over the higher bits. The caller makes sure that four bytes are
    // there.
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// Decodes one UTF-8 character at b[i]; advances i. Returns 0xFFFFFFFF on a bad byte.
char32_t NextUtf8(const std::string& b, std::size_t& i, std::size_t end) {
    const auto c = static_cast<uint8_t>(b[i++]);
    // The lead byte's top bits give the number of bytes to follow: E2 >> 4 is 14, so two more. The
    // index has already moved past a bad byte, so a caller's loop still advances.
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0) return 0xFFFFFFFF;
    char32_t u = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
    while (more-- > 0) {
        if (i >= end) return 0xFFFFFFFF;
        u = (u << 6) | (static_cast<uint8_t>(b[i++]) & 0x3F);
    }
    return u;
}

}  // namespace

bool LoadConsoleFont(const std::string& path, BitmapFont& font, std::string& error) {
    std::string b;
    if (!ReadGzipOrPlain(path, b)) {
        error = "cannot read the font " + path;
        return false;
    }
    std::size_t glyphs = 0, height = 0, bytesPerGlyph = 0, data = 0;
    bool psf2 = false, hasTable = false;
    if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0x36 && static_cast<uint8_t>(b[1]) == 0x04) {
        const auto mode = static_cast<uint8_t>(b[2]);
        // With one byte per row of 8 pixels, the glyph size in bytes is also the height.
        height = bytesPerGlyph = static_cast<uint8_t>(b[3]);
        glyphs = (mode & 1) ? 512 : 256;
        hasTable = (mode & 6) != 0;
        data = 4;
    } else if (b.size() >= 32 && Le32(b, 0) == 0x864AB572u) {
        psf2 = true;
        // The glyphs start where the header says, so a header longer than 32 bytes is skipped
        // correctly.
        data = Le32(b, 8);
        hasTable = (Le32(b, 12) & 1) != 0;
        glyphs = Le32(b, 16);
        bytesPerGlyph = Le32(b, 20);
        height = Le32(b, 24);
        if (Le32(b, 28) != 8) {
            error = "the font " + path + " is not 8 pixels wide";
            return false;
        }
    } else {
        error = path + " is not a console font";
        return false;
    }
    // The limits on height and glyph count are tested before the product is formed, which keeps it
    // at 4096 * 64 = 262144 or less. The size test then covers all glyph reads below.
    if (height == 0 || height > 64 || bytesPerGlyph != height || glyphs == 0 || glyphs > 4096 ||
        data + glyphs * bytesPerGlyph > b.size()) {
        error = "the font " + path + " is damaged";
        return false;
    }

    // Unicode code point -> glyph, the first glyph that claims it.
    std::map<char32_t, std::size_t> glyphOf;
    // The table follows the last glyph: 256 glyphs of 16 bytes after a 4-byte header put it at
    // 4100.
    std::size_t at = data + glyphs * bytesPerGlyph;
    if (hasTable) {
        // The table holds no glyph numbers, only one list after another. Each list must be read up
        // to its end mark, or the following characters would go to the wrong glyph.
        for (std::size_t g = 0; g < glyphs && at < b.size(); ++g) {
            bool sequence =
                false;  // after a sequence mark, entries are combining sequences: skipped
            if (psf2) {
                while (at < b.size()) {
                    // FF and FE never occur in UTF-8, so the marks can be tested before decoding.
                    const auto c = static_cast<uint8_t>(b[at]);
                    if (c == 0xFF) {
                        ++at;
                        break;
                    }
                    if (c == 0xFE) {
                        ++at;
                        sequence = true;
                        continue;
                    }
                    const char32_t u = NextUtf8(b, at, b.size());
                    // emplace leaves an existing entry alone, which is what lets the first glyph
                    // keep the character.
                    if (!sequence && u != 0xFFFFFFFF) glyphOf.emplace(u, g);
                }
            } else {
                // PSF 1 entries are 16-bit little-endian values, so two bytes must remain.
                while (at + 1 < b.size()) {
                    const auto u = static_cast<char32_t>(static_cast<uint8_t>(b[at]) |
                                                         static_cast<uint8_t>(b[at + 1]) << 8);
                    at += 2;
                    if (u == 0xFFFF) break;
                    if (u == 0xFFFE) {
                        sequence = true;
                        continue;
                    }
                    if (!sequence) glyphOf.emplace(u, g);
                }
            }
        }
    }

    // Reset only after the checks have passed; on a false return the caller's font is untouched.
    font = BitmapFont{};
    font.height = static_cast<int>(height);
    font.rows.assign(256 * height, 0);
    for (int c = 0; c < 256; ++c) {
        // Without a table the glyph number is taken to be the character code.
        std::size_t g = static_cast<std::size_t>(c);
        if (hasTable) {
            const auto it = glyphOf.find(kCp437ToUnicode[static_cast<std::size_t>(c)]);
            // The rows stay 0 and present stays false, so the character draws as a blank cell.
            if (it == glyphOf.end()) continue;
            g = it->second;
        } else if (g >= glyphs) {
            continue;
        }
        for (std::size_t r = 0; r < height; ++r)
            font.rows[static_cast<std::size_t>(c) * height + r] =
                static_cast<uint8_t>(b[data + g * bytesPerGlyph + r]);
        font.present[static_cast<std::size_t>(c)] = true;
    }
    return true;
}

const BitmapFont& CellFont(int height) {
    // Read on first use and kept: a font never changes while a program runs.
    static std::map<int, BitmapFont> loaded;
    // A std::map does not move its elements, so references handed out earlier stay valid when
    // another height is added.
    if (auto it = loaded.find(height); it != loaded.end()) return it->second;
    const std::string dir = "/usr/share/consolefonts/";
    // Any other height also tries the 16-row file, but the height test below rejects it and the
    // blank font results.
    const std::string size = height == 8 ? "8" : height == 14 ? "14" : "16";
    BitmapFont font;
    std::string error;
    bool ok = false;
    for (const char* family : {"Uni2-VGA", "Lat15-VGA", "Uni1-VGA"}) {
        if (LoadConsoleFont(dir + family + size + ".psf.gz", font, error) &&
            font.height == height) {
            ok = true;
            break;
        }
    }
    if (!ok) {
        // A file of the wrong height may have filled the font, so it is built anew.
        font = BitmapFont{};
        font.height = height;
        font.rows.assign(256 * static_cast<std::size_t>(height), 0);
    }
    return loaded.emplace(height, std::move(font)).first->second;
}

}  // namespace pc
