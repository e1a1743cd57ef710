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

// How long (ms) a lone Esc waits for the rest of a sequence before it is the
// Esc key: `text` is VELKOR_ESCDELAY's value (nullptr when unset), 0 to 10000
// ms; anything else gives 100 ms, long enough for an arrow split by a slow link.
int EscDelayMs(const char* text);

}  // namespace pc::internal
