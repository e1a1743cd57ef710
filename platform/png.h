// A graphics page as a PNG file: 4-bit palette colour, the page's palette,
// for tests, for the user's own records and for front ends that cannot show
// pixels.
#pragma once

#include <string>

#include "platform/graphics.h"

namespace pc {

// The PNG bytes of the page; empty for a text-mode page.
std::string EncodePng(const GraphicsPage& page);

// Writes the PNG; false when the page is in text mode or the file cannot be written.
bool WritePng(const GraphicsPage& page, const std::string& path);

}  // namespace pc
