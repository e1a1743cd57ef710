/*
 * Offers the computed samples for display, printing or saving through one menu. TimeIndex is the
 * count of valid samples, so all three read SampleBuffer from 0 to TimeIndex - 1, and an empty
 * buffer is turned away before the menu opens. The screen and printer listings share the same cell
 * text and column layout and show the values as stored, while saving converts them to real units
 * first. A successful save sets TimeIndex to 0, which empties the buffer.
 */
#include "time_response/galunder/buffer_options.h"

#include <algorithm>
#include <array>

#include "lib/dialogs.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "time_response/galunder/describe.h"

namespace velkor::galunder {

namespace {

void Message(GalunderState& s, std::string_view text) {
    MessageBox(text, s.save, {.row = 22, .form = MessageBoxForm::Magenta});
}

// The index takes 5 characters and either value form 15, so while the numbers fit their fields a
// cell is 20 wide and four cells fill an 80-column row. Fixed-point values appear as the stored
// integers, not divided by FixedPointScale.
std::string CellText(const TimeResponseState& st, long i) {
    const float v = st.SampleBuffer[static_cast<std::size_t>(i)];
    return pc::UsingText("#####", {static_cast<float>(i)}) +
           pc::UsingText(st.ArithmeticType == "FX" ? "  #########    " : "  ###.#######  ", {v});
}

std::string Heading(const TimeResponseState& st) {
    return st.ResponseWordCapital + " response samples are printed as  [Time index, Sample value] pairs.";
}

void Save(GalunderState& s) {
    TimeResponseState& st = s.tr();
    std::array<std::string, 3> box = {"SAVE" + CountText(st.TimeIndex) + " SAMPLES TO FILTER DATA FILE ?", "YES", "NO"};
    pc::Locate(13, 19);
    if (ChoiceBox(box, s.save, {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Leave, .background = 5}) != 1)
        return;
    std::string text;
    Status ok = FormatTimeResponseBlock(MakeTimeResponseBlock(st, s.block.ExcitationFileName, s.excitationScale), text);
    if (ok.ok) ok = AppendToDataFile(s.block.DataFileName, text);
    if (!ok.ok) {
        // The buffer is kept: the samples can be saved once the file can take them.
        Message(s, " " + ok.message + " ");
        return;
    }
    ClearWindow(13, 1, 16, 80, 47);
    pc::Color(15, 2);
    pc::Locate(13, 1);
    pc::PrintLine("* Buffer contents, consisting of samples from 0 to" + CountText(st.TimeIndex - 1) +
                  " have been written to");
    pc::PrintLine(FileTitleText(s.block.DataFileName));
    pc::NewLine();
    WaitForKey();
    // Must follow the message above, which still needs the count. With TimeIndex at 0 the next
    // RunResponse starts at sample 0 and chooses its kernel afresh.
    st.TimeIndex = 0;
    st.StopReason = "";
}

void Display(GalunderState& s) {
    const TimeResponseState& st = s.tr();
    pc::Color(14, 1);
    pc::Cls();
    pc::PrintLine(Heading(st));
    pc::NewLine();
    pc::PrintLine(FileTitleText(s.block.DataFileName));
    PaintAttribute(1, 1, 3, 80, 95);
    ClearWindow(25, 1, 25, 80, 63);
    pc::Locate(25, 18);
    pc::PrintItem("Esc to stop.....any other key to continue");
    PaintAttribute(25, 1, 25, 80, 63);
    // Limits printing and clearing to rows 4 to 23, so the Cls between pages leaves the headings
    // and the key line alone. These 20 rows are the 20 lines of a page of 80 samples.
    pc::ViewPrint(4, 23);
    pc::Color(14, 1);
    pc::Cls();
    const long count = st.TimeIndex;
    for (long base = 0; base < count; base += 80) {
        const long page = std::min<long>(80, count - base);
        // Each row in place: a line end after the area's last row would
        // scroll its first row away.
        for (int r = 0; r < 20; ++r) {
            std::string line;
            for (long i : ColumnCells(base, page, 20, 4, r)) line += CellText(st, i);
            if (line.empty()) break;
            pc::Locate(4 + r, 1);
            pc::PrintItem(line);
        }
        const int key = pc::WaitKey();
        // The key is awaited on the last page as well, so that it stays readable before the view
        // is reset.
        if (key == pc::kKeyEsc || base + 80 >= count) break;
        pc::Cls();
    }
    pc::ViewPrintAll();
}

void Print(GalunderState& s) {
    const TimeResponseState& st = s.tr();
    // Only 27 (cancel) and -1 (ready) leave this loop; another answer runs the printer check
    // again.
    for (;;) {
        const int ready = PrinterCheckDialog(s.save);
        if (ready == 27) return;
        if (ready == -1) break;
    }
    std::string out = Heading(st) + "\r\n\r\n" + FileTitleText(s.block.DataFileName) + "\r\n\r\n" +
                      DescribeParametersText(st) + "\r\n";
    const long count = st.TimeIndex;
    // Rounds up so that a partial column still gets its lines: 10 samples give 3 rows, the first
    // holding 0, 3, 6 and 9, the second 1, 4 and 7, the third 2, 5 and 8.
    const int rows = static_cast<int>((count + 3) / 4);
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (long i : ColumnCells(0, count, rows, 4, r)) line += CellText(st, i);
        out += line + "\r\n";
    }
    pc::PrinterWrite(out);
}

}  // namespace

std::vector<long> ColumnCells(long base, long count, int rows, int columns, int r) {
    std::vector<long> cells;
    for (int j = 0; j < columns; ++j) {
        // i is relative to the page, as count is, so the bound is tested before base is added.
        // Cells past the end are left out, which makes the later lines of a partly filled page
        // shorter.
        const long i = static_cast<long>(j) * rows + r;
        if (i < count) cells.push_back(base + i);
    }
    return cells;
}

TimeResponseBlock MakeTimeResponseBlock(const TimeResponseState& st, const std::string& excitationFile,
                                        float excitationScale) {
    TimeResponseBlock b;
    // A forced response takes precedence over ResponseType, the same order in which InputAt picks
    // the input.
    if (st.ForcedResponse != 0) b.kind = ResponseKind::Forced;
    else if (st.ResponseType == 2) b.kind = ResponseKind::Step;
    else if (st.ResponseType == 3) b.kind = ResponseKind::Sinusoidal;
    else b.kind = ResponseKind::Impulse;
    b.formText = st.AForm == 1 ? ", A1 <> 1" : st.AForm == 2 ? ", A1 =  1" : "";
    // Records the shorter of the two lengths: 16-bit coefficients used in a 12-bit computation are
    // saved as 12.
    b.coefficientWordlength = std::min(st.CoefficientWordlength, st.ComputationWordlength);
    b.excitationFile = excitationFile;
    b.sineFrequency = st.SineFrequency;
    b.sineLevel = st.InputLevel;
    b.computationWordlength = st.ComputationWordlength;
    b.excitationScale = excitationScale;
    b.topology = st.BiquadTopology;
    b.accumulation = st.AccumulationMode;
    b.quantization = st.QuantizationMode;
    b.overflow = st.AdditionMode;
    b.scaling = st.ScalingOption;
    // Fixed-point samples are integers in units of 1/FixedPointScale; with a scale of 32768 a
    // stored 16384 is saved as 0.5. Floating-point samples are already in real units.
    const float divisor = st.ArithmeticType == "FX" ? st.FixedPointScale : 1.0f;
    for (long i = 0; i < st.TimeIndex; ++i) b.samples.push_back(st.SampleBuffer[static_cast<std::size_t>(i)] / divisor);
    return b;
}

// Esc, or a choice outside 1 to 3, returns with the buffer as it was.
void BufferOptions(GalunderState& s) {
    if (s.tr().TimeIndex == 0) {
        Message(s, "..No samples in buffer..");
        return;
    }
    static const std::array<std::string, 4> kBox = {"BUFFER SAVE/PRINT OPTIONS", "Display buffer contents on screen",
                                                    "Print buffer contents on line printer",
                                                    "Save buffer contents to filter data file"};
    pc::Locate(13, 18);
    const int c = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Leave, .background = 0});
    if (c == 1) Display(s);
    if (c == 2) Print(s);
    if (c == 3) Save(s);
}

}  // namespace velkor::galunder
