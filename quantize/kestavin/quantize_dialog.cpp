/*
 * Asks for a wordlength in a loop and changes the design only after an accepted entry, so Esc or a
 * bad entry leaves the state untouched.
 */
#include "quantize/kestavin/quantize_dialog.h"

#include <string>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "platform/screen.h"

namespace velkor::kestavin {

void QuantizeCommand(KestavinState& s) {
    for (;;) {
        ClearWindow(10, 5, 13, 75, 110);
        pc::Color(14, 6);
        pc::Locate(10, 15);
        pc::PrintItem("Specify wordlength in bits (not including sign bit)");
        pc::Locate(11, 16);
        pc::PrintItem("[2 to 23 bits+sign.....use 24 for floating-point]");
        pc::Locate(13, 20);
        pc::PrintItem("....Wordlength ");
        const EditFieldResult entry = EditField("", 2);
        if (entry.key == 27) return;
        // The entry is rounded before the range test, so "1.5" becomes 2 and is accepted, while
        // "1.4" becomes 1 and is refused.
        const int b = WordlengthFromEntry(entry.text);
        if (!WordlengthAccepted(b)) {
            RejectionTone();
            continue;
        }
        QuantizeDesign(s.design, static_cast<int16_t>(b));
        return;
    }
}

}  // namespace velkor::kestavin
