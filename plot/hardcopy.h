// Graphics hard copy: a plot copied from the graphics page to the printer,
// as an Epson/IBM bit image (ESC/P) or as LaserJet raster rows (PCL),
// between a text header and an identifying label typed after the image.
// The page is read back as adapter memory: EGA planes 0-2 (a pixel with any
// of them set prints; the intensity plane alone does not) or the CGA banks.
//
// The pieces are plain functions over plain data so that every plot's hard
// copy (pole/zero, response, quantizer, spectrum, sample plots) shares them
// and only supplies its own header.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.h"

namespace velkor {

enum class GraphicsPrinter { Epson, LaserJet };

// "HPLASER" selects the LaserJet; every other type the dot-matrix printer.
GraphicsPrinter GraphicsPrinterFor(std::string_view printerType);

inline constexpr int kEpsonLabelMax = 90;
inline constexpr int kLaserLabelMax = 105;

// How wide the dot-matrix image is printed.
enum class EpsonImageWidth {
    Widened800,  // 8 pixels give 10 columns (3rd and 7th doubled): 800 dots from column 7
    Dots640,     // one column per pixel: 640 dots from column 12 (response and sample plots)
};

struct EpsonImageOptions {
    EpsonImageWidth width = EpsonImageWidth::Widened800;
    // Bytes sent after band b's image data, before its CR LF (the response
    // plot's phase-scale labels); empty: none.
    std::function<std::string(int band)> bandSuffix;
};

// Byte streams, in the order they go to the printer.
// Epson: line spacing 24/216 inch, unidirectional, then the bands of eight
// pins (EGA: 44 bands of 8 rows; CGA: 50 bands of 4 rows, each row on two
// pins; the VGA's 640x480 page read as planes: 60 bands of 8 rows), each
// "      " ESC L 32 3 + 800 columns + CR LF; 8 pixels give 10
// columns (3rd and 7th column doubled). The 640-dot form: 11 blanks,
// ESC L 128 2 and 640 columns, pixel k on column k.
std::string EpsonImage(const pc::GraphicsPage& page, bool ega,
                       const EpsonImageOptions& options = {});
// The phase-scale label a dot-matrix band carries after its image data (the
// response and spectrum plots): bands 0, 19 and 39 on the EGA (0, 22, 44 on
// the CGA) get a blank, SI, " +180 deg.", " 0 deg." or " -180 deg." and DC2;
// every other band "".
std::string EpsonPhaseBandLabel(int band, bool ega);

// Two CR LF, condensed label line centred on 132 columns, settings restored.
std::string EpsonLabel(std::string_view label);
// LaserJet: 100 dpi raster, one 96-byte record per printed row (ESC *b90W,
// 10 blank bytes of margin, 80 bytes of pixels), rows repeated to scale
// 350 rows to 480 (EGA) or 200 to 479 (CGA), the VGA's 480 rows once each,
// then end of raster.
std::string LaserImage(const pc::GraphicsPage& page, bool ega);
struct LaserLabelOptions {
    // Select the small font before the label; false when the header already did.
    bool selectFont = true;
    // The label starts at round((132 - length) / 2 + columnOffset).
    int columnOffset = 2;
    // Sent after the label line, before the normal font returns.
    std::string afterLabel;
};

// Small-font label line centred, the normal font again, page eject.
std::string LaserLabel(std::string_view label, const LaserLabelOptions& options = {});
// The LaserJet's phase-scale labels to the right of the image (the response
// and spectrum plots): "+180 deg", "   0 deg" and "-180 deg" at dot x 2180
// and dot y top, top + 653 and top + 1300 (ESC *p2180x<y>Y text CR LF each).
std::string LaserPhaseLabels(int top);
// How many times pixel row y is printed on the LaserJet.
int LaserRowRepeat(int y, bool ega);

struct PoleZeroHeaderOptions {
    // The quantizer's header: the file line always, and the wordlength line
    // ("Coefficient wordlength =" at column 22, 24 for floating point) in
    // place of "Floating point coefficients".
    std::optional<int> quantizedWordlength;
};

// The header of the pole/zero plot. titleLine is the file line naming the
// design stored in this run, "" when none was stored.
std::string PoleZeroHeader(const std::string& titleLine, const PoleZeroHeaderOptions& options = {});

// The label dialog: prompts on the text screen, then the field editor at
// row 10, column 1, with maxLength; Esc gives "". The editor is the
// caller's (the shared field editor).
using LabelEditor = std::function<std::string(int row, int col, int maxLength)>;
void ShowLabelPrompt();

struct HardCopyJob {
    std::string header;                  // printed first, as text
    bool ega = true;                     // page read as EGA planes, else as CGA banks
    std::string printerType;             // "EPSON" or "HPLASER"
    LabelEditor editLabel;               // empty: no label
    std::function<void()> showNotReady;  // the "...printer not ready..." message box
    EpsonImageOptions epson = {};        // the plot's form of the dot-matrix image
    LaserLabelOptions laser = {};        // the plot's form of the LaserJet label
};

enum class HardCopyStatus { Printed, NotReady, WriteFailed };

// Prints the page: header, image, label. The printer is checked first; when
// it is not ready the screen goes to text mode (colour 15 on 1, cleared),
// showNotReady runs and nothing is sent. The screen ends in text mode,
// colour 15 on 1.
HardCopyStatus PrintGraphicsHardCopy(const pc::GraphicsPage& page, const HardCopyJob& job);

// The pole/zero plot's hard copy of the machine's graphics page.
HardCopyStatus HardCopyPoleZeroPlot(bool ega, const std::string& titleLine,
                                    const std::string& printerType, const LabelEditor& editLabel,
                                    const std::function<void()>& showNotReady);

}  // namespace velkor
