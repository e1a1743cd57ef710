// The screen dump: the graphics page the time-response plot hands over,
// copied to the printer as an Epson bit image or as LaserJet raster rows.
// The argument names the adapter the page comes from and the printer:
// "/EGA/" or "/VGA/" followed directly by "EPSON" or "HPLASER".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "plot/hardcopy.h"

namespace velkor::voskitra {

// The exit statuses: 0 printed, else why nothing was printed.
enum class DumpStatus : int {
    Printed = 0,
    BadArgument = 1,  // no argument, or not one of the four forms
    NoPage = 2,       // no page handed over, a damaged one, or one of another mode than the switch
    NotReady = 3,     // the printer cannot be written
    WriteFailed = 4,  // the printer stopped taking the bytes
};

struct DumpRequest {
    bool vga = false;
    GraphicsPrinter printer = GraphicsPrinter::Epson;
};

// The request an argument names; none for any other text.
std::optional<DumpRequest> ParseDumpArgument(std::string_view argument);

// The printer bytes of the page: the image and an empty label's lines.
// None when the page is not in the mode the switch names (EGA 640x350,
// VGA 640x480).
std::optional<std::string> ScreenDumpStream(const pc::GraphicsPage& page, const DumpRequest& request);

}  // namespace velkor::voskitra
