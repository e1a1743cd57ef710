// The drawing of the specification form on the graphics page: colours, text
// at character cells, and the tolerance sketch of each band type in world
// coordinates where a text cell is one unit (x 0.5 to 80.5 across, y 0.5 to
// 25.5 downwards: column c spans c - 0.5 to c + 0.5, row r spans r - 0.5 to
// r + 0.5).
#pragma once

#include <cstdint>
#include <string_view>

#include "iir_spec/armintok/state.h"

namespace velkor::armintok {

// Line patterns of the sketch: the dashed level lines and the dotted markers.
inline constexpr uint16_t kLevelLineStyle = 0x0303;
inline constexpr uint16_t kMarkerStyle = 0xAAAA;

// The colours of the form: foreground fg on background 1 in mode "E"; mode
// "C" is two-colour and never sets one.
void FormColour(const ArmintokState& s, int fg);
// Text at a cell in the current colour.
void FormPrint(int row, int col, std::string_view text);
// Blanks from column col to column last of a row.
void FormClear(int row, int col, int last);

// A line in world coordinates in the current colour.
void WorldLine(double x1, double y1, double x2, double y2, uint16_t style = 0xFFFF);

// One tolerance limit with its hatching: horizontal at a row from column x1
// to x2, hatched above or below; vertical at a column from row y1 to y2,
// hatched left or right.
void HatchMarkAbove(double row, double x1, double x2);
void HatchMarkBelow(double row, double x1, double x2);
void HatchMarkLeft(double column, double y1, double y2);
void HatchMarkRight(double column, double y1, double y2);
// "TRANSITION" downwards in rows 7 to 16 of the column (rounded).
void PrintVerticalLabel(double column);

// Graphics mode, double frame, the line at 22.5 and the key help on row 22.
void SetUpFormScreen(const ArmintokState& s);
// Axes, limits and labels of band type 1..4; row 24 blanked after.
void DrawSketch(const ArmintokState& s, int16_t bandType);
// The dashed level lines that go with the Amax field (0 dB and Amax) and
// with the Amin field, and the upward half-rate marker of highpass and
// bandstop drawn before Amax.
void DrawAmaxLevels(const ArmintokState& s, int16_t bandType);
void DrawAminLevels(const ArmintokState& s, int16_t bandType);

}  // namespace velkor::armintok
