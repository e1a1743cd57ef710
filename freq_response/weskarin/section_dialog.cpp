#include "freq_response/weskarin/section_dialog.h"

#include "freq_response/weskarin/compute_rules.h"
#include "freq_response/weskarin/screen_parts.h"
#include "lib/field_editor.h"
#include "platform/keys.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace velkor::weskarin {
namespace {

std::string Bare(int value) { return std::to_string(value); }

// A 2-character field after its label; the key that ended it.
int SectionField(int row, int col, std::string_view label, int16_t& value) {
    PutAt(row, col, label);
    int maxLen = 2;
    std::string text = Bare(value);
    int key = 0;
    EditField(maxLen, text, 0, key);
    if (key != 27) value = pc::CInt(pc::Val(text));
    return key;
}

}  // namespace

bool RunSectionDialog(WeskarinState& s, SectionDialogForm form, SectionRange& range) {
    const int16_t count = s.design.SectionCount;
    for (;;) {
        SectionRange r{1, count};
        if (form == SectionDialogForm::Compute) {
            PutAt(18, 9,
                  "There are" + IntPrintForm(count) +
                      "sections.  The partial response can be computed for");
            PutAt(19, 9, "any set of consecutive sections, or for a single section.");
        } else {
            PutAt(18, 9,
                  "There are" + IntPrintForm(count) +
                      "sections.  The partial response can be computed");
            PutAt(19, 7, "for any set of consecutive sections, including a single section.");
        }
        if (SectionField(21, 15, "Begin at section ", r.first) == 27) return false;
        const int key = SectionField(22, 17, "End at section ", r.last);
        if (key == 27) return false;
        if (key == pc::kKeyUp) continue;
        if (SectionRangeAccepted(r.first, r.last, count)) {
            range = r;
            return true;
        }
        pc::Beep();
    }
}

}  // namespace velkor::weskarin
