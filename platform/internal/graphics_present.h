// Presenting the graphics page in the front ends: the PNG beside the
// headless screen log, and the tty's picture in the best form the terminal
// has (kitty graphics, sixel, text and braille cells, half blocks).
#pragma once

#include <string>
#include <string_view>

namespace pc::internal {

// Writes the machine's graphics page as a PNG beside the screen log (the
// log's name without extension + "-<n>.png") and returns the line the log
// gets for it; "" when no screen log is kept.
std::string WriteGraphicsPageForLog(int screenNumber);

// The path the PNG of screen n gets beside the log at logPath.
std::string GraphicsPngPath(const std::string& logPath, int screenNumber);

// The forms a terminal can show a page in, best first.
enum class GraphicsForm : char { Kitty = 'k', Sixel = 's', Cells = 'c', Blocks = 'b' };

// The form a name gives ("kitty", "sixel", "cells", "blocks": the values of
// VELKOR_GRAPHICS); false for any other name.
bool GraphicsFormNamed(std::string_view name, GraphicsForm& form);
// The best form a terminal has, from its answers: the kitty query answered,
// else sixel in its DA1 answer, else cells; half blocks on the Linux
// console (TERM "linux"), whose font has no braille.
GraphicsForm BestGraphicsForm(bool kittyAnswered, const std::string& da1Answer, std::string_view term);

// The form kept in the session, found once per session; false when none is kept yet.
bool SessionGraphicsForm(GraphicsForm& form);
void KeepSessionGraphicsForm(GraphicsForm form);

// The bytes that show the machine's graphics page on a terminal of the
// given size in the form.
std::string GraphicsFrame(GraphicsForm form, int cols, int rows);

}  // namespace pc::internal
