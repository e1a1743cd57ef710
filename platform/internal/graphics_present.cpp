#include "platform/internal/graphics_present.h"

#include <filesystem>

#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/machine.h"
#include "platform/png.h"

namespace pc::internal {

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
    if (!WritePng(page, path)) return "graphics page " + size + ": " + name + " could not be written\n";
    return "graphics page " + size + ": " + name + "\n";
}

bool Da1ListsSixel(const std::string& answer) {
    // ESC [ ? Ps ; Ps ... c: the parameters after the first are features.
    const std::size_t q = answer.find('?');
    if (q == std::string::npos) return false;
    std::size_t i = q + 1;
    bool firstParam = true;
    while (i < answer.size() && answer[i] != 'c') {
        std::size_t j = i;
        int v = 0;
        while (j < answer.size() && answer[j] >= '0' && answer[j] <= '9') v = v * 10 + (answer[j++] - '0');
        if (!firstParam && j > i && v == 4) return true;
        firstParam = false;
        i = j < answer.size() && answer[j] == ';' ? j + 1 : j + (j == i ? 1 : 0);
    }
    return false;
}

bool TakeDa1Answer(std::string& bytes, std::string& answer) {
    for (std::size_t at = bytes.find("\x1b[?"); at != std::string::npos; at = bytes.find("\x1b[?", at + 1)) {
        std::size_t j = at + 3;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) ++j;
        if (j < bytes.size() && bytes[j] == 'c') {
            answer = bytes.substr(at, j + 1 - at);
            bytes.erase(at, j + 1 - at);
            return true;
        }
    }
    return false;
}

std::string GraphicsFrame(bool sixel, int cols, int rows) {
    const GraphicsPage& page = Graphics();
    std::string out = "\x1b[0m\x1b[2J\x1b[H";
    out += sixel ? EncodeSixel(page) : EncodeHalfBlocks(page, cols, rows);
    return out;
}

}  // namespace pc::internal
