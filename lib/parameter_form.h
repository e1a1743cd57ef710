// The parameter form: a titled form of labelled numbers under the sampling
// frequency, edited field by field as text and committed all together when
// the user leaves the last field. The Kaiser design's band forms and the
// equiripple tolerance form are this one routine in two forms.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velkor {

// The help row of the forms: "Type new values...use <Home,End,Ins,Del," and
// the arrow and Enter-key glyphs, exactly 80 characters.
std::string FormHelpText();
// Row 25 cleared in attribute 31, the help text stored at column 1 and the row
// painted in attribute 78; the cursor stays where it was.
void ShowFormHelpRow();

struct ParameterFormOptions {
    enum class ValueText {
        EngMask,     // through the EngFormat mask of the value (a 0 in print form)
        NumberText,  // NumberToText with the engineering flag below (a 0 in print form)
        FirstEngMask,  // the first value through its EngFormat mask, the others in print form
    };
    ValueText valueText = ValueText::EngMask;
    int engineering = -1;  // NumberText only
    int fieldColumn = 46;  // where the field editor opens
    int fieldCells = 14;
    // Enter and Down take a value only within 1E-30 .. 1E30; anything else
    // sounds the rejection tone and the field is edited again.
    bool rangeCheck = false;
    // false: no title and no sampling-frequency row; the fields start two
    // rows below the cursor (the caller prints its own heading).
    bool header = true;
};

// Shows title on row 1, the sampling frequency fs on row 3 and one row per
// label from row 5, labels at column 9 and values at column 45; a row whose
// label is empty stays empty and is skipped. Up, Enter and Down move between
// fields (never above the first), PgUp and PgDn drop what was typed in the
// field. Leaving the last field with Enter or Down replaces every value by
// the number at the start of its text (0 when there is none, so rows with
// empty labels come back 0) and shows the form again. Returns 27 after Esc,
// with every value as it was; otherwise the key that ended the last field.
// Pre: labels.size() == values.size(), at most 19 rows.
int EditParameterTable(std::string_view title, std::span<const std::string> labels,
                       std::span<float> values, float fs, const ParameterFormOptions& options = {});

}  // namespace velkor
