/*
 * Turns a graphics page into the byte stream of a dot-matrix or a laser printer and runs the
 * dialog around printing it. PrintGraphicsHardCopy sends three parts in order: the caller's
 * header, the image, and a label whose closing codes also put the printer's settings back. The
 * image is built while the page is still in graphics mode, since the label is typed on a text
 * screen that replaces it. The image builders fetch 80 bytes per pixel row, merging three planes
 * for EGA or reading interleaved CGA memory.
 */
#include "plot/hardcopy.h"

#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "plot/pole_zero_display.h"

namespace velkor {
namespace {

constexpr char kEsc = '\x1b';
constexpr char kCrLf[] = "\r\n";

// TAB(col) at the start of a line.
std::string AtColumn(int col, std::string_view text) {
    return std::string(static_cast<std::size_t>(col > 1 ? col - 1 : 0), ' ') + std::string(text);
}

// The pixel rows of a page read as EGA planes: 480 on the VGA's page, else 350.
int PlaneRows(const pc::GraphicsPage& page) { return page.mode == pc::GraphicsMode::Vga640x480 ? 480 : 350; }

// The eight row bytes of one byte column of a band, top row first.
void BandColumn(const pc::GraphicsPage& page, bool ega, int band, int x, uint8_t rows[8]) {
    const int height = PlaneRows(page);
    for (int j = 0; j < 8; ++j) {
        if (ega) {
            const int y = 8 * band + j;
            uint8_t v = 0;
            // 350 rows do not divide by 8: band 43 covers rows 344 to 351, and the two past the
            // end print blank.
            if (y < height)
                for (int plane = 0; plane < 3; ++plane)
                    v |= pc::EgaPlaneByte(page, plane, y * 80 + x);
            rows[j] = v;
        } else {
            // Each CGA row feeds two pins, so 50 bands of 4 rows cover all 200. Even rows start at
            // offset 0 and odd ones at 8192: row 5 starts at 8192 + 2 * 80 = 8352.
            const int y = 4 * band + j / 2;
            rows[j] = pc::CgaByte(page, (y % 2) * 8192 + (y / 2) * 80 + x);
        }
    }
}

// Ten printer columns of a byte column: column k takes pixel k (bit 7 - k)
// of every row byte, row byte 0 on the top pin (bit 7).
void ExpandColumn(const uint8_t rows[8], bool widen, std::string& out) {
    uint8_t col[8];
    for (int k = 0; k < 8; ++k) {
        uint8_t v = 0;
        for (int j = 0; j < 8; ++j)
            if ((rows[j] >> (7 - k)) & 1) v |= static_cast<uint8_t>(0x80 >> j);
        col[k] = v;
    }
    if (!widen) {
        out.append(reinterpret_cast<const char*>(col), 8);
        return;
    }
    // Pixels 3 and 7 are sent twice, stretching 8 columns to 10 and a row of 640 to 800.
    for (int k : {0, 1, 2, 3, 3, 4, 5, 6, 7, 7}) out.push_back(static_cast<char>(col[k]));
}

// b must be positive. A negative a needs no correction, because integer division truncates towards
// zero, which is already the ceiling.
int CeilDiv(int a, int b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

int LaserRowsBefore(int y, bool ega) {  // n(y): printed rows up to pixel row y
    // The -1 gives row 0 one printed row: n(0) - n(-1) = 0 + 1.
    if (y < 0) return -1;
    return ega ? CeilDiv(48 * y, 35) : CeilDiv(12 * y, 5);
}

}  // namespace

// The match is exact and case-sensitive; any other text, even an empty one, selects Epson.
GraphicsPrinter GraphicsPrinterFor(std::string_view printerType) {
    return printerType == "HPLASER" ? GraphicsPrinter::LaserJet : GraphicsPrinter::Epson;
}

std::string EpsonImage(const pc::GraphicsPage& page, bool ega, const EpsonImageOptions& options) {
    std::string out;
    const int bands = ega ? (PlaneRows(page) + 7) / 8 : 50;
    const bool widen = options.width == EpsonImageWidth::Widened800;
    // A widened band takes 6 blanks, 4 command bytes, 800 columns and CR LF, 812 in all; suffixes
    // come on top.
    out.reserve(static_cast<std::size_t>(bands) * 812 + 16);
    out += {kEsc, '3', '\x18', kEsc, 'U', '\x01'};
    out += kCrLf;
    out += kCrLf;
    uint8_t rows[8];
    for (int b = 0; b < bands; ++b) {
        if (widen) {
            out += "      ";
            // The count is low byte first: 0x20 + 3 * 256 = 800, and below 0x80 + 2 * 256 = 640.
            // It must equal the bytes ExpandColumn adds over the band, or the printer takes text
            // as graphics or graphics as text.
            out += {kEsc, 'L', '\x20', '\x03'};
        } else {
            out += "           ";
            out += {kEsc, 'L', '\x80', '\x02'};
        }
        for (int x = 0; x < 80; ++x) {
            BandColumn(page, ega, b, x, rows);
            ExpandColumn(rows, widen, out);
        }
        if (options.bandSuffix) out += options.bandSuffix(b);
        out += kCrLf;
    }
    return out;
}

std::string EpsonPhaseBandLabel(int band, bool ega) {
    const int middle = ega ? 19 : 22, bottom = ega ? 39 : 44;
    const char* text = band == 0        ? " +180 deg."
                       : band == middle ? " 0 deg."
                       : band == bottom ? " -180 deg."
                                        : nullptr;
    if (text == nullptr) return "";
    // Condensed print is switched off again after the text, so the blanks that indent the next
    // band keep their width.
    return std::string(" \x0f") + text + "\x12";
}

std::string LaserPhaseLabels(int top) {
    return "\x1b*p2180x" + std::to_string(top) + "Y+180 deg\r\n" + "\x1b*p2180x" +
           std::to_string(top + 653) + "Y   0 deg\r\n" + "\x1b*p2180x" + std::to_string(top + 1300) +
           "Y-180 deg\r\n";
}

std::string EpsonLabel(std::string_view label) {
    if (label.size() > static_cast<std::size_t>(kEpsonLabelMax))
        label = label.substr(0, kEpsonLabelMax);
    // Centres on 132 condensed columns. Halves go to the even column: 19 characters give 56.5 and
    // 21 give 55.5, both column 56.
    const int col =
        static_cast<int>(pc::RoundHalfEven((132.0 - static_cast<double>(label.size())) / 2.0));
    std::string out = "\r\n\r\n";
    out += "\x0f\r\n";
    out += AtColumn(col, label) + kCrLf;
    out += "\x12\r\n";
    // Restores wider line spacing and two-way printing. The list of characters keeps the final
    // NUL, which would end a string literal appended here.
    out += {kEsc, '3', '\x24', '\x12', kEsc, 'U', '\x00'};
    return out;
}

// The differences add up without drift: EGA rows 0, 1 and 2 print 1, 2 and 1 times, and 350 rows
// give exactly 480.
int LaserRowRepeat(int y, bool ega) {
    return LaserRowsBefore(y, ega) - LaserRowsBefore(y - 1, ega);
}

std::string LaserImage(const pc::GraphicsPage& page, bool ega) {
    std::string out;
    out += kEsc;
    out += "*t100R";
    out += kEsc;
    out += "*r1A";
    // The VGA's 480 rows fill the printed height as they are; 350 and 200
    // rows are stretched to it.
    const bool vga = ega && PlaneRows(page) == 480;
    const int height = ega ? PlaneRows(page) : 200;
    // One record is the 6-byte command and its 90 data bytes: 10 zero bytes as left margin, then
    // the 80 image bytes from index 16. Only those 80 change from row to row.
    std::string record(96, '\0');
    record.replace(0, 6, "\x1b*b90W");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 80; ++x) {
            uint8_t v = 0;
            if (ega) {
                for (int plane = 0; plane < 3; ++plane)
                    v |= pc::EgaPlaneByte(page, plane, y * 80 + x);
            } else {
                v = pc::CgaByte(page, (y % 2) * 8192 + (y / 2) * 80 + x);
            }
            record[static_cast<std::size_t>(16 + x)] = static_cast<char>(v);
        }
        for (int n = vga ? 1 : LaserRowRepeat(y, ega); n > 0; --n) out += record;
    }
    out += kEsc;
    out += "*rB";
    out += kCrLf;
    return out;
}

std::string LaserLabel(std::string_view label, const LaserLabelOptions& options) {
    if (label.size() > static_cast<std::size_t>(kLaserLabelMax))
        label = label.substr(0, kLaserLabelMax);
    const int col = static_cast<int>(pc::RoundHalfEven(
        (132.0 - static_cast<double>(label.size())) / 2.0 + options.columnOffset));
    std::string out;
    if (options.selectFont) out += "\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n";
    out += AtColumn(col, label) + kCrLf;
    out += options.afterLabel;
    out += "\x1b(10U\x1b(s0p10.00h12.0v0s0b3T\x1b&l0O\r\n";
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x1b escape.
    out +=
        "\x1b"
        "E\r\n";
    return out;
}

std::string PoleZeroHeader(const std::string& titleLine, const PoleZeroHeaderOptions& options) {
    std::string out = kCrLf;
    out += AtColumn(25, "P O L E S   A N D   Z E R O S") + kCrLf;
    if (options.quantizedWordlength) {
        out += titleLine + kCrLf;
        out += WordlengthLine(*options.quantizedWordlength) + kCrLf;
    } else {
        // The placeholder stands in for an empty title only in this branch; with a quantized
        // wordlength an empty title leaves a blank line.
        out += (titleLine.empty() ? AtColumn(28, "(...no file created yet)") : titleLine) + kCrLf;
        out += AtColumn(27, "Floating point coefficients") + kCrLf;
    }
    out += kCrLf;
    return out;
}

void ShowLabelPrompt() {
    pc::Locate(5, 8);
    pc::PrintItem(" >> An identifying label may be printed with the plot.");
    pc::Locate(6, 8);
    pc::PrintItem("    It must fit within the block below.  Strike the");
    pc::Locate(7, 8);
    pc::PrintItem("    Enter key when label is complete.");
    pc::Locate(15, 8);
    pc::PrintItem(">> Type label now, or strike Escape key for no label...");
}

namespace {
// The colour is set before Cls, which clears in the current colour.
void TextScreenForDialog() {
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    pc::Cls();
}
}  // namespace

HardCopyStatus PrintGraphicsHardCopy(const pc::GraphicsPage& page, const HardCopyJob& job) {
    if (!pc::PrinterReady()) {
        TextScreenForDialog();
        if (job.showNotReady) job.showNotReady();
        return HardCopyStatus::NotReady;
    }
    const bool laser = GraphicsPrinterFor(job.printerType) == GraphicsPrinter::LaserJet;
    // The image is read before the screen leaves the graphics mode.
    const std::string image =
        laser ? LaserImage(page, job.ega) : EpsonImage(page, job.ega, job.epson);
    // A failed header write skips the image.
    bool ok = pc::PrinterWrite(job.header) && pc::PrinterWrite(image);

    TextScreenForDialog();
    std::string label;
    if (job.editLabel) {
        ShowLabelPrompt();
        label = job.editLabel(10, 1, laser ? kLaserLabelMax : kEpsonLabelMax);
    }
    // The write stands before "&& ok" so that the label and its restoring codes are sent even
    // after an earlier failure, which the result still reports. Without an editor the label is
    // empty, but the codes still go out.
    ok = pc::PrinterWrite(laser ? LaserLabel(label, job.laser) : EpsonLabel(label)) && ok;
    pc::Color(15, 1);
    return ok ? HardCopyStatus::Printed : HardCopyStatus::WriteFailed;
}

HardCopyStatus HardCopyPoleZeroPlot(bool ega, const std::string& titleLine,
                                    const std::string& printerType, const LabelEditor& editLabel,
                                    const std::function<void()>& showNotReady) {
    // Held by value, so the switch to text mode during the job cannot change it.
    const pc::GraphicsPage page = pc::Graphics();
    HardCopyJob job{PoleZeroHeader(titleLine), ega, printerType, editLabel, showNotReady};
    return PrintGraphicsHardCopy(page, job);
}

}  // namespace velkor
