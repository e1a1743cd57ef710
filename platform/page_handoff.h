// The graphics page handed to a companion through the session: the page the
// screen-dump program prints is the one on the screen, written to a state
// file of the session (versioned, checksummed) before the companion runs and
// removed once it returns.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "platform/session.h"

namespace pc {

inline constexpr const char* kPageFile = "graphics.pg";

// Mode, size, colours, palette and pixels; the drawing state stays behind.
std::string EncodePage(const GraphicsPage& page);
// False (page untouched) for bytes that are not a whole graphics page: a
// text mode, a size other than the mode's, a pixel beyond the colours.
bool DecodePage(const std::string& bytes, GraphicsPage& page);

// Writes the page into the session; false when there is no session or the
// file cannot be written. A text-mode page is not handed on.
bool HandPageToSession(const GraphicsPage& page);
// Reads the handed page: Missing when none was handed, Damaged when the file
// or its contents are not a page.
StateFile ReadHandedPage(GraphicsPage& page);
void RemoveHandedPage();

}  // namespace pc
