// Sixel and half-block encodings of a graphics page for the tty front end.
#include "platform/graphics_encode.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pc {
namespace {

void AppendInt(std::string& out, int v) { out += std::to_string(v); }

// The repeat form costs "!", the digits and the character, so it is shorter only from four on:
// "!4~" is three bytes for four.
void AppendRun(std::string& out, char c, int n) {
    if (n >= 4) {
        out.push_back('!');
        AppendInt(out, n);
        out.push_back(c);
    } else {
        out.append(static_cast<std::size_t>(n), c);
    }
}

// The weights add up to 1000 and are not divided out, as the result only serves to compare
// colours.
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
        // Scales 0-255 to the percentages sixel registers take; the 127 rounds to the nearest, so
        // 255 gives 100 and 2 gives 1.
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
        // The masks outlive both the band and the call, so old bits must go before new ones are
        // or-ed in.
        for (auto& m : masks) std::memset(m.data(), 0, m.size());
        // The last band may be short: with 200 rows it starts at 198 and has two.
        for (int r = 0; r < 6 && top + r < h; ++r) {
            const uint8_t* p = page.pixels.data() +
                               static_cast<std::size_t>(top + r) * static_cast<std::size_t>(w);
            for (int x = 0; x < w && x < 640; ++x)
                masks[p[x] & 15][static_cast<std::size_t>(x)] |= static_cast<uint8_t>(1 << r);
        }
        // Knowing the last column a colour uses lets its trailing blanks go unsent.
        for (int c = 0; c < 16; ++c)
            for (int x = 0; x < w && x < 640; ++x)
                if (masks[static_cast<std::size_t>(c)][static_cast<std::size_t>(x)])
                    used[static_cast<std::size_t>(c)] = true, last[static_cast<std::size_t>(c)] = x;
        bool first = true;
        for (int c = 0; c < 16; ++c) {
            if (!used[static_cast<std::size_t>(c)]) continue;
            // Returns to the band's left edge so that the next colour lands over the same six
            // rows.
            if (!first) out.push_back('$');
            first = false;
            out.push_back('#');
            AppendInt(out, c);
            const auto& m = masks[static_cast<std::size_t>(c)];
            char run = 0;
            int n = 0;
            for (int x = 0; x <= last[static_cast<std::size_t>(c)]; ++x) {
                // Bit 0 is the top row: pixels in rows 0 and 2 give mask 5 and character 68, "D".
                // Characters start at 63, so the initial run of 0 matches none.
                const char ch = static_cast<char>(63 + m[static_cast<std::size_t>(x)]);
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
        // Each cell covers at least one pixel: 320 pixels over 400 columns would give cell 0 an
        // empty range, which is widened to one.
        const int x0 = cx * w / cols, x1 = std::max(x0 + 1, (cx + 1) * w / cols);
        const int y0 = sy * h / sub, y1 = std::max(y0 + 1, (sy + 1) * h / sub);
        int best = 0, bestLuma = -1;
        for (int y = y0; y < y1 && y < h; ++y) {
            const uint8_t* p =
                page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = x0; x < x1 && x < w; ++x) {
                const int a = p[x] & 15;
                // Background is skipped and bestLuma starts below zero, so even a black
                // non-background attribute wins; 0 comes back only when no other attribute was
                // seen.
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
        // Unknown colours at the start of a row make its first cell send both; later cells send
        // only a change.
        int fg = -1, bg = -1;
        for (int c = 0; c < cols; ++c) {
            const int up = sample(c, 2 * r), down = sample(c, 2 * r + 1);
            if (up != fg)
                AppendSgrColour(out, 38, page.palette[static_cast<std::size_t>(up)]), fg = up;
            if (down != bg)
                AppendSgrColour(out, 48, page.palette[static_cast<std::size_t>(down)]), bg = down;
            out += "\xe2\x96\x80";  // U+2580 upper half block
        }
    }
    out += "\x1b[0m";
    return out;
}

bool Da1ListsSixel(const std::string& answer) {
    // ESC [ ? Ps ; Ps ... c: the parameters after the first are features.
    const std::size_t q = answer.find('?');
    // An empty answer, as from a terminal that stays silent, ends here as no sixel.
    if (q == std::string::npos) return false;
    std::size_t i = q + 1;
    bool firstParam = true;
    while (i < answer.size() && answer[i] != 'c') {
        std::size_t j = i;
        int v = 0;
        while (j < answer.size() && answer[j] >= '0' && answer[j] <= '9')
            v = v * 10 + (answer[j++] - '0');
        // The first parameter is the terminal's class, so a 4 there does not count.
        if (!firstParam && j > i && v == 4) return true;
        firstParam = false;
        // Steps over the ";", or over one stray character when no digits were read, so that each
        // turn moves on.
        i = j < answer.size() && answer[j] == ';' ? j + 1 : j + (j == i ? 1 : 0);
    }
    return false;
}

// Both strings stay as they are unless the closing "c" has arrived, so the caller can read more
// bytes and try again. Another sequence with the same start is passed over.
bool TakeDa1Answer(std::string& bytes, std::string& answer) {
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
