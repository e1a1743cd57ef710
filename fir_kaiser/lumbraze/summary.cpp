// The specification summary, and what ACCEPT does: the coefficients, the
// file name and the filter data file.
#include <array>
#include <string>

#include "fir_kaiser/kaiser_coefficients.h"
#include "fir_kaiser/lumbraze/design.h"
#include "fir_kaiser/lumbraze/handover_io.h"
#include "fir_kaiser/lumbraze/screens.h"
#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/print_centered.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "suite/codes.h"

namespace velkor::lumbraze {

// Prints the design from the values already in s, without recomputing them, then turns the menu
// choice into the next screen.
Next ShowKaiserSpecification(LumbrazeState& s) {
    pc::Color(14, 1);
    pc::Cls();
    PrintCentered(std::string("SPECIFICATIONS FOR A ") + BandTypeName(s.bandType) +
                      " KAISER WINDOW FIR FILTER OF LENGTH" +
                      pc::NumberText(static_cast<float>(s.N)),
                  2);
    pc::Color(15, 1);
    pc::NewLine();
    pc::PrintTab(20);
    pc::PrintItem("Sampling Frequency (Hz)" + pc::UsingText(EngFormat(s.fs), {s.fs}));
    pc::NewLine();
    pc::NewLine();
    pc::Locate(6, 1);
    // The band type selects the rows, and each row names its edge by a pointer to member, so the
    // loop needs no case per type. The number format is chosen anew from each value.
    for (const EdgeRow& r : EdgeRows(s.bandType)) {
        const float v = s.edges.*r.edge;
        pc::PrintTab(10);
        pc::PrintLine(r.label + " (Hz)" + pc::UsingText(EngFormat(v), {v}));
    }
    pc::PrintTab(10);
    pc::PrintLine(std::string(kMaximumPassbandAttenuation) + " (dB)" +
                  pc::PrintForm(s.deviation.Ap));
    pc::PrintTab(10);
    pc::PrintLine(std::string(kMinimumStopbandAttenuation) + " (dB)" + pc::PrintForm(s.As));
    pc::NewLine();
    pc::NewLine();

    static const std::array<std::string, 4> items = {
        "SELECT NEXT ACTION", "   ",
        "ACCEPT -- design results & create filter data file with coefficients",
        "REJECT -- design results: change specifications and do new design"};
    const int choice = NextActionMenu(s, items, 14, 4, 1);
    if (choice == 0) return Next::Restart;
    // Choice 2 is the position of the ACCEPT line in items, counted from 0 with the title and the
    // blank line included; any other nonzero choice leads back to the parameter form.
    return choice == 2 ? Next::Accept : Next::ParameterForm;
}

// The order is coefficients, name, file text, file; the design is recorded as stored only after
// all four succeed, and each failure returns to the summary.
Next AcceptDesign(LumbrazeState& s) {
    pc::Locate(13, 26);
    pc::Color(26, 1);
    pc::PrintItem("...computing coefficients...");
    pc::Color(15, 1);
    const Status r =
        ComputeKaiserCoefficients(s.bandType, s.N, s.edges, s.fs, s.beta, s.h, s.table);
    ClearWindow(13, 1, 13, 80, 31);
    if (!r.ok) {
        MessageBox(r.message, s.save, {.row = 12, .form = MessageBoxForm::ShiftedLeft});
        return Next::Summary;
    }

    std::string name;
    const int status = NameDesignFile(s, name);
    // 27 goes back at once, while the other nonzero results wait for a key so that the text on
    // screen can be read.
    if (status == 27) return Next::Summary;
    if (status != 0) {
        // The index could not record the name: the reason stands at the
        // cursor; the design stays for another try.
        pc::NewLine();
        WaitForKey(WaitForKeyForm::NoDots);
        return Next::Summary;
    }
    std::string text;
    // The whole text is built in memory first, so a formatting failure means that CreateDataFile
    // is not called. Both failures share one message box.
    Status written = FormatFilterDataFile(KaiserDataFile(s), text);
    if (written.ok) written = CreateDataFile(name, text);
    if (!written.ok) {
        MessageBox(written.message, s.save, {.row = 12, .form = MessageBoxForm::ShiftedLeft});
        return Next::Summary;
    }
    RecordStoredDesign(s, name);
    return Next::StoredDesign;
}

}  // namespace velkor::lumbraze
