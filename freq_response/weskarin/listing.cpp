// Item 5: response values listed on the screen, on the printer or in a
// listing file, each computed on the spot from the working coefficients.
#include <array>
#include <cctype>

#include "freq_response/fir_response.h"
#include "freq_response/iir_response.h"
#include "freq_response/weskarin/listing_rules.h"
#include "freq_response/weskarin/menu.h"
#include "freq_response/weskarin/screen_parts.h"
#include "freq_response/weskarin/section_dialog.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/file_name_check.h"
#include "lib/lowlevel.h"
#include "lib/param_table.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/runtime_file.h"
#include "platform/screen.h"

namespace velkor::weskarin {
namespace {

enum class OutputDevice { Screen = 1, Printer = 2, DiskFile = 3 };

// What one run of item 5 shares between its steps. PrintDisplayStore sets the device and opens the
// channel, ListResponseValues sets the section range and the default band, and the two modes read
// them. It refers to the program state and must not outlive it.
struct Listing {
    explicit Listing(WeskarinState& state) : s(state) {}
    WeskarinState& s;
    pc::FileChannel ch;
    OutputDevice device = OutputDevice::Screen;
    std::string fileName;  // the listing file's name in upper case (disk file)
    SectionRange sections;
    float start = 0, end = 0, increment = 0;
    int outputRow = 4;
    bool failed = false;  // the channel refused a line (reported once)

    bool Screen() const { return device == OutputDevice::Screen; }

    // One line to the channel; a write failure is reported and ends the listing.
    bool Write(const std::string& line) {
        // PrintLine gives 0 on success. Header writes several lines without looking at the
        // results, so the failed flag keeps the message from appearing once for each of them.
        if (pc::PrintLine(ch, line) == 0) return true;
        if (!failed) ShowMessage(s, " The listing cannot be written...listing stopped ", 12);
        failed = true;
        return false;
    }
};

const std::string kEsc(1, '\x1b');

// A row-25 prompt in bright white on cyan.
void BottomPrompt(int col, std::string_view text) {
    ClearWindow(25, 1, 25, 80, 63);
    pc::Locate(25, col);
    PrintAttr(text, 63);
    PaintAttribute(25, 1, 25, 80, 63);
}

// The forms of rows 9 to 12: the screen under them is put back afterwards.
bool EditForm(Listing& l, std::span<const std::string> labels, std::span<float> values) {
    SaveRegion(9, 1, 12, 80, l.s.save);
    ClearWindow(9, 1, 12, 80, 31);
    pc::Locate(10, 1);
    std::string esc, changed;
    ParamTableEdit(static_cast<int>(labels.size()), labels, values, 15, -1, esc, changed);
    RestoreRegion(9, 1, 12, 80, l.s.save);
    return esc != kEsc;
}

void Header(Listing& l) {
    const LoadedDesign& d = l.s.design;
    const std::string coefficients = ListingCoefficientLine(
        l.s.response.Wordlength, l.sections.first, l.sections.last, d.SectionCount);
    pc::Color(15, 1);
    pc::Cls();
    const std::string title = "FREQUENCY RESPONSE COMPUTATION--SELECTED POINTS";
    // Centres the line on 80 columns: the 28 characters of "Coefficients: floating point" start at
    // column 26.
    const int c = pc::CInt((80.0 - static_cast<double>(coefficients.size())) / 2.0);
    PutAt(1, 17, title);
    PutAt(2, c, coefficients);
    if (!l.Screen()) {
        l.Write(std::string(16, ' ') + title);
        // A line of 80 characters or more makes c - 1 negative, and without the max the cast would
        // turn that into an enormous blank count.
        l.Write(std::string(static_cast<std::size_t>(std::max(c - 1, 0)), ' ') + coefficients);
        l.Write(MakeTitleLine(l.s.dataFileName));
    }
    if (l.device == OutputDevice::DiskFile)
        PutAt(3, 8, "[Frequency response values will be written to file " + l.fileName + "]");
    const std::string heading =
        d.Kind == "IIR"
            ? " Frequency(Hz)    Magnitude    Magnitude(dB)   Phase(Deg)    Delay(Samples)"
            : std::string(17, ' ') + "Frequency(HZ)   Magnitude     Magnitude(dB)";
    // The heading goes through the channel for every device, so the cursor is set first to bring
    // the screen's copy to row 3.
    pc::Locate(3, 1);
    l.Write(heading);
    PaintAttribute(1, 1, 3, 80, 95);
    // Confines text output to rows 4 to 24, so that clearing the screen from here on leaves the
    // three heading rows standing. PrintDisplayStore lifts the limit after the listing.
    pc::ViewPrint(4, 24);
    pc::Color(15, 1);
    pc::Cls();
}

// Stop stands for an unstable pole, any other failed IIR computation or a refused write; both
// modes then leave at once.
enum class LineResult { Written, Stop };

// One value line at f; IIR lines carry the delay when withDelay.
LineResult ValueLine(Listing& l, float f, bool withDelay, ListingDelay& delay, float k) {
    const LoadedDesign& d = l.s.design;
    std::string line;
    if (d.Kind == "IIR") {
        IirPoint p;
        const FreqStatus st = IirResponseAt(d, l.sections.first, l.sections.last, f, p);
        if (st.code == FreqCode::UnstablePole) {
            ShowMessage(l.s, kUnstablePoleMessage, 13);
            // Tells PrintDisplayStore, once the channel is closed, to withdraw the stored
            // response.
            l.s.listingUnstable = true;
            return LineResult::Stop;
        }
        if (!st.ok) return LineResult::Stop;
        float held = delay.previousDelay;
        if (withDelay) {
            held = delay.Next(d, f, p.phase, k);
            line = IirListingLineWithDelay(f, p.magnitude, p.db, p.phase, held);
        } else {
            line = IirListingLine(f, p.magnitude, p.db, p.phase);
        }
        // Must come after Next, which measures the phase step against the previous point; storing
        // this phase earlier would make each step 0. Without a delay column the earlier delay is
        // passed on unchanged.
        delay.Hold(p.phase, held);
    } else {
        float magnitude = 0, db = 0;
        FirResponseAt(d, f, magnitude, db);
        line = FirListingLine(f, magnitude, db);
    }
    return l.Write(line) ? LineResult::Written : LineResult::Stop;
}

void SingleMode(Listing& l) {
    const std::array<std::string, 1> labels = {" Frequency (Hz) "};
    ListingDelay delay;
    for (;;) {
        std::array<float, 1> v = {0.0f};
        if (!EditForm(l, labels, v)) return;
        // Accepts 0 up to and including half the sampling frequency: with Fs 8000, 4000 is taken
        // and 4001 refused. A refused value still leads to the prompt below, so the user can stop
        // there.
        if (v[0] < 0 || v[0] > l.s.design.Fs / 2.0f) {
            ShowMessage(l.s, "....invalid input...", 10);
        } else {
            pc::Locate(l.outputRow, 1);
            if (ValueLine(l, v[0], false, delay, 0) == LineResult::Stop) return;
            // Remembers where the next value line belongs, because the entry form and the prompt
            // move the cursor.
            l.outputRow = pc::CsrLin();
        }
        BottomPrompt(18, "Type Esc to stop.....any other key to continue");
        if (pc::WaitKey() == 27) return;
    }
}

void BandMode(Listing& l) {
    const std::array<std::string, 3> labels = {"     Start at Frequency (Hz) ",
                                               "       End at Frequency (Hz) ",
                                               "Use Frequency Increment (HZ) "};
    const float halfFs = l.s.design.Fs / 2.0f;
    for (;;) {
        pc::Cls();
        // The form opens on the last accepted band. The fields of l change only after the check,
        // so a refused entry is dropped and the earlier values return.
        std::array<float, 3> v = {l.start, l.end, l.increment};
        if (!EditForm(l, labels, v)) return;
        if (!ListingBandAccepted(v[0], v[1], v[2], halfFs)) {
            ShowMessage(l.s, "....invalid input...", 10);
            continue;
        }
        if (l.device == OutputDevice::DiskFile)
            BottomPrompt(28, "...writing data to file...");
        else
            BottomPrompt(18, "Type Esc to stop.....any other key to continue");
        l.start = v[0];
        l.end = v[1];
        l.increment = v[2];
        // The accepted band also becomes the plot's frequency range in the program state.
        l.s.plot.PlotLow = l.start;
        l.s.plot.PlotHigh = l.end;
        // Turns a phase step in degrees into a delay in samples: the step over 360 degrees and
        // over the increment is a time, and Fs makes it samples. With Fs 8000 and an increment of
        // 40, k is about 0.556, so a step of -9 degrees gives 5 samples.
        const float k = l.s.design.Fs / (l.increment * 360.0f);
        pc::Locate(4, 1);
        int counter = 1;
        // Made anew for each band, so no phase or step from an earlier band enters its delays.
        ListingDelay delay;
        const int points = ListingBandPoints(l.start, l.end, l.increment);
        for (int i = 0; i < points; ++i) {
            const float f = ListingBandPoint(l.start, l.increment, i);
            // The first point has no predecessor to take a phase step from, so its line goes
            // without a delay.
            if (ValueLine(l, f, i > 0, delay, k) == LineResult::Stop) return;
            // The counter starts at 1 and so reaches 21 after 20 lines, which fit the 21 rows of
            // the text window. Only the screen pauses; the printer and the file run through.
            if (++counter == 21 && l.Screen()) {
                counter = 1;
                if (pc::WaitKey() == 27) return;
                pc::Cls();
            }
        }
        // A listing file takes one band, whereas the screen and the printer go round for another.
        if (l.device == OutputDevice::DiskFile) return;
        pc::WaitKey();
    }
}

const std::vector<std::string> kModeBox = {"DISPLAY FREQUENCY RESPONSE VALUES",
                                           "Single Frequency / Multiple Frequencies",
                                           "Band of Frequencies"};

void ListResponseValues(Listing& l) {
    WeskarinState& s = l.s;
    const LoadedDesign& d = s.design;
    s.plot.PlotLow = 0;
    s.plot.PlotHigh = d.Fs / 2.0f;
    l.start = 0;
    l.end = d.Fs / 2.0f;
    // The default band runs from 0 to half the sampling frequency in 100 steps: with Fs 8000,
    // every 40 Hz up to 4000, which is 101 points.
    l.increment = d.Fs / 200.0f;
    pc::Color(15, 1);
    pc::Cls();
    // The whole cascade, unless the user of an IIR design asks for a partial response and picks a
    // range.
    l.sections = {1, d.SectionCount};
    if (d.Kind == "IIR") {
        const int c = Choose(s, {"COMPUTE PARTIAL RESPONSE ?", "NO", "YES"}, 12, 24, 1,
                             {.allowEsc = false, .close = ChoiceBoxClose::Leave});
        if (c == 2 && !RunSectionDialog(s, SectionDialogForm::Listing, l.sections)) return;
    }
    Header(l);
    // Header does not report failed writes itself, so they are caught here before a mode is asked
    // for.
    if (l.failed) return;
    // Mode 2 is the band. A listing file always uses it, so the question is put only for the
    // screen and the printer.
    int mode = 2;
    if (l.device != OutputDevice::DiskFile) {
        mode = Choose(s, kModeBox, 10, 20, 1);
        if (mode == 0) return;
    }
    pc::Locate(4, 1);
    l.outputRow = 4;
    if (mode == 1)
        SingleMode(l);
    else
        BandMode(l);
}

// The disk-file dialog: the listing file's name, or "" after Esc or a bad name.
std::string AskListingFile(WeskarinState& s) {
    SaveRegion(7, 7, 13, 73, s.save);
    ClearWindow(7, 7, 13, 73, 110);
    pc::Color(14, 6);
    PutAt(8, 14, "[Caution: If the file exists it will be overwritten!]");
    PutAt(10, 14, "Write frequency response values to File:         .LST");
    PutAt(12, 9, "[Use editing keys to enter or change file name.  <Esc> to Exit]");
    pc::Locate(10, 55);
    const std::string& bare = s.bareFileName;
    // Proposes the data file's name without its last four characters, taken to be the dot and
    // extension: LOWP.DAT offers LOWP. A name of four characters or fewer offers an empty field.
    std::string text = bare.size() > 4 ? bare.substr(0, bare.size() - 4) : std::string();
    int maxLen = 8, key = 0;
    EditField(maxLen, text, -1, key);
    pc::Color(15, 1);
    if (key == 27) {
        RestoreRegion(7, 7, 13, 73, s.save);
        return "";
    }
    const std::size_t a = text.find_first_not_of(' ');
    const std::string name = (a == std::string::npos ? std::string() : text.substr(a)) + ".LST";
    // The name is a bare name in the data directory: no drive or folder of its own.
    const bool bareName = name.find_first_of(":\\/") == std::string::npos;
    if (!bareName || ValidFileName(name) == 0) {
        ShowMessage(s, "...invalid file name...", 12);
        return "";
    }
    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a character above 127 can have.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return upper;
}

}  // namespace

void PrintDisplayStore(WeskarinState& s) {
    const int c = Choose(s, {"OUTPUT DEVICE", "Screen", "Printer", "Disk File"}, 15, 31,
                         s.remembered.outputDevice);
    // Leaving the box without a device keeps the one remembered from last time.
    if (c < 1 || c > 3) return;
    s.remembered.outputDevice = c;
    Listing l(s);
    // Relies on the enum values 1 to 3 following the order of the box entries; change both
    // together.
    l.device = static_cast<OutputDevice>(c);
    switch (l.device) {
        case OutputDevice::Screen:
            pc::OpenFile("SCRN:", pc::FileMode::Output, l.ch);
            break;
        case OutputDevice::Printer:
            if (PrinterNotReadyDialog(s.save) == 27) return;
            if (pc::OpenFile("LPT1:", pc::FileMode::Output, l.ch) != 0) {
                ShowMessage(s, " The printer is still not ready...nothing is printed ", 12);
                return;
            }
            l.Write("");
            l.Write("");
            break;
        case OutputDevice::DiskFile: {
            l.fileName = AskListingFile(s);
            if (l.fileName.empty()) return;
            if (pc::OpenFile(s.dataPath + l.fileName, pc::FileMode::Output, l.ch) != 0) {
                ShowMessage(s, " The listing file cannot be written: " + l.fileName + " ", 12);
                return;
            }
            break;
        }
    }
    // ValueLine only ever sets this flag, so it is cleared before the listing and read after it.
    s.listingUnstable = false;
    ListResponseValues(l);
    pc::ViewPrintAll();
    pc::CloseFile(l.ch);
    if (s.listingUnstable) {
        // An unstable pole also rules out the response computed earlier, so it is marked as not
        // available.
        s.response.LastIndex = 0;
        s.response.Available = kFalse;
    }
}

}  // namespace velkor::weskarin
