// Item 4: the spectrum listed on the screen, page by page, or on the printer
// with its header block.
#include <string>

#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/runtime_file.h"
#include "platform/screen.h"
#include "spectrum/morbelk/listing_rules.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/morbelk/options_dialog.h"
#include "spectrum/morbelk/screen_parts.h"

namespace velkor::morbelk {
namespace {

// The listing's output: the screen device, or the printer taking lines of
// up to 80 characters unbroken (its width is 81).
struct ListingStream {
    MorbelkState& s;
    bool printer = false;
    pc::FileChannel screen;
    // Once set, Line returns at once, so a printer that stops during the header lines gives one
    // message and not one for each line.
    bool failed = false;

    // A whole line; on the screen an 80-character row fills its line.
    bool Line(const std::string& text) {
        if (failed) return false;
        if (!printer) return pc::PrintLine(screen, text) == 0;
        if (pc::PrinterWrite(text + "\r\n")) return true;
        failed = true;
        ShowMessage(s, " The printer stopped taking the listing...listing stopped ", 12);
        return false;
    }
    // The printer needs the line end, but on the screen a full row already moves the cursor to the
    // next line, and an end would add an empty one.
    bool Row(const std::string& text) {
        if (printer) return Line(text);
        return pc::PrintText(screen, text) == 0;
    }
};

}  // namespace

void ListItem(MorbelkState& s) {
    if (!RequireSpectrum(s)) return;
    SpectrumState& st = s.spectrum;
    RememberedChoices& rc = s.remembered;
    SpectrumOptions opt{rc.listNormalization, rc.listSelection, rc.listEditing, 0, -1000};
    PrintOptionsDialog(s, opt, OptionsForm::Print);
    // Leaving the dialogue here keeps the choices remembered from the last listing.
    if (opt.normalization == 0) return;
    rc.listNormalization = opt.normalization;
    rc.listSelection = opt.selection;
    rc.listEditing = opt.third;
    ListingOptions o;
    o.normalization = static_cast<Normalization>(opt.normalization);
    o.reference = ReferenceOf(st, o.normalization, static_cast<ComponentBy>(opt.selection), opt.value);
    o.filter = static_cast<RowFilter>(opt.third);
    // Choice 1 lists all rows, so the typed threshold is replaced by a fixed one.
    o.threshold = opt.third == 1 ? -1000.0f : opt.threshold;
    // ListingRow divides by this magnitude, so a zero reference must stop here.
    if (o.reference.magnitude == 0) {
        ShowMessage(s, " Can't use zero as reference value ", 20);
        return;
    }

    pc::Color(15, 1);
    pc::Cls();
    const int device = Choose(s, {"OUTPUT DEVICE", "Screen", "Printer"}, 10, 31, rc.outputDevice);
    if (device == 0) return;
    rc.outputDevice = device;
    ListingStream out{s, device == 2, {}};
    if (out.printer) {
        if (PrinterNotReadyDialog(s.save) == 27) return;
        out.Line("");
        out.Line("");
    } else {
        pc::OpenFile("SCRN:", pc::FileMode::Output, out.screen);
    }

    pc::Locate(1, 1);
    out.Line(ListingTitleLine(s));
    // The facts about source and arithmetic go to the printer alone; the screen has four fixed
    // rows above the scrolling part.
    if (out.printer)
        for (const std::string& line : ListingHeaderLines(s)) out.Line(line);
    if (!out.printer) pc::Locate(2, 1);
    out.Line(NormalizationLine(o));
    if (!out.printer) pc::Locate(3, 1);
    // With no filter the printer saves the line, while the screen gets an empty one in its fixed
    // row 3.
    if (o.filter != RowFilter::All || !out.printer) out.Line(ThresholdLine(o));
    if (!out.printer) pc::Locate(4, 1);
    out.Line(ColumnHeading(s.actionCode));

    // Colours the four heading rows first, then rows 2 and 3 again in their own colour, so the
    // order matters.
    PaintAttribute(1, 1, 4, 80, 94);
    PaintAttribute(2, 1, 3, 80, 91);
    // Limits scrolling and the Cls calls below to rows 5 to 24, which keeps the headings and the
    // key help in view.
    pc::ViewPrint(5, 24);
    pc::Color(15, 1);
    pc::Cls();
    ClearWindow(25, 1, 25, 80, 63);
    PutAt(25, 18, "Esc to stop.....any other key to continue");
    PaintAttribute(25, 1, 25, 80, 63);
    pc::Locate(5, 1);

    const bool series = s.actionCode == "FSE";
    int counter = 1;
    bool stopped = false;
    // The upper end is included: FftHalf = 128 gives the 129 components 0 to 128.
    for (int k = 0; k <= st.FftHalf && !stopped; ++k) {
        if (!RowListed(st, o, k)) continue;
        if (!out.Row(ListingRow(st, o, k, series))) {
            stopped = true;
            break;
        }
        // Starts at 1 and reaches 21 after 20 listed rows, which makes a screen page; rows that
        // were filtered out don't count. The printer runs on without a pause.
        if (++counter == 21 && !out.printer) {
            counter = 1;
            if (pc::WaitKey() == pc::kKeyEsc) stopped = true;
            pc::Cls();
        }
    }
    // Holds the last page until a key is hit, but not after Esc or a failed write.
    if (!stopped) pc::WaitKey();
    pc::ViewPrintAll();
    pc::CloseFile(out.screen);
}

}  // namespace velkor::morbelk
