// Lines of the suite's specification and coefficient listings, built once for
// the screen and the printer alike: texts placed at columns, the band table
// of a FIR design, the two-column table of its first-half taps, and the sums
// printed under it. The Kaiser, equiripple and quantizer listings share them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/runtime_file.h"

namespace velkor {

// A listing line built by columns. At pads with blanks up to the column; a
// column the line has already passed starts a new line there, as the
// runtime's TAB does (the line then holds "\r\n").
class ListingLine {
  public:
    ListingLine() = default;
    explicit ListingLine(std::string_view text) { Add(text); }
    ListingLine& At(int column, std::string_view text);
    ListingLine& Add(std::string_view text);
    const std::string& Text() const { return text_; }

  private:
    int Column() const;  // the 1-based column the next character goes to
    std::string text_;
};

enum class ListingDevice { Screen, Printer };

// A listing written line by line to its output channel ("SCRN:" or "LPT1:"),
// remembering whether every line went out (a printer can stop taking bytes)
// and the DOS error of the first line that did not.
struct ChannelLines {
    pc::FileChannel& channel;
    bool ok = true;
    int error = 0;
    void Line(std::string_view text) {
        const int e = pc::PrintLine(channel, text);
        if (e != 0 && error == 0) error = e;
        ok = e == 0 && ok;
    }
};

// The two heading lines of the band table ("LOW ... HIGH ... REJECTION" and
// "BAND EDGE TYPE EDGE OR RIPPLE DEVIATION WEIGHT").
std::string BandTableHeading1();
std::string BandTableHeading2();

struct BandTableRow {
    int number = 0;
    float lowHz = 0, highHz = 0;
    std::string kind;  // "PASS" or "STOP"
    float loss = 0;    // attenuation (stop band) or ripple (pass band), dB
    float deviation = 0;
    float weight = 0;
};

struct BandTableLineOptions {
    ListingDevice device = ListingDevice::Screen;
    // The plus-minus mark before a pass band's ripple: on every pass band, or
    // only when the design is a multiband one (else one blank).
    bool markEveryPassBand = true;
    bool multiband = false;
    // On the screen the mark is character 241; on the printer "+", a
    // backspace and "_", printed over each other.
};

// One band line, without its line end.
std::string BandTableLine(const BandTableRow& row, const BandTableLineOptions& options);

enum class TapIndexBase {
    Zero,  // H(0) .. with the mirror tap N - 1 - i beside it
    One,   // H(1) .. with the mirror tap N + 1 - i
};

// Rows of the two-column tap table: half taps, ceil(half / 2) rows.
int CoefficientRowCount(int half);
// Row (1-based) of the table of the first-half taps of a filter of the given
// length: four blanks and "H(i) = value = H(mirror)", and six blanks and the
// pair of the right column when there is one. Each value goes through the
// engineering mask of its own value.
std::string CoefficientRow(std::span<const float> halfTaps, int length, int row,
                           TapIndexBase base = TapIndexBase::Zero);

// The response to a constant input (the sum of all taps) and to the worst
// case input (the sum of their magnitudes) of a symmetric filter given by its
// first half; with an odd length the last of them is the centre tap, counted
// once. 32-bit sums in tap order.
struct TapSums {
    float dc = 0;
    float worstCase = 0;
};
TapSums SymmetricTapSums(std::span<const float> halfTaps, bool oddLength);

}  // namespace velkor
