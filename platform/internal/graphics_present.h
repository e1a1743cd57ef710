// Presenting the graphics page in the front ends: the PNG beside the
// headless screen log, and the tty's sixel or half-block picture.
#pragma once

#include <string>

namespace pc::internal {

// Writes the machine's graphics page as a PNG beside the screen log (the
// log's name without extension + "-<n>.png") and returns the line the log
// gets for it; "" when no screen log is kept.
std::string WriteGraphicsPageForLog(int screenNumber);

// The path the PNG of screen n gets beside the log at logPath.
std::string GraphicsPngPath(const std::string& logPath, int screenNumber);

// The bytes that show the machine's graphics page on a terminal of the
// given size, by sixel or by half blocks.
std::string GraphicsFrame(bool sixel, int cols, int rows);

}  // namespace pc::internal
