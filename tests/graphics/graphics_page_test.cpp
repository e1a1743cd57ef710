// The graphics page against exact pixels: modes, points, lines and their
// styles, clipping, boxes, circles, viewport and window coordinates,
// palette, read-back as adapter memory, and text in a font.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

using pc::GraphicsMode;
using pc::GraphicsPage;

// Reads the stored pixel directly in screen coordinates, past any viewport or window, so the tests
// can compare where drawing really landed. There is no bounds check: x and y must lie on the page,
// unlike for pc::Point, which gives -1 outside.
int At(const GraphicsPage& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y * p.width + x)];
}

// The set pixels of one row from x0 to x1, as a string of '#' and '.'.
std::string RowPattern(const GraphicsPage& p, int y, int x0, int x1, int colour) {
    // Both ends are included, so the string has x1 - x0 + 1 characters, the first standing for x0.
    std::string s;
    for (int x = x0; x <= x1; ++x) s += At(p, x, y) == colour ? '#' : '.';
    return s;
}

// Counting the whole page catches stray pixels that a look at single points would miss.
int CountColour(const GraphicsPage& p, int colour) {
    int n = 0;
    for (uint8_t v : p.pixels) n += v == colour;
    return n;
}

TEST(GraphicsModes, SizeColoursAndDefaults) {
    struct Case {
        GraphicsMode mode;
        int w, h, colours, cell;
        double aspect;
    };
    // The aspect assumes a screen of 4:3: 4/3 x height / width is the y radius for an x radius of
    // 1. It is 1 for 640 x 480, where pixels are square, and about 0.729 for 640 x 350.
    const Case cases[] = {
        {GraphicsMode::Ega640x350, 640, 350, 16, 14, 4.0 / 3.0 * 350 / 640},
        {GraphicsMode::Vga640x480, 640, 480, 16, 16, 1.0},
        {GraphicsMode::Cga640x200, 640, 200, 2, 8, 4.0 / 3.0 * 200 / 640},
    };
    for (const Case& c : cases) {
        const GraphicsPage p = pc::MakeGraphicsPage(c.mode);
        EXPECT_EQ(p.width, c.w);
        EXPECT_EQ(p.height, c.h);
        EXPECT_EQ(p.colours, c.colours);
        EXPECT_EQ(p.colour, c.colours - 1) << "default drawing colour is the highest";
        EXPECT_EQ(pc::CellHeight(c.mode), c.cell);
        EXPECT_DOUBLE_EQ(pc::CircleAspect(c.mode), c.aspect);
        EXPECT_EQ(CountColour(p, 0), c.w * c.h) << "a new page is clear";
    }
}

TEST(GraphicsModes, EnteringClearsAndLeavingKeepsTheTextScreen) {
    pc::Cls();
    pc::Locate(3, 5);
    pc::PrintItem("TEXT BEFORE");
    // A copy of the whole text screen, so the later comparison covers all that its equality looks
    // at and not just the printed words.
    const pc::TextScreen before = pc::Screen();

    pc::SetScreenMode(GraphicsMode::Ega640x350);
    ASSERT_TRUE(pc::GraphicsActive());
    pc::PSet(pc::Graphics(), 10, 10, 4);
    EXPECT_EQ(At(pc::Graphics(), 10, 10), 4);
    pc::SetScreenMode(GraphicsMode::Text);
    EXPECT_FALSE(pc::GraphicsActive());
    EXPECT_EQ(pc::Screen(), before);

    pc::SetScreenMode(GraphicsMode::Ega640x350);
    EXPECT_EQ(At(pc::Graphics(), 10, 10), 0) << "entering a mode again clears the page";
    // The screen mode is shared by the whole process; going back to text keeps this test from
    // affecting later ones.
    pc::SetScreenMode(GraphicsMode::Text);
}

TEST(GraphicsPoints, SetReadAndColourMasking) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::PSet(p, 639, 349, 12);
    EXPECT_EQ(pc::Point(p, 639, 349), 12);
    EXPECT_EQ(pc::Point(p, 640, 0), -1);
    EXPECT_EQ(pc::Point(p, -1, 0), -1);
    pc::PSet(p, 640, 10, 12);  // off the page: nothing, no crash
    // 1e30 does not fit an int, so the point has to be rejected before its coordinates are
    // converted.
    pc::PSet(p, -1e30, 1e30, 12);
    EXPECT_EQ(CountColour(p, 12), 1);

    GraphicsPage cga = pc::MakeGraphicsPage(GraphicsMode::Cga640x200);
    // 3 is binary 11, and the two-colour page keeps the lowest bit.
    pc::PSet(cga, 3, 3, 3);
    EXPECT_EQ(pc::Point(cga, 3, 3), 1) << "two colours on the CGA";
}

TEST(GraphicsLines, PixelsOfLinesAndBoxes) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    // Both end points are drawn: x 2 to 8 makes seven pixels.
    pc::Line(p, 2, 1, 8, 1, 3);
    EXPECT_EQ(RowPattern(p, 1, 0, 10, 3), "..#######..");
    // y = x / 3 rounded: 0 0 1 1 1 2 2.
    pc::Line(p, 20, 10, 26, 12, 5);
    const std::vector<std::pair<int, int>> diagonal = {{20, 10}, {21, 10}, {22, 11}, {23, 11},
                                                       {24, 11}, {25, 12}, {26, 12}};
    for (auto [x, y] : diagonal) EXPECT_EQ(At(p, x, y), 5) << x << "," << y;
    // Together with the seven points above, the count shows that nothing else was drawn.
    EXPECT_EQ(CountColour(p, 5), 7);
    // The same line drawn backwards covers the same pixels.
    pc::Line(p, 26, 12, 20, 10, 6);
    EXPECT_EQ(CountColour(p, 6), 7);
    // No pixel of colour 5 is left, so the backward line hit exactly the same seven.
    EXPECT_EQ(CountColour(p, 5), 0);

    // The corners are part of the box, which makes it 4 pixels wide and 3 high, with row 41 open
    // inside.
    pc::Line(p, 40, 40, 43, 42, 9, pc::LineShape::Box);
    EXPECT_EQ(RowPattern(p, 40, 39, 44, 9), ".####.");
    EXPECT_EQ(RowPattern(p, 41, 39, 44, 9), ".#..#.");
    EXPECT_EQ(RowPattern(p, 42, 39, 44, 9), ".####.");
    // The corners come bottom right first; the fill must put them in order itself.
    pc::Line(p, 53, 52, 50, 50, 10, pc::LineShape::FilledBox);
    for (int y = 50; y <= 52; ++y) EXPECT_EQ(RowPattern(p, y, 49, 54, 10), ".####.");
}

TEST(GraphicsLines, JoinedLinesStartAtTheLastPoint) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::PSet(p, 5, 5, 2);
    // PSet leaves its point as the last point, and each LineTo starts there and moves it to its
    // own end. The count of 8 below is 5 across and 3 down, with the corner counted once.
    pc::LineTo(p, 9, 5, 2);
    pc::LineTo(p, 9, 8, 2);
    EXPECT_EQ(RowPattern(p, 5, 4, 10, 2), ".#####.");
    for (int y = 6; y <= 8; ++y) EXPECT_EQ(At(p, 9, y), 2);
    EXPECT_EQ(CountColour(p, 2), 8);
    EXPECT_EQ(p.lastX, 9);
    EXPECT_EQ(p.lastY, 8);
}

TEST(GraphicsLines, StyleBitFifteenFirstAndZeroBitsLeaveThePixel) {
    struct Case {
        int x1, x2;
        uint16_t style;
        const char* row;
    };  // row: pixels 0..19
    // 0xFE00 has its seven highest bits set and so draws x 3 to 9, which is how one row of a glyph
    // can be drawn as a styled line.
    const Case cases[] = {
        {0, 15, 0xF0F0, "####....####........"},
        {0, 19, 0x8000, "#...............#..."},  // the pattern repeats every 16 pixels
        {19, 0, 0x8000, "...#...............#"},  // bit 15 goes to the first point given
        {0, 19, 0xAAAA, "#.#.#.#.#.#.#.#.#.#."},
        {0, 19, 0x5555, ".#.#.#.#.#.#.#.#.#.#"},
        {3, 9, 0xFE00, "...#######.........."},  // a glyph row
    };
    for (const Case& c : cases) {
        GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
        // Colour 2 lies under the line, so a 0 bit that painted attribute 0 would be told apart
        // from one that leaves the pixel alone.
        pc::Line(p, 0, 0, 19, 0, 2);  // what lies beneath
        pc::Line(p, c.x1, 0, c.x2, 0, 14, pc::LineShape::Line, c.style);
        std::string row;
        for (int x = 0; x < 20; ++x) {
            const int v = At(p, x, 0);
            row += v == 14 ? '#' : '.';
            if (v != 14) {
                EXPECT_EQ(v, 2) << "a 0 bit leaves the pixel as it was, x " << x;
            }
        }
        EXPECT_EQ(row, c.row) << "style " << std::hex << c.style << " from " << std::dec << c.x1;
    }
}

TEST(GraphicsLines, StylePhaseRunsOnThroughClippedPixels) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::View(p, 5, 0, 30, 10, -1, -1, true);
    // The points at 0 and 4 lie left of the viewport and are clipped, so 8 is the first to show.
    // If the style restarted at the viewport's edge, the first point would be at 5.
    pc::Line(p, 0, 3, 19, 3, 1, pc::LineShape::Line, 0x8888);  // set at 0, 4, 8, 12, 16
    EXPECT_EQ(RowPattern(p, 3, 0, 19, 1), "........#...#...#...");
}

TEST(GraphicsClipping, EveryEdgeOfTheViewportAndThePage) {
    // Viewport x 100..199, y 50..149 in screen coordinates.
    struct Case {
        const char* edge;
        double x1, y1, x2, y2;
        int inX, inY, outX, outY;
    };
    // Each line crosses one edge. The "in" point is the last pixel before that edge and the "out"
    // point the first one beyond it, so an error of one pixel is found on either side.
    const Case cases[] = {
        {"left", 50, 100, 150, 100, 100, 100, 99, 100},
        {"right", 150, 100, 250, 100, 199, 100, 200, 100},
        {"top", 150, 0, 150, 100, 150, 50, 150, 49},
        {"bottom", 150, 100, 150, 300, 150, 149, 150, 150},
    };
    for (const Case& c : cases) {
        GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
        // The two -1 ask for neither fill nor border, and true selects screen coordinates, which
        // lets the cases be written in page pixels.
        pc::View(p, 100, 50, 199, 149, -1, -1, true);
        pc::Line(p, c.x1, c.y1, c.x2, c.y2, 4);
        EXPECT_EQ(At(p, c.inX, c.inY), 4) << c.edge;
        EXPECT_EQ(At(p, c.outX, c.outY), 0) << c.edge;
        pc::Line(p, c.x1, c.y1, c.x2, c.y2, 5, pc::LineShape::FilledBox);
        EXPECT_EQ(At(p, c.outX, c.outY), 0) << c.edge << " filled box";
        // The circle is centred on the first end of the line and lies partly or wholly outside the
        // viewport. The loops then search the whole page for anything drawn there.
        pc::Circle(p, c.x1, c.y1, 60, 6);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (At(p, x, y) != 0) {
                    ASSERT_TRUE(x >= 100 && x <= 199 && y >= 50 && y <= 149)
                        << c.edge << " " << x << "," << y;
                }
    }
    // The page's own edges, and end points far away (no long walk, no wrap).
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Cga640x200);
    pc::Line(p, -1e12, 5, 1e12, 5, 1);
    pc::Line(p, 7, -50, 7, 1e9, 1);
    // The outline of this circle is far away from the page, so it must add nothing to the count
    // below.
    pc::Circle(p, 0, 0, 1e9, 1);
    EXPECT_EQ(RowPattern(p, 5, 0, 639, 1), std::string(640, '#'));
    int column = 0;
    for (int y = 0; y < 200; ++y) column += At(p, 7, y) == 1;
    EXPECT_EQ(column, 200);
    // Full row and full column share the pixel at (7, 5), hence 640 + 199.
    EXPECT_EQ(CountColour(p, 1), 640 + 199);

    // A far end point keeps the line's direction; a non-finite one draws nothing.
    GraphicsPage q = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    // The line follows y = x / 2, so it passes (100, 50) and leaves the page at x 639 near y
    // 319.5, drawn at 320. Limiting x and y separately to the same bound would turn it into the
    // diagonal through (100, 100).
    pc::Line(q, 0, 0, 2e12, 1e12, 3);
    EXPECT_EQ(At(q, 100, 50), 3);
    EXPECT_EQ(At(q, 100, 100), 0);
    EXPECT_EQ(At(q, 639, 320), 3);
    pc::Line(q, 0, 0, std::nan(""), 10, 4);
    pc::Line(q, 0, 0, 10, std::numeric_limits<double>::infinity(), 4);
    pc::PSet(q, std::nan(""), 1, 4);
    EXPECT_EQ(CountColour(q, 4), 0);
}

TEST(GraphicsCircles, RadiusInXAndTheModesAspectInY) {
    struct Case {
        GraphicsMode mode;
        int ry;
    };  // r = 100: y radius = round(100 x aspect)
    // 100 x 0.729 = 72.9 gives 73, and 100 x 0.417 = 41.7 gives 42.
    const Case cases[] = {{GraphicsMode::Ega640x350, 73},
                          {GraphicsMode::Vga640x480, 100},
                          {GraphicsMode::Cga640x200, 42}};
    for (const Case& c : cases) {
        GraphicsPage p = pc::MakeGraphicsPage(c.mode);
        const int cx = 320, cy = p.height / 2;
        pc::Circle(p, cx, cy, 100, 1);
        EXPECT_EQ(At(p, cx + 100, cy), 1);
        EXPECT_EQ(At(p, cx - 100, cy), 1);
        // One pixel further out is still clear, which fixes the radius exactly; the centre shows
        // that the circle is an outline and not filled.
        EXPECT_EQ(At(p, cx + 101, cy), 0);
        EXPECT_EQ(At(p, cx, cy - c.ry), 1);
        EXPECT_EQ(At(p, cx, cy + c.ry), 1);
        EXPECT_EQ(At(p, cx, cy - c.ry - 1), 0);
        EXPECT_EQ(At(p, cx, cy), 0);
        // Symmetric about both axes.
        for (int y = 0; y < p.height; ++y)
            for (int x = cx - 101; x <= cx + 101; ++x)
                ASSERT_EQ(At(p, x, y), At(p, 2 * cx - x, y)) << x << "," << y;
    }
}

TEST(GraphicsCoordinates, ViewportRelativeScreenAndWorld) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    // Both corners belong to the viewport, so 100 to 200 is 101 pixels. The relative coordinate
    // 100 is the last one inside, and 101 is clipped.
    pc::View(p, 100, 50, 200, 150);  // relative
    pc::PSet(p, 0, 0, 1);
    pc::PSet(p, 100, 100, 1);
    pc::PSet(p, 101, 0, 1);  // clipped
    EXPECT_EQ(At(p, 100, 50), 1);
    EXPECT_EQ(At(p, 200, 150), 1);
    EXPECT_EQ(At(p, 201, 50), 0);
    // Point uses the same relative coordinates as PSet: (0, 0) reads the screen pixel (100, 50).
    EXPECT_EQ(pc::Point(p, 0, 0), 1);

    struct Case {
        bool screen;
        double x, y;
        int px, py;
    };
    // Without the screen flag y grows upwards, so world (50, 25) lands at 150 - 25 = 125. With the
    // flag it grows downwards from the top edge, at 50 + 25 = 75.
    const Case cases[] = {
        {false, 0, 0, 100, 150},  {false, 100, 100, 200, 50}, {false, 50, 25, 150, 125},
        {false, 10, 90, 110, 60}, {true, 0, 0, 100, 50},      {true, 100, 100, 200, 150},
        {true, 50, 25, 150, 75},
    };
    for (const Case& c : cases) {
        GraphicsPage q = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
        pc::View(q, 100, 50, 200, 150);
        // The right edge is passed before the left one, and the y corners change order with the
        // flag; Window has to sort them.
        ASSERT_TRUE(pc::Window(q, 100, c.screen ? 100 : 0, 0, c.screen ? 0 : 100,
                               c.screen));  // corners in any order
        pc::PSet(q, c.x, c.y, 3);
        EXPECT_EQ(At(q, c.px, c.py), 3) << (c.screen ? "screen " : "") << c.x << "," << c.y;
        EXPECT_EQ(CountColour(q, 3), 1);
    }

    GraphicsPage s = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::View(s, 100, 50, 200, 150, -1, -1, true);  // screen coordinates, clipped to the viewport
    pc::PSet(s, 100, 50, 2);
    pc::PSet(s, 10, 10, 2);
    EXPECT_EQ(At(s, 100, 50), 2);
    EXPECT_EQ(CountColour(s, 2), 1);
    // Both x values are 1, so mapping to pixels would divide by zero. After the refusal the page
    // still has no window.
    EXPECT_FALSE(pc::Window(s, 1, 1, 1, 5)) << "a window without width is refused";
    EXPECT_FALSE(s.window);
}

TEST(GraphicsViewport, FillBorderAndClear) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::Line(p, 0, 0, 639, 349, 2, pc::LineShape::FilledBox);
    // The viewport is 3 x 2 pixels, filled with 8. The border in 7 lies one pixel outside it, at x
    // 9 and 13 and y 9 and 12, and so overwrites part of what surrounds it.
    pc::View(p, 10, 10, 12, 11, 8, 7);
    EXPECT_EQ(RowPattern(p, 9, 8, 14, 7), ".#####.");
    EXPECT_EQ(RowPattern(p, 10, 8, 14, 8), "..###..");
    EXPECT_EQ(At(p, 9, 10), 7);
    EXPECT_EQ(At(p, 13, 11), 7);
    EXPECT_EQ(RowPattern(p, 12, 8, 14, 7), ".#####.");
    pc::ClearViewport(p);
    EXPECT_EQ(RowPattern(p, 10, 8, 14, 0), "..###..");
    EXPECT_EQ(At(p, 9, 10), 7) << "clearing keeps what lies outside";
    // A border of a viewport on the page's edge is clipped.
    pc::View(p, 0, 0, 639, 349, -1, 5);
    // The whole border falls off the page and -1 asks for no fill, so the old colour stays in the
    // corner.
    EXPECT_EQ(At(p, 0, 0), 2);
}

TEST(GraphicsPalette, EgaAndVgaColourValues) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    EXPECT_EQ(p.palette[6], (pc::Rgb{0xAA, 0x55, 0x00})) << "brown by default";
    EXPECT_EQ(p.palette[15], (pc::Rgb{0xFF, 0xFF, 0xFF}));
    pc::Palette(p, 0, 1);
    EXPECT_EQ(p.palette[0], (pc::Rgb{0, 0, 0xAA}));
    pc::Palette(p, 3, 36);  // rgbRGB 100100: red 2/3 + 1/3
    EXPECT_EQ(p.palette[3], (pc::Rgb{0xFF, 0, 0}));
    // Attributes run from 0 to 15, so 16 would write behind the palette if it were not refused.
    pc::Palette(p, 16, 1);  // no such attribute: ignored
    pc::PaletteReset(p);
    EXPECT_EQ(p.palette[0], (pc::Rgb{0, 0, 0}));

    GraphicsPage v = pc::MakeGraphicsPage(GraphicsMode::Vga640x480);
    // A VGA colour is blue x 65536 + green x 256 + red, each from 0 to 63 and scaled to 255: 63
    // gives 255, and 21 gives 21 x 255 / 63 = 85.
    pc::Palette(v, 1, 63L * 65536 + 0 * 256 + 21);
    EXPECT_EQ(v.palette[1], (pc::Rgb{85, 0, 255}));
}

TEST(GraphicsReadBack, EgaPlanesAndCgaBanks) {
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    // A plane holds one bit of every pixel's colour, 80 bytes per row, with the leftmost pixel in
    // the highest bit. x 9 is the second pixel of byte 1, hence 0x40, and colour 5 (binary 101)
    // sets it in planes 0 and 2.
    pc::PSet(p, 9, 0, 5);     // planes 0 and 2; byte 1, bit 6
    pc::PSet(p, 0, 349, 8);   // plane 3 only
    pc::PSet(p, 639, 2, 15);  // all planes; row 2, byte 79, bit 0
    EXPECT_EQ(pc::EgaPlaneByte(p, 0, 1), 0x40);
    EXPECT_EQ(pc::EgaPlaneByte(p, 1, 1), 0x00);
    EXPECT_EQ(pc::EgaPlaneByte(p, 2, 1), 0x40);
    EXPECT_EQ(pc::EgaPlaneByte(p, 3, 1), 0x00);
    EXPECT_EQ(pc::EgaPlaneByte(p, 3, 349 * 80), 0x80);
    EXPECT_EQ(pc::EgaPlaneByte(p, 0, 349 * 80), 0x00);
    for (int plane = 0; plane < 4; ++plane)
        EXPECT_EQ(pc::EgaPlaneByte(p, plane, 2 * 80 + 79), 0x01);
    EXPECT_EQ(pc::EgaPlaneByte(p, 0, 350 * 80), 0) << "past the page";

    GraphicsPage c = pc::MakeGraphicsPage(GraphicsMode::Cga640x200);
    pc::PSet(c, 0, 1, 1);    // odd row: second bank
    pc::PSet(c, 15, 2, 1);   // even row 2: first bank, line 1
    pc::PSet(c, 8, 199, 1);  // last odd row
    EXPECT_EQ(pc::CgaByte(c, 8192), 0x80);
    EXPECT_EQ(pc::CgaByte(c, 0), 0x00);
    EXPECT_EQ(pc::CgaByte(c, 80 + 1), 0x01);
    EXPECT_EQ(pc::CgaByte(c, 8192 + 99 * 80 + 1), 0x80);
    // The 100 lines of a bank fill 8000 of its 8192 bytes; the bytes behind them read as 0.
    EXPECT_EQ(pc::CgaByte(c, 8192 + 100 * 80), 0) << "past the bank";
}

TEST(GraphicsText, CellsInTheFontOverAttributeZero) {
    // The font is built by hand, so the test does not depend on installed fonts. The letter A has
    // its two outer pixels in the top row and two middle ones below; all other characters, B
    // included, are blank.
    pc::BitmapFont font;
    font.height = 14;
    font.rows.assign(256 * 14, 0);
    for (int r = 0; r < 14; ++r)
        font.rows[static_cast<std::size_t>('A') * 14 + static_cast<std::size_t>(r)] =
            r == 0 ? 0x81 : 0x18;
    GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::Line(p, 0, 0, 639, 349, 2, pc::LineShape::FilledBox);
    pc::DrawText(p, font, 2, 3, "AB", 14);  // cell (2,3): x 16.., y 14..
    // The pattern starts at x 15, one pixel before the cell, so the outer bits of 0x81 appear at x
    // 16 and 23.
    EXPECT_EQ(RowPattern(p, 14, 15, 32, 14), ".#......#.........");
    EXPECT_EQ(RowPattern(p, 20, 15, 32, 14), "....##............");
    EXPECT_EQ(At(p, 17, 14), 0) << "the cell's background is attribute 0";
    EXPECT_EQ(At(p, 30, 20), 0) << "a blank glyph clears its cell";
    EXPECT_EQ(At(p, 15, 14), 2);
    // The two cells end at x 31, so the old colour must still be there at 33.
    EXPECT_EQ(At(p, 33, 14), 2);
    // The last cell of row 25 fits the page; cells beyond are clipped.
    pc::DrawText(p, font, 25, 80, "AAA", 14);
    EXPECT_EQ(At(p, 632, 336), 14);
    EXPECT_EQ(At(p, 639, 336), 14);
    // Nothing is compared afterwards: the call has to return without touching memory behind the
    // last row.
    pc::DrawText(p, font, 26, 1, "A", 14);  // rows 350..363: off the page
}

}  // namespace
