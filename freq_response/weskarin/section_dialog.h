// The dialog that picks a consecutive range of sections for a partial
// response; the computing item and the listing word it differently.
#pragma once

#include "freq_response/weskarin/state.h"

namespace velkor::weskarin {

enum class SectionDialogForm {
    Compute,  // "...can be computed for" / "any set of consecutive sections, or for a single
              // section."
    Listing,  // "...can be computed" / "for any set of consecutive sections, including a single
              // section."
};

struct SectionRange {
    int16_t first = 1, last = 1;
};

// Asks for the first and last section until the range is valid (a beep and
// the dialog again otherwise; Up in the second field starts it again).
// True with the range; false after Esc.
bool RunSectionDialog(WeskarinState& s, SectionDialogForm form, SectionRange& range);

}  // namespace velkor::weskarin
