// Decoding of the bytes an xterm-like terminal sends into PC key codes.
// Pure functions over a byte buffer, so tests feed sequences as strings.
#pragma once

#include <string_view>

namespace pc::internal {

struct DecodedKey {
    int code = 0;       // the PC key code; 0 for bytes that stand for no key
    int consumed = 0;   // bytes used; 0 when the buffer holds only the start of a sequence
};

// Decodes the first key in the buffer. When `more` is false no further bytes
// are coming soon, so a lone Esc is the Esc key rather than the start of a
// sequence.
DecodedKey DecodeKey(std::string_view bytes, bool more);

}  // namespace pc::internal
