// Sixel and half-block encodings of a graphics page for the tty front end.
#include "platform/graphics_encode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/cp437.h"

namespace pc {
namespace {

void AppendInt(std::string& out, int v) { out += std::to_string(v); }

// Sixel's repeat form, "!", the count and the character, takes three bytes for a run of 4, so it
// pays from there on; a run of 3 is as short written out.
void AppendRun(std::string& out, char c, int n) {
    if (n >= 4) {
        out.push_back('!');
        AppendInt(out, n);
        out.push_back(c);
    } else {
        out.append(static_cast<std::size_t>(n), c);
    }
}

// The weights add up to 1000 and the sum is not divided back, so the result serves for comparing
// brightness, not as a 0-255 level.
int Luma(const Rgb& c) { return 299 * c.r + 587 * c.g + 114 * c.b; }

void AppendSgrColour(std::string& out, int layer, const Rgb& c) {
    out += layer == 38 ? "\x1b[38;2;" : "\x1b[48;2;";
    AppendInt(out, c.r);
    out.push_back(';');
    AppendInt(out, c.g);
    out.push_back(';');
    AppendInt(out, c.b);
    out.push_back('m');
}

}  // namespace

std::string EncodeSixel(const GraphicsPage& page) {
    std::string out;
    if (page.mode == GraphicsMode::Text) return out;
    const int w = page.width, h = page.height;
    out.reserve(static_cast<std::size_t>(w * h / 4));
    out += "\x1bP0;0;0q\"1;1;";
    AppendInt(out, w);
    out.push_back(';');
    AppendInt(out, h);
    for (int i = 0; i < page.colours; ++i) {
        const Rgb& c = page.palette[static_cast<std::size_t>(i)];
        out.push_back('#');
        AppendInt(out, i);
        out += ";2;";
        // Sixel colours are percentages. Adding 127 rounds to the nearest: 170 gives 17127 / 255 =
        // 67, and 255 gives 100.
        AppendInt(out, (c.r * 100 + 127) / 255);
        out.push_back(';');
        AppendInt(out, (c.g * 100 + 127) / 255);
        out.push_back(';');
        AppendInt(out, (c.b * 100 + 127) / 255);
    }
    // Per band of six rows: one six-bit mask per colour and column.
    static thread_local std::array<std::array<uint8_t, 640>, 16> masks;
    for (int top = 0; top < h; top += 6) {
        std::array<bool, 16> used{};
        std::array<int, 16> last{};
        // The masks are static and still hold the band before, or an earlier call's last band, so
        // they must be cleared before bits are ORed in.
        for (auto& m : masks) std::memset(m.data(), 0, m.size());
        for (int r = 0; r < 6 && top + r < h; ++r) {
            const uint8_t* p = page.pixels.data() +
                               static_cast<std::size_t>(top + r) * static_cast<std::size_t>(w);
            // Bit r stands for row r of the band, the top row being bit 0. The masks have 640
            // columns, which is why x is held below that as well as below the width.
            for (int x = 0; x < w && x < 640; ++x)
                masks[p[x] & 15][static_cast<std::size_t>(x)] |= static_cast<uint8_t>(1 << r);
        }
        // Notes which colours occur in the band and the last column of each, so absent colours and
        // trailing blanks are not sent.
        for (int c = 0; c < 16; ++c)
            for (int x = 0; x < w && x < 640; ++x)
                if (masks[static_cast<std::size_t>(c)][static_cast<std::size_t>(x)])
                    used[static_cast<std::size_t>(c)] = true, last[static_cast<std::size_t>(c)] = x;
        bool first = true;
        for (int c = 0; c < 16; ++c) {
            if (!used[static_cast<std::size_t>(c)]) continue;
            // The dollar sign returns to the band's left edge, so the next colour is laid over the
            // ones already sent.
            if (!first) out.push_back('$');
            first = false;
            out.push_back('#');
            AppendInt(out, c);
            const auto& m = masks[static_cast<std::size_t>(c)];
            char run = 0;
            int n = 0;
            for (int x = 0; x <= last[static_cast<std::size_t>(c)]; ++x) {
                // A sixel character is its mask plus 63, from '?' for no pixels to '~' for all
                // six. Pixels in rows 0 and 2 make mask 5, which is 'D'.
                const char ch = static_cast<char>(63 + m[static_cast<std::size_t>(x)]);
                // run starts as 0, which no sixel character equals, so the first column opens a
                // new run; n is still 0 then, and nothing is flushed.
                if (ch == run) {
                    ++n;
                    continue;
                }
                if (n) AppendRun(out, run, n);
                run = ch, n = 1;
            }
            if (n) AppendRun(out, run, n);
        }
        out.push_back('-');
    }
    out += "\x1b\\";
    return out;
}

std::string EncodeHalfBlocks(const GraphicsPage& page, int cols, int rows) {
    std::string out;
    if (page.mode == GraphicsMode::Text || cols <= 0 || rows <= 0) return out;
    const int w = page.width, h = page.height, sub = 2 * rows;
    // The attribute a block of pixels shows.
    auto sample = [&](int cx, int sy) {
        // Integer bounds share out the pixels without gaps: 640 pixels over 80 columns give 8 to
        // each. The max keeps a block at least one pixel wide when there are more cells than
        // pixels, as with 1000 columns, where cell 0 would otherwise span 0 to 0.
        const int x0 = cx * w / cols, x1 = std::max(x0 + 1, (cx + 1) * w / cols);
        const int y0 = sy * h / sub, y1 = std::max(y0 + 1, (sy + 1) * h / sub);
        int best = 0, bestLuma = -1;
        for (int y = y0; y < y1 && y < h; ++y) {
            const uint8_t* p =
                page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = x0; x < x1 && x < w; ++x) {
                const int a = p[x] & 15;
                // Attribute 0 never competes, so a thin line survives the shrinking, and the
                // result is 0 only if the whole block is. Among the others the brightest wins, the
                // first found on a tie.
                if (a == 0) continue;
                const int l = Luma(page.palette[static_cast<std::size_t>(a)]);
                if (l > bestLuma) best = a, bestLuma = l;
            }
        }
        return best;
    };
    for (int r = 0; r < rows; ++r) {
        out += "\x1b[";
        AppendInt(out, r + 1);
        out += ";1H";
        // No attribute is -1, so the first cell of each row states both colours again; after that
        // they are sent only on a change.
        int fg = -1, bg = -1;
        for (int c = 0; c < cols; ++c) {
            const int up = sample(c, 2 * r), down = sample(c, 2 * r + 1);
            if (up != fg)
                AppendSgrColour(out, 38, page.palette[static_cast<std::size_t>(up)]), fg = up;
            if (down != bg)
                AppendSgrColour(out, 48, page.palette[static_cast<std::size_t>(down)]), bg = down;
            // The foreground paints the upper half of the cell and the background the lower, which
            // gives two pixel rows per terminal row.
            out += "\xe2\x96\x80";  // U+2580 upper half block
        }
    }
    out += "\x1b[0m";
    return out;
}

namespace {

// A cell's pixels: the attribute most of them have (the cell's background:
// a filled plot area is not all dots), and the brightest of the others.
struct CellColours {
    int background = 0, foreground = 0;
};

CellColours ColoursOf(const GraphicsPage& page, int x0, int x1, int y0, int y1) {
    std::array<int, 16> count{};
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width);
        for (int x = x0; x < x1; ++x) ++count[static_cast<std::size_t>(p[x] & 15)];
    }
    CellColours c;
    // A colour must have strictly more pixels to take over, so a tie goes to the lowest attribute.
    for (int a = 1; a < 16; ++a)
        if (count[static_cast<std::size_t>(a)] > count[static_cast<std::size_t>(c.background)]) c.background = a;
    int bestLuma = -1;
    for (int a = 0; a < 16; ++a) {
        // The background is left out, so a cell of one colour finds no foreground and keeps 0. In
        // a cell of 100 pixels of attribute 1, 8 of 7 and 4 of 15, the background is 1 and the
        // foreground is whichever of 7 and 15 is brighter, not the more frequent.
        if (a == c.background || count[static_cast<std::size_t>(a)] == 0) continue;
        const int l = Luma(page.palette[static_cast<std::size_t>(a)]);
        if (l > bestLuma) c.foreground = a, bestLuma = l;
    }
    return c;
}

// Whether any pixel of the area differs from the background.
bool AnySet(const GraphicsPage& page, int x0, int x1, int y0, int y1, int background) {
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width);
        for (int x = x0; x < x1; ++x)
            if ((p[x] & 15) != background) return true;
    }
    return false;
}

// Writes the three-byte UTF-8 form, which fits U+0800 to U+FFFF; the block and braille characters
// passed here lie in that range. U+2588 becomes E2 96 88.
void AppendCodePoint(std::string& out, unsigned cp) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

}  // namespace

std::string EncodeCells(const GraphicsPage& page, int cols, int rows, bool braille) {
    std::string out;
    if (page.mode == GraphicsMode::Text || page.text.empty() || cols <= 0 || rows <= 0) return out;
    // Columns that don't fit are cut off, while rows are squeezed together, so the whole height of
    // the page is shown.
    const int shownCols = std::min(cols, page.textCols), shownRows = std::min(rows, page.textRows);
    // Each terminal row covers a band of pixel rows; each page text row
    // lands on the terminal row that holds its band's start.
    std::vector<int> top(static_cast<std::size_t>(shownRows) + 1);
    // One entry more than the rows, so each band ends where the next begins and the last ends at
    // the page's height. With 480 pixel rows on 25 terminal rows the bands start at 0, 19, 38, 57,
    // 76, 96 and so on.
    for (int r = 0; r <= shownRows; ++r) top[static_cast<std::size_t>(r)] = r * page.height / shownRows;
    std::vector<PageTextCell> text(static_cast<std::size_t>(shownCols * shownRows));
    for (int tr = 0; tr < page.textRows; ++tr) {
        const int r = tr * shownRows / page.textRows;
        for (int c = 0; c < shownCols; ++c) {
            const PageTextCell t = page.text[static_cast<std::size_t>(tr * page.textCols + c)];
            // Several page rows can land on one terminal row: with 30 on 25, rows 0 and 1 both go
            // to row 0. The later one wins where it has a character, and its empty cells leave the
            // earlier text standing.
            if (t.ch != 0) text[static_cast<std::size_t>(r * shownCols + c)] = t;
        }
    }
    // Kept across rows, since moving the cursor does not change the terminal's colours.
    int fg = -1, bg = -1;
    for (int r = 0; r < shownRows; ++r) {
        out += "\x1b[";
        AppendInt(out, r + 1);
        out += ";1H";
        const int y0 = top[static_cast<std::size_t>(r)], y1 = top[static_cast<std::size_t>(r) + 1];
        const int band = y1 - y0;
        for (int c = 0; c < shownCols; ++c) {
            const int x0 = c * 8;
            const PageTextCell t = text[static_cast<std::size_t>(r * shownCols + c)];
            CellColours cc = ColoursOf(page, x0, x0 + 8, y0, y1);
            if (t.ch != 0) cc = {0, t.colour & 15};  // text on the page's black, as it was drawn
            if (cc.foreground != fg) {
                AppendSgrColour(out, 38, page.palette[static_cast<std::size_t>(cc.foreground)]);
                fg = cc.foreground;
            }
            if (cc.background != bg) {
                AppendSgrColour(out, 48, page.palette[static_cast<std::size_t>(cc.background)]);
                bg = cc.background;
            }
            const int b = cc.background;
            if (t.ch != 0) {
                AppendUtf8(out, t.ch);
            } else if (braille) {
                // Dots 1-3 and 7 down the left column, 4-6 and 8 down the right.
                static constexpr unsigned kBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
                unsigned bits = 0;
                // Each dot stands for an area 4 pixels wide and about a quarter of the band high;
                // a band of 14 splits at 0, 3, 7, 10 and 14. Dots at top left and bottom right
                // give 0x01 | 0x80, hence U+2881.
                for (int dx = 0; dx < 2; ++dx)
                    for (int dy = 0; dy < 4; ++dy)
                        if (AnySet(page, x0 + 4 * dx, x0 + 4 * dx + 4, y0 + dy * band / 4, y0 + (dy + 1) * band / 4, b))
                            bits |= kBit[dx][dy];
                if (bits == 0)
                    out.push_back(' ');
                else
                    AppendCodePoint(out, 0x2800 + bits);
            } else {
                // The halves meet at band / 2, so in a band of odd height the lower half gets the
                // extra pixel row.
                const bool up = AnySet(page, x0, x0 + 8, y0, y0 + band / 2, b);
                const bool down = AnySet(page, x0, x0 + 8, y0 + band / 2, y1, b);
                if (up && down)
                    AppendCodePoint(out, 0x2588);  // full block
                else if (up)
                    AppendCodePoint(out, 0x2580);  // upper half block
                else if (down)
                    AppendCodePoint(out, 0x2584);  // lower half block
                else
                    out.push_back(' ');
            }
        }
    }
    out += "\x1b[0m";
    return out;
}

std::string EncodeKitty(const GraphicsPage& page, int cols, int rows) {
    static constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string png = EncodePng(page);
    if (png.empty()) return {};
    std::string b64;
    b64.reserve((png.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < png.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, png.size() - i);
        // The cast to uint8_t comes first because char may be signed, and a byte from 0x80 up
        // would otherwise spread its sign over the higher bits.
        uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(png[i])) << 16;
        if (n > 1) v |= static_cast<uint32_t>(static_cast<uint8_t>(png[i + 1])) << 8;
        if (n > 2) v |= static_cast<uint8_t>(png[i + 2]);
        // n bytes fill n + 1 digits and '=' pads the rest: the single byte 0x4D becomes "TQ==".
        for (std::size_t k = 0; k < 4; ++k) b64.push_back(k <= n ? kB64[(v >> (18 - 6 * k)) & 63] : '=');
    }
    // The old picture goes; the new one is sent in chunks of 4096 bytes.
    std::string out = "\x1b_Ga=d,q=2\x1b\\";
    // 4096 is a multiple of 4, so no base64 group is split between chunks.
    for (std::size_t at = 0; at < b64.size(); at += 4096) {
        const bool last = at + 4096 >= b64.size();
        // Only the first chunk carries the picture's keys: PNG data, scaled to cols by rows cells,
        // no replies wanted. The later ones carry just m, which is 1 while more follows and 0 on
        // the last.
        out += at == 0 ? "\x1b_Ga=T,f=100,q=2,c=" + std::to_string(cols) + ",r=" + std::to_string(rows) + ",m="
                       : std::string("\x1b_Gm=");
        out += last ? "0;" : "1;";
        out.append(b64, at, 4096);
        out += "\x1b\\";
    }
    return out;
}

bool TakeKittyAnswer(std::string& bytes) {
    const std::size_t at = bytes.find("\x1b_Gi=31;");
    if (at == std::string::npos) return false;
    const std::size_t end = bytes.find("\x1b\\", at);
    // The answer has begun but its end has not arrived. The bytes stay as they are, so the call
    // can be repeated once more have been read.
    if (end == std::string::npos) return false;
    // Just the answer is cut out, its two-byte terminator included; bytes before and after it,
    // such as keys typed meanwhile, remain. What the answer says is not examined.
    bytes.erase(at, end + 2 - at);
    return true;
}

bool Da1ListsSixel(const std::string& answer) {
    // ESC [ ? Ps ; Ps ... c: the parameters after the first are features.
    const std::size_t q = answer.find('?');
    if (q == std::string::npos) return false;
    std::size_t i = q + 1;
    bool firstParam = true;
    while (i < answer.size() && answer[i] != 'c') {
        std::size_t j = i;
        int v = 0;
        while (j < answer.size() && answer[j] >= '0' && answer[j] <= '9')
            v = v * 10 + (answer[j++] - '0');
        // The first parameter is the terminal's class, so a 4 there does not count: "?62;4;6c"
        // gives true, "?4c" false.
        if (!firstParam && j > i && v == 4) return true;
        firstParam = false;
        // Steps past a separator or, where no digit was read, past one unexpected character, so
        // the scan moves on and ends even in a malformed answer.
        i = j < answer.size() && answer[j] == ';' ? j + 1 : j + (j == i ? 1 : 0);
    }
    return false;
}

bool TakeDa1Answer(std::string& bytes, std::string& answer) {
    // Other replies can begin with the same three bytes, so a start whose digits and semicolons do
    // not lead up to 'c' is passed over and the search goes on. An answer still incomplete stays
    // in bytes, and answer is not touched.
    for (std::size_t at = bytes.find("\x1b[?"); at != std::string::npos;
         at = bytes.find("\x1b[?", at + 1)) {
        std::size_t j = at + 3;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) ++j;
        if (j < bytes.size() && bytes[j] == 'c') {
            answer = bytes.substr(at, j + 1 - at);
            bytes.erase(at, j + 1 - at);
            return true;
        }
    }
    return false;
}

}  // namespace pc
