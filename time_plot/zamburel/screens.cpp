/*
 * Wraps the box and text routines with the plotter's settings. Choose carries YesNo, and both
 * boxes and messages save the screen beneath them in the state's single save buffer, so a caller
 * with a region of its own there must copy it first.
 */
#include "time_plot/zamburel/screens.h"

#include "lib/banner_line.h"
#include "lib/file_name_check.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "time_plot/zamburel/handover_io.h"

namespace velkor::zamburel {

int Choose(ZamburelState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           bool allowEsc, ChoiceBoxClose close) {
    // ChoiceBox gets no position as an argument; it opens where the cursor stands.
    pc::Locate(row, col);
    return ChoiceBox(items, s.save,
                     {.centre = true, .allowEsc = allowEsc, .close = close, .background = 4, .choice = opensOn});
}

int YesNo(ZamburelState& s, const std::string& title, int row, int col, bool allowEsc) {
    return Choose(s, {title, "YES", "NO"}, row, col, 1, allowEsc);
}

void ShowMessage(ZamburelState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::Standard});
}

void PutAt(int row, int col, std::string_view text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

void PutColoured(int row, int col, std::string_view text, int fg, int bg) {
    pc::Color(fg, bg);
    PutAt(row, col, text);
    // Always goes back to 15 on 1, not to the colours set before the call.
    pc::Color(15, 1);
}

std::string BareName(const std::string& path) {
    // The position counts from 1, so it is also the offset just after the backslash: "C:\D\X.DAT"
    // gives 5 and "X.DAT". Zero means no backslash.
    const int at = InStrRev(-1, path, "\\");
    return at > 0 ? path.substr(static_cast<std::size_t>(at)) : path;
}

void ShowPassHeading(const ZamburelState& s, bool banner) {
    pc::Color(14, 1);
    pc::Cls();
    if (banner) {
        pc::PrintLine("");
        ShowBannerLine(kSuiteBanner);
    }
    PutAt(2, 17, "PLOTTING OF TIME SAMPLES IN FILE " + BareName(DataFileName(s)));
    pc::Color(15, 1);
    pc::PrintLine("");
}

std::string Num(double value) { return pc::PrintForm(static_cast<float>(value)); }

}  // namespace velkor::zamburel
