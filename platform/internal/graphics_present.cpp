/*
 * Turns the machine's graphics page into either a PNG beside the screen log plus the line that
 * announces it, where a failed write only changes the line's wording, or the byte string that
 * paints the page on a terminal.
 */
#include "platform/internal/graphics_present.h"

#include <filesystem>

#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/machine.h"
#include "platform/png.h"

namespace pc::internal {

// A log at "logs/run.txt" and screen 3 give "logs/run-3.png".
std::string GraphicsPngPath(const std::string& logPath, int screenNumber) {
    std::filesystem::path p(logPath);
    const std::string name = p.stem().string() + "-" + std::to_string(screenNumber) + ".png";
    return (p.parent_path() / name).string();
}

std::string WriteGraphicsPageForLog(int screenNumber) {
    const std::string log = Env("VELKOR_SCREENS");
    if (log.empty()) return {};
    const std::string path = GraphicsPngPath(log, screenNumber);
    const GraphicsPage& page = Graphics();
    const std::string size = std::to_string(page.width) + "x" + std::to_string(page.height);
    const std::string name = std::filesystem::path(path).filename().string();
    if (!WritePng(page, path))
        return "graphics page " + size + ": " + name + " could not be written\n";
    return "graphics page " + size + ": " + name + "\n";
}

std::string GraphicsFrame(bool sixel, int cols, int rows) {
    const GraphicsPage& page = Graphics();
    // The cursor goes home after the clearing because a sixel image is drawn from where the cursor
    // stands.
    std::string out = "\x1b[0m\x1b[2J\x1b[H";
    out += sixel ? EncodeSixel(page) : EncodeHalfBlocks(page, cols, rows);
    return out;
}

}  // namespace pc::internal
