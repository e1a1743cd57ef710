/*
 * Turns the machine's graphics page into a PNG beside the screen log or into terminal bytes. For a
 * terminal, the form comes from a name, from the one-byte session file or from the terminal's
 * answers, and GraphicsFrame then picks the matching encoder. The lookups return false without
 * touching the caller's form, so they can be tried in turn.
 */
#include "platform/internal/graphics_present.h"

#include <filesystem>

#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/machine.h"
#include "platform/png.h"
#include "platform/session.h"

namespace pc::internal {

// Only the last extension is dropped: "out/run.a.log" with screen 3 gives "out/run.a-3.png".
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
    // A failed write still yields a log line, so an empty result means only that no log is kept.
    if (!WritePng(page, path))
        return "graphics page " + size + ": " + name + " could not be written\n";
    return "graphics page " + size + ": " + name + "\n";
}

namespace {
constexpr const char* kGraphicsFile = "graphics.st";
constexpr uint64_t kGraphicsSchema = 0x4752415048310000ull;
}  // namespace

bool GraphicsFormNamed(std::string_view name, GraphicsForm& form) {
    static constexpr struct {
        std::string_view name;
        GraphicsForm form;
    } kForms[] = {{"kitty", GraphicsForm::Kitty},
                  {"sixel", GraphicsForm::Sixel},
                  {"cells", GraphicsForm::Cells},
                  {"blocks", GraphicsForm::Blocks}};
    for (const auto& f : kForms)
        if (f.name == name) return form = f.form, true;
    return false;
}

GraphicsForm BestGraphicsForm(bool kittyAnswered, const std::string& da1Answer, std::string_view term) {
    if (kittyAnswered) return GraphicsForm::Kitty;
    if (Da1ListsSixel(da1Answer)) return GraphicsForm::Sixel;
    return term == "linux" ? GraphicsForm::Blocks : GraphicsForm::Cells;
}

bool SessionGraphicsForm(GraphicsForm& form) {
    std::string bytes;
    // Anything but exactly one byte counts as no form kept.
    if (ReadStateFile(kGraphicsFile, kGraphicsSchema, bytes) != StateFile::Loaded || bytes.size() != 1)
        return false;
    // The byte is matched against the known forms before it is stored, since GraphicsFrame's
    // switch has no default and would draw nothing for another value.
    for (GraphicsForm f : {GraphicsForm::Kitty, GraphicsForm::Sixel, GraphicsForm::Cells, GraphicsForm::Blocks})
        if (static_cast<char>(f) == bytes[0]) return form = f, true;
    return false;
}

void KeepSessionGraphicsForm(GraphicsForm form) {
    if (!SessionDir().empty()) WriteStateFile(kGraphicsFile, kGraphicsSchema, std::string(1, static_cast<char>(form)));
}

std::string GraphicsFrame(GraphicsForm form, int cols, int rows) {
    const GraphicsPage& page = Graphics();
    // Attributes are reset before the clear so that it does not fill with a leftover background
    // colour; the cursor then goes home because a sixel image is drawn from there.
    std::string out = "\x1b[0m\x1b[2J\x1b[H";
    switch (form) {
        case GraphicsForm::Kitty:
            out += EncodeKitty(page, cols, rows);
            break;
        case GraphicsForm::Sixel:
            out += EncodeSixel(page);
            break;
        case GraphicsForm::Cells:
        case GraphicsForm::Blocks:
            // Both forms share one encoder: the last argument is true for Cells (braille) and
            // false for Blocks.
            out += EncodeCells(page, cols, rows, form == GraphicsForm::Cells);
            break;
    }
    return out;
}

}  // namespace pc::internal
