// Item 5: the spectrum written to a new file in the data directory.
#include <string>

#include "lib/dialogs.h"
#include "lib/print_centered.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/spectrum_file.h"

namespace velkor::morbelk {

// Nothing is written until two questions are answered YES. Both open on NO, and Esc returns 0, so
// comparing with 2 treats Esc like NO.
void StoreItem(MorbelkState& s) {
    if (!RequireSpectrum(s)) return;
    pc::Color(15, 1);
    pc::Cls();
    PutAt(5, 1, " [If unsure of nature of current response data use STATUS option on main menu]");
    if (AskYesNo(s, " CONTINUE ? ", 10, 33, 1) != 2) return;
    pc::Color(15, 1);
    pc::Cls();
    PrintCentered("Spectral data (magnitude in dB and phase in degrees)", 5);
    PrintCentered("can be written to a new file (not added to an existing file.", 6);
    PrintCentered("The file will be placed in the folowing directory:", 9);
    PrintCentered(s.dataPath, 11);
    PutAt(13, 1, "[Esc to cancel] ... Enter file name: ");
    // Twelve characters hold a full DOS name: eight, the dot and three.
    const EditFieldResult name = EditField("", 12);
    if (name.key == pc::kKeyEsc || name.text.empty()) return;
    const std::string full = s.dataPath + name.text;
    if (!NewFileNameAccepted(s, full, name.text, true)) return;
    PutAt(15, 1, "Spectrum will be written to");
    pc::NewLine();
    pc::PrintLine(MakeTitleLine(full));
    if (AskYesNo(s, " CONTINUE ? ", 18, 33, 1) != 2) return;
    std::string label;
    // Asks until the label holds no double quote, which FormatSpectrumFile would refuse. An empty
    // label passes and leaves the tag alone in the heading line.
    for (;;) {
        PutAt(16, 1, ">>Identifying label to include in output file (hit ENTER key for no label)  ?");
        pc::NewLine();
        label = pc::LineInput(79);
        if (label.find('"') == std::string::npos) break;
        RejectionTone();
        ClearWindow(16, 1, 18, 80, 31);
    }
    std::string text;
    // The whole text is built in memory before the disk is touched, so a refusal here leaves an
    // existing file of that name as it was, even after its replacement was agreed to.
    if (const Status f = FormatSpectrumFile(s.spectrum, label, text); !f.ok) {
        ShowMessage(s, " " + f.message + " ", 20);
        return;
    }
    WriteWholeFile(s, full, text);
}

}  // namespace velkor::morbelk
