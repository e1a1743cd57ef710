// The poles and zeros of a section cascade, as a table on the screen or the
// printer and as a plot in the z-plane with its graphics hard copy. The
// realization program walks its cascade in position order; the quantizer
// walks its quantized sections in file order and shows a few things its own
// way (its form below). Both give the sections in the order to show them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/lowlevel.h"
#include "platform/runtime_file.h"
#include "shell/datafiles.h"

namespace velkor {

enum class PoleZeroForm {
    // HOLVANIK: the file line or "(...no file created yet)", "Floating point
    // coefficients" on the printer only, text window from row 4, a pause
    // after every fifth section when more follow, "  Real pole: ".
    Realization,
    // KESTAVIN: the file line and the wordlength line on both devices, text
    // window from row 5, a pause before section i when i mod 4 = 1 (never
    // before the last), "Real pole: " at column 10.
    Quantizer,
};

struct PoleZeroSections {
    std::vector<Section> biquads;       // in the order shown; number = the "Section #" shown
    std::optional<Section> firstOrder;  // A (1 + E z^-1) / (1 + C z^-1), shown last
    float samplingFrequency = 0;
};

struct PoleZeroOptions {
    PoleZeroForm form = PoleZeroForm::Realization;
    std::string fileLine;  // the title line of the file; "" when none was stored (Realization)
    int wordlength = 24;   // Quantizer: 24 is floating point
};

// Lines of the table, without line ends (screen-free).
std::string PoleLine(const Section& s, float samplingFrequency);
std::string ZeroLine(const Section& s, float samplingFrequency);
std::string FirstOrderLine(const Section& s, PoleZeroForm form);
std::string WordlengthLine(int wordlength);  // "Coefficient wordlength =" ... at column 22
// True when the screen table pauses after the section shown k-th (1-based) of count.
bool PoleZeroPauseAfter(PoleZeroForm form, int k, int count);

// Writes the table to ch, opened by the caller on "SCRN:" (screen true) or
// "LPT1:", with the screen's pauses (Esc ends the table), and closes ch.
// False when the printer took not every byte.
bool ListPolesZeros(const PoleZeroSections& sections, const PoleZeroOptions& options,
                    pc::FileChannel& ch, bool screen, ScreenSaveBuffer& save);

enum class PoleZeroPlotResult { Shown, Refused, Printed, PrinterNotReady, PrintFailed };

struct PoleZeroPlotOptions {
    PoleZeroForm form = PoleZeroForm::Realization;
    std::string printerType;     // "FILE" turns the hard copy off
    std::string hardCopyHeader;  // the text printed before the image
};

// Draws the plot for the display adapter (refusing the ones that cannot
// plot with a message), waits for a key, prints the hard copy on P or p and
// returns to text mode, colour 15 on 1.
PoleZeroPlotResult PlotPolesZeros(const PoleZeroSections& sections,
                                  const PoleZeroPlotOptions& options, ScreenSaveBuffer& save);

}  // namespace velkor
