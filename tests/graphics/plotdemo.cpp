// A small plotting program of the test suite: a response-like curve on
// automatic axes in the 640 x 350 mode, a key to leave the plot, then the
// text screen again.
#include <cmath>

#include "plot/plot_axes.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"

int main() {
    pc::StartProgram("PLOTDEMO");
    pc::Color(15, 1);
    pc::Cls();
    pc::Locate(2, 3);
    pc::PrintItem("PLOT DEMO: strike a key for the plot");
    pc::WaitKey();

    velkor::AxisScale x, y;
    if (!velkor::CheckAxisRange(5000, 0, x, velkor::kFrequencyRatioLimit) ||
        !velkor::CheckAxisRange(0.4, -83.2, y, velkor::kAmplitudeRatioLimit))
        pc::EndProgram(1);
    pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
    pc::GraphicsPage& page = pc::Graphics();
    velkor::DrawPlotAxes(page, 'A', x, y, {true, false, 'D'});
    pc::View(page, 64, 1, 638, 315);
    pc::Window(page, x.Bottom, y.Top - 10 * y.Step, x.Top, y.Top);
    pc::SetDrawColour(page, 14);
    for (int i = 0; i <= 500; ++i) {
        const double f = 10.0 * i;
        const double db = -40.0 * std::log10(1 + std::pow(f / 1000.0, 4));
        if (i == 0)
            pc::PSet(page, f, db);
        else
            pc::LineTo(page, f, db);
    }
    pc::ViewAll(page);
    pc::WindowOff(page);
    pc::WaitKey();

    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Locate(4, 3);
    pc::PrintItem("BACK FROM THE PLOT");
    pc::WaitKey();
    pc::EndProgram(0);
}
