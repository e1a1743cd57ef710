/*
 * Paints the title in layers: all the text goes down first in one colour, then rectangles are
 * recoloured over it. The rectangles use fixed rows and columns taken from the layout of kTitle,
 * so a change to the art must be matched in them.
 */
#include "shell/velkor25/title_screen.h"

#include <string>

#include "lib/lowlevel.h"
#include "platform/cp437.h"
#include "platform/screen.h"

namespace velkor {
namespace {

// Fourteen lines of 70 characters, written from row 4: a double-line frame
// on columns 9-70 around the product name in double-line letters.
constexpr const char* kTitle[14] = {
    "        ╔════════════════════════════════════════════════════════════╗",
    "        ║     ╗     ╔ ╔══════ ╗       ╗     ╔ ╔═════╗ ╔═════╗ (R)    ║",
    "        ║     ║     ║ ║       ║       ║    ╔╝ ║     ║ ║     ║        ║",
    "        ║     ║     ║ ║       ║       ║   ╔╝  ║     ║ ║     ║        ║",
    "        ║     ║     ║ ║       ║       ║  ╔╝   ║     ║ ║     ║        ║",
    "        ║     ╚╗   ╔╝ ╠═════  ║       ╠══╣    ║     ║ ╠══╦══╝        ║",
    "        ║      ║   ║  ║       ║       ║  ╚╗   ║     ║ ║  ╚╗          ║",
    "        ║      ╚╗ ╔╝  ║       ║       ║   ╚╗  ║     ║ ║   ╚╗         ║",
    "        ║       ║ ║   ║       ║       ║    ╚╗ ║     ║ ║    ╚╗        ║",
    "        ║       ╚═╝   ╚══════ ╚══════ ╝     ╚ ╚═════╝ ╝     ╚        ║",
    "        ║                        Version 2.5                         ║",
    "        ║             Digital Filter Design and Analysis             ║",
    "        ║                                                            ║",
    "        ╚════════════════════════════════════════════════════════════╝",
};

}  // namespace

void DrawTitleScreen() {
    pc::ViewPrintAll();
    pc::Color(15, 1);
    pc::Cls();
    for (int i = 0; i < 14; ++i) {
        pc::Locate(4 + i, 1);
        // The literals hold box characters of several bytes each; the conversion gives one byte
        // per screen cell.
        PrintAttr(pc::Cp437FromUtf8(kTitle[i]), 31);
    }
    // The four edges of the frame, one cell thick; the corners are painted twice with the same
    // attribute.
    PaintAttribute(4, 9, 4, 70, 30);
    PaintAttribute(17, 9, 17, 70, 30);
    PaintAttribute(4, 9, 17, 9, 30);
    PaintAttribute(4, 70, 17, 70, 30);
    PaintAttribute(5, 15, 13, 67, 30);
    // Columns 10 to 69 stop just inside the frame, so its edges keep their own colour.
    PaintAttribute(14, 10, 16, 69, 22);
}

}  // namespace velkor
