/*
 * Turns the argument into a request and the page into one string of printer bytes; a refusal is an
 * empty optional, and sending is left to the caller.
 */
#include "companions/voskitra/screen_dump.h"

namespace velkor::voskitra {

std::optional<DumpRequest> ParseDumpArgument(std::string_view argument) {
    DumpRequest r;
    if (argument.starts_with("/VGA/"))
        r.vga = true;
    else if (!argument.starts_with("/EGA/"))
        return std::nullopt;
    // Both switches are five characters long, so a bare "/EGA/" leaves an empty name, which is
    // refused like any other unknown printer.
    const std::string_view printer = argument.substr(5);
    if (printer == "EPSON")
        r.printer = GraphicsPrinter::Epson;
    else if (printer == "HPLASER")
        r.printer = GraphicsPrinter::LaserJet;
    else
        return std::nullopt;
    return r;
}

std::optional<std::string> ScreenDumpStream(const pc::GraphicsPage& page, const DumpRequest& request) {
    const pc::GraphicsMode want = request.vga ? pc::GraphicsMode::Vga640x480 : pc::GraphicsMode::Ega640x350;
    if (page.mode != want) return std::nullopt;
    if (request.printer == GraphicsPrinter::LaserJet) return LaserImage(page, true) + LaserLabel("");
    return EpsonImage(page, true) + EpsonLabel("");
}

}  // namespace velkor::voskitra
