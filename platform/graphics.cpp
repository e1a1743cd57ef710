// The graphics page: modes, palette, viewport and window, coordinate
// mapping, and reading the page back as EGA planes and CGA banks.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"
#include "platform/numbers.h"

namespace pc {
namespace {

// Attribute -> EGA colour of the default palette.
constexpr std::array<int, 16> kEgaDefault = {0,  1,  2,  3,  4,  5,  20, 7,
                                             56, 57, 58, 59, 60, 61, 62, 63};

// Bits 0 to 2 are the primary blue, green and red, bits 3 to 5 the secondary ones. Colour 20 has
// bits 2 and 4 set: red 0xAA, green 0x55, blue 0, which is brown.
Rgb EgaColour(int v) {
    // rgbRGB: the primary bits give 2/3, the secondary bits 1/3 of full.
    auto level = [v](int primary, int secondary) {
        return static_cast<uint8_t>(((v >> primary) & 1) * 0xAA + ((v >> secondary) & 1) * 0x55);
    };
    return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

// Red is in the lowest byte, then green, then blue, each a level of 0 to 63 stretched to 0 to 255.
// So 63 is full red, and 63 * 256 full green. The top two bits of each byte are ignored.
Rgb VgaColour(long v) {
    auto level = [v](int shift) { return static_cast<uint8_t>(((v >> shift) & 63) * 255 / 63); };
    return Rgb{level(0), level(8), level(16)};
}

// FillRect and ClearTextIn do not count their changes; the public functions that use FillRect call
// this once when they are done.
void Touch(GraphicsPage& page) { ++page.generation; }

}  // namespace

// Corners are inclusive pixels. The first cell is rounded up and the last one down, so a cell only
// partly covered keeps its text. For x 4 to 20, c1 is 11 / 8 = 1 and c2 is 21 / 8 - 1 = 1: only
// column 1, pixels 8 to 15, is cleared.
void ClearTextIn(GraphicsPage& page, int x1, int y1, int x2, int y2) {
    if (page.text.empty()) return;
    const int h = CellHeight(page.mode);
    // The cells lying whole inside the area.
    const int c1 = (x1 + 7) / 8, c2 = (x2 + 1) / 8 - 1;
    const int r1 = (y1 + h - 1) / h, r2 = std::min((y2 + 1) / h - 1, page.textRows - 1);
    for (int r = std::max(r1, 0); r <= r2; ++r)
        for (int c = std::max(c1, 0); c <= std::min(c2, page.textCols - 1); ++c)
            page.text[static_cast<std::size_t>(r * page.textCols + c)] = PageTextCell{};
}

namespace {

// Corners are inclusive and clipped to the page, not to the viewport: View draws its border just
// outside the viewport with this. A rectangle wholly off the page draws nothing. The stored text
// under the area is cleared too, so that it does not outlive its pixels.
void FillRect(GraphicsPage& page, int x1, int y1, int x2, int y2, int colour) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, page.width - 1);
    y2 = std::min(y2, page.height - 1);
    if (x1 > x2 || y1 > y2) return;
    ClearTextIn(page, x1, y1, x2, y2);
    const auto c = static_cast<uint8_t>(colour);
    for (int y = y1; y <= y2; ++y) {
        uint8_t* row =
            page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width);
        std::fill(row + x1, row + x2 + 1, c);
    }
}

// Works as a mask because colours is 2 or 16, a power of two: colour 17 becomes 1 on a page of 16
// colours.
int MaskColour(const GraphicsPage& page, int colour) { return colour & (page.colours - 1); }

}  // namespace

Rgb DefaultPaletteColour(GraphicsMode mode, int attribute) {
    attribute &= 15;
    // Two-colour mode looks at bit 0 only, so PaletteReset can still fill all 16 entries: even
    // ones black, odd ones white.
    if (mode == GraphicsMode::Cga640x200) return attribute & 1 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    return EgaColour(kEgaDefault[static_cast<std::size_t>(attribute)]);
}

GraphicsPage MakeGraphicsPage(GraphicsMode mode) {
    GraphicsPage p;
    p.mode = mode;
    switch (mode) {
        case GraphicsMode::Cga640x200:
            p.width = 640, p.height = 200, p.colours = 2;
            break;
        case GraphicsMode::Ega640x350:
            p.width = 640, p.height = 350, p.colours = 16;
            break;
        case GraphicsMode::Vga640x480:
            p.width = 640, p.height = 480, p.colours = 16;
            break;
        // Leaves before any pixels or text cells are allocated, so code that draws has to allow
        // for an empty page.
        case GraphicsMode::Text:
            return p;
    }
    p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
    // Gives 80 columns in each mode, with 25 rows for 200 lines (cell height 8), 25 for 350 (14)
    // and 30 for 480 (16).
    p.textCols = p.width / 8;
    p.textRows = p.height / CellHeight(mode);
    p.text.assign(static_cast<std::size_t>(p.textCols * p.textRows), PageTextCell{});
    // Needs p.mode, which selects the default colours.
    PaletteReset(p);
    p.colour = p.colours - 1;
    p.viewX2 = p.width - 1;
    p.viewY2 = p.height - 1;
    p.lastX = p.width / 2;
    p.lastY = p.height / 2;
    return p;
}

// The height to width ratio, in pixels, of a circle that looks round on a 4:3 screen. With 200
// lines it is about 0.417, so 100 pixels across match about 42 down. For 640x480 the same formula
// gives exactly 1.
double CircleAspect(GraphicsMode mode) {
    switch (mode) {
        case GraphicsMode::Cga640x200:
            return 4.0 / 3.0 * 200.0 / 640.0;
        case GraphicsMode::Ega640x350:
            return 4.0 / 3.0 * 350.0 / 640.0;
        default:
            return 1.0;
    }
}

int CellHeight(GraphicsMode mode) {
    switch (mode) {
        case GraphicsMode::Cga640x200:
            return 8;
        case GraphicsMode::Vga640x480:
            return 16;
        default:
            return 14;
    }
}

RealPoint MapPointReal(const GraphicsPage& page, double x, double y) {
    double px, py;
    if (page.window) {
        // Window refuses equal bounds, so the divisors are not zero. With a viewport of 0 to 639
        // and a window of 0 to 10, sx is 63.9 and x = 5 lands at 319.5.
        const double sx = (page.viewX2 - page.viewX1) / (page.winX2 - page.winX1);
        const double sy = (page.viewY2 - page.viewY1) / (page.winY2 - page.winY1);
        px = page.viewX1 + (x - page.winX1) * sx;
        // Without windowScreen y grows upward: winY1 falls on the bottom line, viewY2.
        py = page.windowScreen ? page.viewY1 + (y - page.winY1) * sy
                               : page.viewY2 - (y - page.winY1) * sy;
    } else {
        // Without a window the point is in pixels, counted from the page's corner if viewScreen is
        // set, else from the viewport's.
        px = page.viewScreen ? x : page.viewX1 + x;
        py = page.viewScreen ? y : page.viewY1 + y;
    }
    return RealPoint{px, py};
}

PixelPoint MapPoint(const GraphicsPage& page, double x, double y) {
    const RealPoint r = MapPointReal(page, x, y);
    const double px = r.x, py = r.y;
    // Far-off points saturate; they are clipped anyway.
    auto toInt = [](double v) {
        // Only NaN differs from itself. It must be caught before the cast, since clamp would let
        // it through and converting it to int is undefined.
        if (!(v == v)) return -1000000;
        return static_cast<int>(RoundHalfEven(std::clamp(v, -1.0e6, 1.0e6)));
    };
    return PixelPoint{toInt(px), toInt(py)};
}

void View(GraphicsPage& page, int x1, int y1, int x2, int y2, int fill, int border,
          bool screenCoords) {
    // The corners may come in any order and are then clamped to the page. A negative fill or
    // border means none.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    page.viewX1 = std::clamp(x1, 0, page.width - 1);
    page.viewX2 = std::clamp(x2, 0, page.width - 1);
    page.viewY1 = std::clamp(y1, 0, page.height - 1);
    page.viewY2 = std::clamp(y2, 0, page.height - 1);
    page.viewScreen = screenCoords;
    if (fill >= 0)
        FillRect(page, page.viewX1, page.viewY1, page.viewX2, page.viewY2, MaskColour(page, fill));
    if (border >= 0) {
        const int c = MaskColour(page, border);
        const int bx1 = page.viewX1 - 1, by1 = page.viewY1 - 1, bx2 = page.viewX2 + 1,
                  by2 = page.viewY2 + 1;
        // The border lies one pixel outside the viewport. Sides that fall off the page vanish in
        // FillRect, so a viewport of the whole page shows no border.
        FillRect(page, bx1, by1, bx2, by1, c);
        FillRect(page, bx1, by2, bx2, by2, c);
        FillRect(page, bx1, by1, bx1, by2, c);
        FillRect(page, bx2, by1, bx2, by2, c);
    }
    Touch(page);
}

// No pixel changes, so the generation is not raised.
void ViewAll(GraphicsPage& page) {
    page.viewX1 = page.viewY1 = 0;
    page.viewX2 = page.width - 1;
    page.viewY2 = page.height - 1;
    page.viewScreen = true;
}

bool Window(GraphicsPage& page, double x1, double y1, double x2, double y2, bool screen) {
    // A refused window leaves the previous one in force.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        x1 == x2 || y1 == y2)
        return false;
    page.window = true;
    page.windowScreen = screen;
    // The bounds are kept in rising order, so swapping the corners does not mirror the picture;
    // only the screen flag decides which way y runs.
    page.winX1 = std::min(x1, x2);
    page.winX2 = std::max(x1, x2);
    page.winY1 = std::min(y1, y2);
    page.winY2 = std::max(y1, y2);
    return true;
}

// The bounds stay stored but are ignored while the flag is off.
void WindowOff(GraphicsPage& page) { page.window = false; }

void Palette(GraphicsPage& page, int attribute, long colour) {
    if (attribute < 0 || attribute >= page.colours || colour < 0) return;
    // Only the 640x480 mode takes three separate levels. The others keep the low six bits, so 64
    // acts as 0.
    page.palette[static_cast<std::size_t>(attribute)] =
        page.mode == GraphicsMode::Vga640x480 ? VgaColour(colour)
                                              : EgaColour(static_cast<int>(colour & 63));
    Touch(page);
}

void PaletteReset(GraphicsPage& page) {
    for (int i = 0; i < 16; ++i)
        page.palette[static_cast<std::size_t>(i)] = DefaultPaletteColour(page.mode, i);
    Touch(page);
}

void SetDrawColour(GraphicsPage& page, int colour) {
    // With colours at 0 the mask would be -1 and let any value through, hence the test.
    if (page.colours > 0) page.colour = MaskColour(page, colour);
}

void ClearViewport(GraphicsPage& page) {
    FillRect(page, page.viewX1, page.viewY1, page.viewX2, page.viewY2, 0);
    // The last point moves to the centre, in the coordinates MapPointReal expects: window units if
    // there is a window, else pixels. For a viewport from 100 to 300 that is 200 with viewScreen
    // and 100 without.
    if (page.window) {
        page.lastX = (page.winX1 + page.winX2) / 2;
        page.lastY = (page.winY1 + page.winY2) / 2;
    } else {
        page.lastX = (page.viewScreen ? page.viewX1 + page.viewX2 : page.viewX2 - page.viewX1) / 2;
        page.lastY = (page.viewScreen ? page.viewY1 + page.viewY2 : page.viewY2 - page.viewY1) / 2;
    }
    Touch(page);
}

uint8_t EgaPlaneByte(const GraphicsPage& page, int plane, int offset) {
    if (page.colours != 16 || plane < 0 || plane > 3 || offset < 0) return 0;
    const int y = offset / 80, xb = offset % 80;
    if (y >= page.height) return 0;
    const uint8_t* p =
        page.pixels.data() + static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(xb) * 8;
    uint8_t v = 0;
    for (int i = 0; i < 8; ++i) v = static_cast<uint8_t>(v << 1 | ((p[i] >> plane) & 1));
    return v;
}

uint8_t CgaByte(const GraphicsPage& page, int offset) {
    if (page.mode != GraphicsMode::Cga640x200 || offset < 0) return 0;
    const int bank = offset >= 8192 ? 1 : 0;
    const int within = offset - 8192 * bank;
    const int y = 2 * (within / 80) + bank, xb = within % 80;
    if (y >= page.height) return 0;
    const uint8_t* p =
        page.pixels.data() + static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(xb) * 8;
    uint8_t v = 0;
    for (int i = 0; i < 8; ++i) v = static_cast<uint8_t>(v << 1 | (p[i] & 1));
    return v;
}

GraphicsPage& Graphics() {
    static GraphicsPage page;  // the machine's adapter memory
    return page;
}

void SetScreenMode(GraphicsMode mode) {
    GraphicsPage& page = Graphics();
    // The new page starts its own count, so the old one is carried on; otherwise a mode change
    // could repeat an earlier generation.
    const uint64_t next = page.generation + 1;
    page = MakeGraphicsPage(mode);
    page.generation = next;
}

bool GraphicsActive() { return Graphics().mode != GraphicsMode::Text; }

PageTextCell TextAt(const GraphicsPage& page, int row, int col) {
    // Rows and columns count from 1. Outside the page, or on one without text cells, the result is
    // a default cell.
    if (row < 1 || row > page.textRows || col < 1 || col > page.textCols) return {};
    return page.text[static_cast<std::size_t>((row - 1) * page.textCols + (col - 1))];
}

// Row and column count from 1, and a negative colour means the page's drawing colour. Text is
// clipped to the page, not to the viewport, and does not wrap.
void DrawText(GraphicsPage& page, const BitmapFont& font, int row, int col, std::string_view cp437,
              int colour) {
    if (page.colours == 0 || font.height == 0) return;
    const int c = MaskColour(page, colour < 0 ? page.colour : colour);
    const int top = (row - 1) * font.height;
    // Text in the mode's own cell is kept as text too.
    const bool onGrid = font.height == CellHeight(page.mode) && row >= 1 && row <= page.textRows;
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const int left = (col - 1 + static_cast<int>(i)) * 8;
        // Also keeps cell below textCols, which is the width divided by 8, so the store below
        // stays within its row.
        if (left >= page.width) break;
        const int cell = col - 1 + static_cast<int>(i);
        if (onGrid && cell >= 0 && !page.text.empty()) {
            const auto ch = static_cast<uint8_t>(cp437[i]);
            // A zero byte is stored as a space, though the font's glyph 0 is still what gets
            // drawn.
            page.text[static_cast<std::size_t>((row - 1) * page.textCols + cell)] =
                PageTextCell{ch == 0 ? uint8_t{' '} : ch, static_cast<uint8_t>(c)};
        }
        const uint8_t* glyph =
            font.rows.data() + static_cast<std::size_t>(static_cast<uint8_t>(cp437[i])) *
                                   static_cast<std::size_t>(font.height);
        for (int r = 0; r < font.height; ++r) {
            const int y = top + r;
            if (y < 0 || y >= page.height) continue;
            for (int b = 0; b < 8; ++b) {
                const int x = left + b;
                if (x < 0 || x >= page.width) continue;
                // Clear glyph bits write colour 0, so the whole cell is replaced and whatever was
                // drawn there is lost.
                page.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                            static_cast<std::size_t>(x)] =
                    static_cast<uint8_t>((glyph[r] >> (7 - b)) & 1 ? c : 0);
            }
        }
    }
    Touch(page);
}

void GraphicsPrint(int row, int col, std::string_view cp437, int colour) {
    GraphicsPage& page = Graphics();
    if (page.mode == GraphicsMode::Text) return;
    // The font is picked by the mode's own cell height, which is what lets DrawText keep the
    // characters as text.
    DrawText(page, CellFont(CellHeight(page.mode)), row, col, cp437, colour);
}

}  // namespace pc
