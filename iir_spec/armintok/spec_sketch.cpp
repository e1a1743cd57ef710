/*
 * Draws the fixed picture of the specification form: frame, key help, axes, hatched limits and
 * level lines. SetUpFormScreen must come first, since it sets the window in which one unit is one
 * text cell; WorldLine and the hatch functions need it to agree with the rows and columns of
 * FormPrint. DrawSketch takes the limits and labels of a band type from kSketches, and
 * DrawAmaxLevels and DrawAminLevels later add dashed lines at the same heights. The larger drawing
 * functions finish by setting colour 14, in which the form goes on writing.
 */
#include "iir_spec/armintok/spec_sketch.h"

#include <string>

#include "iir_spec/order_estimate.h"
#include "platform/graphics.h"
#include "platform/numbers.h"

namespace velkor::armintok {

void FormColour(const ArmintokState& s, int fg) {
    if (s.display != DisplayMode::Ega) return;
    pc::GraphicsPage& page = pc::Graphics();
    pc::SetDrawColour(page, fg);
    pc::Palette(page, 0, 1);  // background 1: blue behind everything
}

void FormPrint(int row, int col, std::string_view text) { pc::GraphicsPrint(row, col, text); }

void FormClear(int row, int col, int last) {
    // Without the test, a start beyond last could give a negative count, which turns into a huge
    // size. A help text of 78 characters from column 2 moves the start to 80 with last at 79, and
    // nothing is printed.
    if (last >= col) FormPrint(row, col, std::string(static_cast<std::size_t>(last - col + 1), ' '));
}

void WorldLine(double x1, double y1, double x2, double y2, uint16_t style) {
    pc::Line(pc::Graphics(), x1, y1, x2, y2, -1, pc::LineShape::Line, style);
}

// Rows grow downwards, so row - 0.5 lies above the line. The loop stops at x2 - 1 so that the last
// stroke ends at x2: from 14 to 47 there are 33 strokes, the last from 46 to 47. In the four hatch
// functions the strokes rise to the right with the same slope.
void HatchMarkAbove(double row, double x1, double x2) {
    WorldLine(x1, row, x2, row);
    for (double x = x1; x <= x2 - 1; x += 1) WorldLine(x, row, x + 1, row - 0.5);
}

void HatchMarkBelow(double row, double x1, double x2) {
    WorldLine(x1, row, x2, row);
    for (double x = x1; x <= x2 - 1; x += 1) WorldLine(x, row + 0.5, x + 1, row);
}

void HatchMarkLeft(double column, double y1, double y2) {
    WorldLine(column, y1, column, y2);
    // Steps of 0.5 are exact in binary, so no stroke is lost to rounding: 8 to 17.5 gives 19
    // strokes, the last from 17 to 17.5.
    for (double y = y1; y <= y2 - 0.5; y += 0.5) WorldLine(column, y, column - 1, y + 0.5);
}

void HatchMarkRight(double column, double y1, double y2) {
    WorldLine(column, y1, column, y2);
    for (double y = y1; y <= y2 - 0.5; y += 0.5) WorldLine(column + 1, y, column, y + 0.5);
}

void PrintVerticalLabel(double column) {
    static constexpr std::string_view kLabel = "TRANSITION";
    const int col = static_cast<int>(pc::RoundHalfEven(column));
    for (std::size_t i = 0; i < kLabel.size(); ++i)
        FormPrint(7 + static_cast<int>(i), col, kLabel.substr(i, 1));
}

void SetUpFormScreen(const ArmintokState& s) {
    const bool ega = s.display == DisplayMode::Ega;
    // A restart comes here with the graphics mode already set; passing through text mode makes the
    // next call a change of mode again.
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::SetScreenMode(ega ? pc::GraphicsMode::Ega640x350 : pc::GraphicsMode::Cga640x200);
    pc::GraphicsPage& page = pc::Graphics();
    pc::ViewAll(page);
    const int bottom = ega ? 349 : 199;
    const int frame = ega ? 12 : -1;
    // The frame is drawn in pixels, before the window changes the coordinates; 349 and 199 are the
    // last pixel rows of the two modes.
    pc::Line(page, 0, 0, 639, bottom, frame, pc::LineShape::Box);
    pc::Line(page, 1, 1, 638, bottom - 1, frame, pc::LineShape::Box);
    pc::Window(page, 0.5, 0.5, 80.5, 25.5, true);
    FormColour(s, 12);
    WorldLine(0.5, 22.5, 80.5, 22.5);

    // Key help: the texts in 7, the key symbols in 13 (mode "E").
    struct Piece {
        const char* text;
        bool key;
    };
    static constexpr Piece kHelp[] = {
        {"<", false},  {"\x11\xC4\xC4", true},   {">=edit field, <", false},
        {"\x19\x2C\x11\xC4\xD9", true}, {">=accept value, <", false}, {"\x18", true},
        {">=previous field, <", false}, {"Esc", true}, {">=cancel", false},
    };
    int col = 5;
    for (const Piece& p : kHelp) {
        FormColour(s, p.key ? 13 : 7);
        FormPrint(22, col, p.text);
        col += static_cast<int>(std::string_view(p.text).size());
    }
    FormColour(s, 14);
}

namespace {

enum class Limit { Above, Below, Left, Right };
struct LimitLine {
    Limit kind;
    // at is a row for Above and Below and a column for Left and Right; from and to run along the
    // other axis.
    double at, from, to;
};
struct Label {
    const char* text;
    int row, col;  // row 0: the vertical "TRANSITION" in column col
};
struct Sketch {
    LimitLine limits[9];
    // The arrays are sized for the largest sketch. The counts keep the loops off the zeroed rest,
    // where a label's text is null.
    int limitCount;
    Label labels[5];
    int labelCount;
};

// In the order of the band types, as DrawSketch indexes with bandType - 1. Row 6 is the 0 dB
// level, row 8 Amax and row 15 Amin, the rows on which the form prints these labels.
constexpr Sketch kSketches[4] = {
    // lowpass
    {{{Limit::Above, 6, 14, 47}, {Limit::Below, 8, 14, 43}, {Limit::Above, 15, 47, 69},
      {Limit::Left, 43, 8, 17.5}, {Limit::Right, 47, 6, 15}},
     5,
     {{"PASS", 7, 27}, {"STOP", 16, 56}, {"TRANSITION", 0, 45}},
     3},
    // highpass
    {{{Limit::Above, 15, 14, 36}, {Limit::Left, 36, 6, 15}, {Limit::Above, 6, 36, 69},
      {Limit::Right, 40, 8, 17.5}, {Limit::Below, 8, 40, 69}},
     5,
     {{"STOP", 16, 23}, {"TRANSITION", 0, 38}, {"PASS", 7, 52}},
     3},
    // bandpass
    {{{Limit::Above, 15, 14, 25}, {Limit::Left, 25, 6, 15}, {Limit::Above, 6, 25, 58},
      {Limit::Right, 58, 6, 15}, {Limit::Above, 15, 58, 69}, {Limit::Right, 29, 8, 17.5},
      {Limit::Below, 8, 29, 54}, {Limit::Left, 54, 8, 17.5}},
     8,
     {{"STOP", 16, 18}, {"TRANSITION", 0, 27}, {"PASS", 7, 40}, {"TRANSITION", 0, 56},
      {"STOP", 16, 62}},
     5},
    // bandstop
    {{{Limit::Above, 6, 14, 34}, {Limit::Right, 34, 6, 15}, {Limit::Above, 15, 34, 49},
      {Limit::Left, 49, 6, 15}, {Limit::Above, 6, 49, 69}, {Limit::Below, 8, 14, 30},
      {Limit::Left, 30, 8, 17.5}, {Limit::Right, 53, 8, 17.5}, {Limit::Below, 8, 53, 69}},
     9,
     {{"PASS", 7, 21}, {"TRANSITION", 0, 32}, {"STOP", 16, 40}, {"TRANSITION", 0, 51},
      {"PASS", 7, 59}},
     5},
};

}  // namespace

void DrawSketch(const ArmintokState& s, int16_t bandType) {
    // Keeps the index into kSketches within 0 to 3; another band type draws nothing.
    if (bandType < kBandLowpass || bandType > kBandBandstop) return;
    FormColour(s, 10);
    WorldLine(14, 4.5, 14, 17.5);
    WorldLine(14, 17.5, 75, 17.5);
    WorldLine(12.5, 5.5, 14, 4.5);
    WorldLine(14, 4.5, 15.5, 5.5);
    WorldLine(73, 17, 75, 17.5);
    WorldLine(75, 17.5, 73, 18);
    FormColour(s, 11);
    const Sketch& k = kSketches[bandType - 1];
    for (int i = 0; i < k.limitCount; ++i) {
        const LimitLine& l = k.limits[i];
        switch (l.kind) {
            case Limit::Above: HatchMarkAbove(l.at, l.from, l.to); break;
            case Limit::Below: HatchMarkBelow(l.at, l.from, l.to); break;
            case Limit::Left: HatchMarkLeft(l.at, l.from, l.to); break;
            case Limit::Right: HatchMarkRight(l.at, l.from, l.to); break;
        }
    }
    for (int i = 0; i < k.labelCount; ++i) {
        const Label& l = k.labels[i];
        if (l.row == 0) {
            PrintVerticalLabel(l.col);
        } else {
            FormPrint(l.row, l.col, l.text);
        }
    }
    FormColour(s, 14);
    FormClear(24, 2, 78);
}

void DrawAmaxLevels(const ArmintokState& s, int16_t bandType) {
    FormColour(s, 15);
    // Dashed lines carry a level on where the hatched limits leave a gap. In the highpass the
    // passband limits start at columns 36 and 40, so both levels are led back to the axis at 14.
    // The lowpass limits start at the axis and need no such line.
    switch (bandType) {
        case kBandHighpass:
            WorldLine(69, 15, 69, 6, kMarkerStyle);
            WorldLine(14, 6, 36, 6, kLevelLineStyle);
            WorldLine(14, 8, 40, 8, kLevelLineStyle);
            break;
        case kBandBandpass:
            WorldLine(14, 6, 25, 6, kLevelLineStyle);
            WorldLine(14, 8, 25, 8, kLevelLineStyle);
            break;
        case kBandBandstop:
            WorldLine(69, 15, 69, 6, kMarkerStyle);
            WorldLine(30, 8, 34, 8, kLevelLineStyle);
            WorldLine(49, 8, 53, 8, kLevelLineStyle);
            break;
        default:
            break;
    }
    FormColour(s, 14);
}

void DrawAminLevels(const ArmintokState& s, int16_t bandType) {
    FormColour(s, 15);
    // The stopband limits of highpass and bandpass already start at the axis, so these types get
    // no line.
    if (bandType == kBandLowpass) WorldLine(14, 15, 47, 15, kLevelLineStyle);
    if (bandType == kBandBandstop) WorldLine(14, 15, 53, 15, kLevelLineStyle);
    FormColour(s, 14);
}

}  // namespace velkor::armintok
