// A small program of the test suite: a graphics page of fields, labels and
// a frame, as a form on a graphics page is drawn, until a key.
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"

int main() {
    pc::StartProgram("PAGEFIELDS");
    pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
    pc::GraphicsPage& page = pc::Graphics();
    pc::Line(page, 16, 14, 623, 335, 9, pc::LineShape::Box);
    pc::GraphicsPrint(3, 30, "SPECIFICATION FORM", 15);
    pc::GraphicsPrint(6, 5, "Sampling frequency  :  8000", 14);
    pc::GraphicsPrint(8, 5, "Passband edge       :  1000", 14);
    pc::GraphicsPrint(22, 5, "Esc to leave", 10);
    pc::WaitKey();
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Cls();
    pc::Locate(1, 1);
    pc::PrintItem("LEFT THE PAGE");
    pc::WaitKey();
    pc::EndProgram(0);
}
