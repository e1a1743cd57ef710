/*
 * Flattens a graphics page to bytes for a state file of the session and rebuilds it on reading.
 * Writer and reader pass the same schema number, and the reader checks the contents again before
 * the caller's page changes. Encoder and decoder must keep the same field order, because the bytes
 * carry no tags.
 */
#include "platform/page_handoff.h"

#include <unistd.h>

#include "platform/byte_codec.h"

namespace pc {
namespace {

constexpr uint64_t kPageSchema = 0x5041474531ull;  // bump when the encoding below changes

// Must pass before the stored number is cast to a GraphicsMode and used to build a page.
bool KnownMode(int mode) {
    return mode == static_cast<int>(GraphicsMode::Cga640x200) || mode == static_cast<int>(GraphicsMode::Ega640x350) ||
           mode == static_cast<int>(GraphicsMode::Vga640x480);
}

}  // namespace

std::string EncodePage(const GraphicsPage& page) {
    ByteWriter w;
    w.Put<int32_t>(static_cast<int32_t>(page.mode));
    w.Put<int32_t>(page.width);
    w.Put<int32_t>(page.height);
    w.Put<int32_t>(page.colours);
    for (const Rgb& c : page.palette) {
        w.Put<uint8_t>(c.r);
        w.Put<uint8_t>(c.g);
        w.Put<uint8_t>(c.b);
    }
    w.out.append(reinterpret_cast<const char*>(page.pixels.data()), page.pixels.size());
    return std::move(w.out);
}

bool DecodePage(const std::string& bytes, GraphicsPage& page) {
    ByteReader r(bytes);
    const int mode = r.Get<int32_t>();
    const int width = r.Get<int32_t>(), height = r.Get<int32_t>(), colours = r.Get<int32_t>();
    if (!r.ok || !KnownMode(mode)) return false;
    // A fresh page of the stored mode supplies the expected sizes; decoding into it leaves the
    // caller's page alone on failure.
    GraphicsPage p = MakeGraphicsPage(static_cast<GraphicsMode>(mode));
    if (width != p.width || height != p.height || colours != p.colours) return false;
    for (Rgb& c : p.palette) {
        c.r = r.Get<uint8_t>();
        c.g = r.Get<uint8_t>();
        c.b = r.Get<uint8_t>();
    }
    // Exactly one byte per pixel must remain, so a cut-off file and an overlong one are both
    // refused.
    if (!r.ok || r.Left() != p.pixels.size()) return false;
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        const uint8_t v = static_cast<uint8_t>(bytes[r.pos + i]);
        if (v >= p.colours) return false;
        p.pixels[i] = v;
    }
    page = std::move(p);
    return true;
}

bool HandPageToSession(const GraphicsPage& page) {
    if (SessionDir().empty() || page.mode == GraphicsMode::Text) return false;
    return WriteStateFile(kPageFile, kPageSchema, EncodePage(page));
}

StateFile ReadHandedPage(GraphicsPage& page) {
    std::string bytes;
    const StateFile f = ReadStateFile(kPageFile, kPageSchema, bytes);
    if (f != StateFile::Loaded) return f;
    return DecodePage(bytes, page) ? StateFile::Loaded : StateFile::Damaged;
}

void RemoveHandedPage() {
    // Without a session the path would become /graphics.pg, at the root.
    if (SessionDir().empty()) return;
    ::unlink((SessionDir() + "/" + kPageFile).c_str());
}

}  // namespace pc
