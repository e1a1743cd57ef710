#pragma once

namespace velkor {

// Clears the screen white on blue and draws the framed title with the
// product name in large letters and the version.
void DrawTitleScreen();

}  // namespace velkor
