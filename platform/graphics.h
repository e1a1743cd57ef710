// The PC's graphics page: a pixel array of the mode's size holding palette
// attributes (0-15 on EGA and VGA, 0-1 on the CGA), with the runtime's
// drawing state: current colour, last point, viewport and world window.
// Programs draw into this model; the front ends only present it, and the
// hard copies read it back as the adapter's memory would give it.
//
// Coordinates follow the runtime: without a window they are pixels, counted
// from the viewport's top-left corner (or from the page's, for a viewport set
// with screen coordinates); with a window they are world coordinates mapped
// onto the viewport, y growing upwards unless the window was set as a screen
// window. Every primitive clips to the viewport, and the viewport lies on the
// page.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pc {

// The runtime's SCREEN numbers of the three graphics modes.
enum class GraphicsMode : int { Text = 0, Cga640x200 = 2, Ega640x350 = 9, Vga640x480 = 12 };

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A character written at a cell of the page: its CP437 code and colour.
struct PageTextCell {
    uint8_t ch = 0;  // 0: no text at this cell
    uint8_t colour = 0;
    bool operator==(const PageTextCell&) const = default;
};

struct GraphicsPage {
    GraphicsMode mode = GraphicsMode::Text;
    int width = 0, height = 0;
    int colours = 0;              // 16, or 2 on the CGA
    std::vector<uint8_t> pixels;  // row-major, one attribute per pixel
    std::array<Rgb, 16> palette{};

    int colour = 0;               // current drawing colour
    double lastX = 0, lastY = 0;  // last point referenced, in the caller's coordinates

    // Viewport, physical pixels, inclusive.
    int viewX1 = 0, viewY1 = 0, viewX2 = 0, viewY2 = 0;
    bool viewScreen = true;  // coordinates count from the page's corner, not the viewport's

    bool window = false;                                // world coordinates in force
    bool windowScreen = false;                          // y grows downwards
    double winX1 = 0, winY1 = 0, winX2 = 0, winY2 = 0;  // x1 < x2, y1 < y2

    // The text written at character cells (the mode's cell: 80 x 25 on EGA
    // and CGA, 80 x 30 on VGA), kept beside the pixels it drew, so a
    // terminal that shows cells rather than pixels can show it as text. A
    // filled area that covers a cell whole removes its text.
    int textCols = 0, textRows = 0;
    std::vector<PageTextCell> text;

    uint64_t generation = 0;  // changes whenever the page changes (the tty redraws)
};

// The text at a cell (row, col 1-based); no text outside the grid.
PageTextCell TextAt(const GraphicsPage& page, int row, int col);
// Removes the text of the cells lying whole inside the pixel area (x1..x2,
// y1..y2 inclusive): a filled area drawn over them.
void ClearTextIn(GraphicsPage& page, int x1, int y1, int x2, int y2);

// A fresh page of the mode: cleared, default palette, full viewport, no window.
GraphicsPage MakeGraphicsPage(GraphicsMode mode);

// The pixel aspect the mode gives a circle: y radius / x radius.
double CircleAspect(GraphicsMode mode);

// The character cell height of text on the mode's page: 14, 16 or 8.
int CellHeight(GraphicsMode mode);

// The default colour (palette entry i) of the mode.
Rgb DefaultPaletteColour(GraphicsMode mode, int attribute);

// Physical pixel of a point given in the page's current coordinates.
struct PixelPoint {
    int x = 0, y = 0;
};
PixelPoint MapPoint(const GraphicsPage& page, double x, double y);
// The same before rounding, for clipping lines without bending them.
struct RealPoint {
    double x = 0, y = 0;
};
RealPoint MapPointReal(const GraphicsPage& page, double x, double y);

// Primitives. A colour of -1 draws in the current colour.
void PSet(GraphicsPage& page, double x, double y, int colour = -1);
// The attribute at a point, -1 when it lies outside the viewport.
int Point(const GraphicsPage& page, double x, double y);

enum class LineShape { Line, Box, FilledBox };
// LINE (x1,y1)-(x2,y2): style bit 15 goes to the first pixel, and a 0 bit
// leaves the pixel as it was. A box's edges continue the style's phase.
void Line(GraphicsPage& page, double x1, double y1, double x2, double y2, int colour = -1,
          LineShape shape = LineShape::Line, uint16_t style = 0xFFFF);
// LINE -(x2,y2): from the last point referenced.
void LineTo(GraphicsPage& page, double x2, double y2, int colour = -1,
            LineShape shape = LineShape::Line, uint16_t style = 0xFFFF);
// CIRCLE: radius in x units; the y radius follows the mode's aspect.
void Circle(GraphicsPage& page, double x, double y, double radius, int colour = -1);

// VIEW (x1,y1)-(x2,y2), fill, border: fill and border -1 for none; the border
// is drawn just outside the viewport. screenCoords: VIEW SCREEN.
void View(GraphicsPage& page, int x1, int y1, int x2, int y2, int fill = -1, int border = -1,
          bool screenCoords = false);
void ViewAll(GraphicsPage& page);  // VIEW alone: the whole page
// WINDOW (x1,y1)-(x2,y2), and WINDOW SCREEN with screen = true. The corners
// may come in any order; false (and nothing changed) when the window has no
// width or height or is not finite.
bool Window(GraphicsPage& page, double x1, double y1, double x2, double y2, bool screen = false);
void WindowOff(GraphicsPage& page);  // WINDOW alone: physical coordinates

// PALETTE attribute, colour: an EGA colour 0-63 (rgbRGB bits) on the EGA and
// the CGA, a VGA colour 65536 b + 256 g + r (each 0-63) on the VGA.
void Palette(GraphicsPage& page, int attribute, long colour);
void PaletteReset(GraphicsPage& page);

// The drawing colour (COLOR in a graphics mode).
void SetDrawColour(GraphicsPage& page, int colour);
// CLS of a graphics page: the viewport to attribute 0, last point to its centre.
void ClearViewport(GraphicsPage& page);

// Reading the page back as adapter memory. EGA and VGA: byte `offset` of bit
// plane `plane` (0-3), row y at offset y*80, bit 7 the leftmost pixel. CGA:
// byte `offset` of its memory, even rows from 0, odd rows from 8192. Bytes
// past the page read as 0.
uint8_t EgaPlaneByte(const GraphicsPage& page, int plane, int offset);
uint8_t CgaByte(const GraphicsPage& page, int offset);

// The machine's graphics page and its mode. Entering a graphics mode clears
// the page; the text screen is kept as it was and is shown again when the
// text mode returns.
GraphicsPage& Graphics();
void SetScreenMode(GraphicsMode mode);
bool GraphicsActive();

struct BitmapFont;
// Text at a character cell (row, col 1-based) in the given font: foreground
// `colour`, background attribute 0, clipped to the page. CP437.
void DrawText(GraphicsPage& page, const BitmapFont& font, int row, int col, std::string_view cp437,
              int colour);

// Text at a character cell (row, col 1-based) on the machine's page in the
// mode's console font: foreground `colour`, background attribute 0. CP437.
void GraphicsPrint(int row, int col, std::string_view cp437, int colour = -1);

}  // namespace pc
