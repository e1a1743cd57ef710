/*
 * Edits and prints one field of the specification form. EditSpecField loops over keys until Enter,
 * Up or Down ends the entry, then tests the value and starts again with the same text if it is
 * refused. Esc leaves at once, without upper-casing or the range test.
 */
#include "iir_spec/armintok/spec_field.h"

#include <algorithm>
#include <cmath>

#include "iir_spec/armintok/spec_sketch.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "shell/text_util.h"

namespace velkor::armintok {
namespace {

constexpr char kFill = static_cast<char>(176);
constexpr int kBlinkOnMs = 80;   // "_" shown
constexpr int kBlinkOffMs = 80;  // then a blank until 0.16 s after it was shown

// Drops a single leading blank and cuts the text to the width, which DrawField and the key loop
// rely on.
std::string Fitted(std::string text, int width) {
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    return text;
}

void DrawField(const SpecField& f, int width, const std::string& text) {
    // The text must not be longer than width: the subtraction is unsigned and would wrap to a huge
    // fill count.
    FormPrint(f.row, f.col, text + std::string(static_cast<std::size_t>(width) - text.size(), kFill));
}

// Waits for a key with the cursor blinking at the next free position.
int BlinkingWait(const SpecField& f, int pos) {
    for (;;) {
        FormPrint(f.row, pos, "_");
        if (int key = pc::WaitKeyFor(kBlinkOnMs); key != 0) {
            // Puts the fill character back before returning, so no cursor mark stays behind.
            FormPrint(f.row, pos, std::string(1, kFill));
            return key;
        }
        FormPrint(f.row, pos, " ");
        if (int key = pc::WaitKeyFor(kBlinkOffMs); key != 0) {
            FormPrint(f.row, pos, std::string(1, kFill));
            return key;
        }
    }
}

}  // namespace

int FieldWidth(const SpecField& f) {
    // Numeric fields get at least 5 columns, enough for the "*BAD*" mark. The clamp then ends the
    // field at column 80, so one starting at column 78 has 3.
    int width = f.numeric ? std::max(f.width, 5) : f.width;
    return std::clamp(width, 0, 80 - f.col + 1);
}

bool FieldValueAccepted(const SpecField& f, std::string_view text) {
    if (!f.numeric) return true;
    float v = TextValue(text);
    if (f.magnitude) v = std::fabs(v);
    // Both limits are exclusive. With magnitude set, -40 is tested as 40, but the text keeps its
    // sign.
    return f.lower < v && v < f.upper;
}

void PrintSpecField(const SpecField& f, std::string_view text) {
    FormPrint(f.row, f.col, Fitted(std::string(text), FieldWidth(f)));
}

SpecFieldResult EditSpecField(const ArmintokState& s, const SpecField& f, std::string text) {
    const int width = FieldWidth(f);
    SpecFieldResult r;
    for (;;) {
        text = Fitted(std::move(text), width);
        bool accepted = false;
        while (!accepted) {
            DrawField(f, width, text);
            const int pos = f.col + static_cast<int>(text.size());
            // A full field waits without the blinking cursor, which would otherwise be drawn one
            // column past its end.
            const int key = static_cast<int>(text.size()) >= width ? pc::WaitKey() : BlinkingWait(f, pos);
            switch (key) {
                case pc::kKeyBackspace:
                case pc::kKeyLeft:
                    if (!text.empty()) text.pop_back();
                    break;
                case pc::kKeyEsc:
                    r.text = text;
                    r.escape = true;
                    return r;
                case pc::kKeyEnter:
                    accepted = true;
                    break;
                case pc::kKeyUp:
                    r.move = FieldMove::Up;
                    accepted = true;
                    break;
                case pc::kKeyDown:
                    r.move = FieldMove::Down;
                    accepted = true;
                    break;
                default:
                    if (key < 32 || key > 254) break;  // other extended keys and controls
                    // A character too many is refused with two tones and the text stays unchanged.
                    if (static_cast<int>(text.size()) < width) {
                        text += static_cast<char>(key);
                    } else {
                        pc::Tone(733, 1);
                        pc::Tone(440, 1);
                    }
                    break;
            }
        }
        text = Upper(text);
        // Removes the fill characters, so that only the value or the "*BAD*" mark remains.
        FormClear(f.row, f.col, f.col + width - 1);
        if (FieldValueAccepted(f, text)) {
            FormColour(s, 12);
            FormPrint(f.row, f.col, text);
            FormColour(s, 14);
            r.text = text;
            return r;
        }
        FormPrint(f.row, f.col, "*BAD*");
        pc::PlayMusic("L20O4EC");
        // Any key clears the mark; it is discarded and not taken as input.
        pc::WaitKey();
    }
}

}  // namespace velkor::armintok
