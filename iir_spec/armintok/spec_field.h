// The specification form's own field editor: a fill-character field with a
// blinking cursor, the up and down arrows to move between fields, and the
// limits a numeric value must lie strictly within.
#pragma once

#include <string>
#include <string_view>

#include "iir_spec/armintok/state.h"

namespace velkor::armintok {

struct SpecField {
    int row = 1, col = 1;  // where the field starts
    int width = 1;         // a numeric field is at least 5 wide
    bool numeric = false;
    float upper = 0, lower = 0;  // accepted: lower < value < upper
    bool magnitude = false;      // the value's magnitude is tested
};

enum class FieldMove { None, Up, Down };

struct SpecFieldResult {
    std::string text;
    bool escape = false;  // Esc: the text as edited, nothing checked
    FieldMove move = FieldMove::None;
};

// The cells a field takes: at least 5 for a numeric field, never past 80.
int FieldWidth(const SpecField& f);
// True when an accepted (upper-cased) text may leave the field: every
// non-numeric text, and a number strictly inside the limits.
bool FieldValueAccepted(const SpecField& f, std::string_view text);

// Edits text in the field. A leading blank is dropped and a longer text cut
// to the width; Backspace and Left delete, a full field refuses a character
// with two tones; Enter, Up and Down accept (upper-cased). A value outside
// the limits shows "*BAD*" with the note string and one key, then the field
// again; an accepted text is redrawn in 12, then 14 is restored (mode "E").
SpecFieldResult EditSpecField(const ArmintokState& s, const SpecField& f, std::string text);

// Prints a text in a field's place as the editor leaves it, without editing.
void PrintSpecField(const SpecField& f, std::string_view text);

}  // namespace velkor::armintok
