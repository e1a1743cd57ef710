/*
 * Builds listing text as strings and leaves the writing to the caller. Numeric fields go through
 * masks, and values of widely differing size get a mask made from the value itself, so a line's
 * format string is assembled anew for each row. The tap table and the sums work from the first
 * half of a symmetric filter and derive the mirrored half by index or by doubling.
 */
#include "lib/listing_lines.h"

#include <cmath>

#include "lib/number_text.h"
#include "platform/number_format.h"

namespace velkor {
namespace {

std::string Mask(float value) { return EngFormat(value); }

}  // namespace

// Counts from the last line feed, so after "ab\r\ncd" the next character goes to column 3.
int ListingLine::Column() const {
    const std::size_t nl = text_.rfind('\n');
    const std::size_t start = nl == std::string::npos ? 0 : nl + 1;
    return static_cast<int>(text_.size() - start) + 1;
}

// With 7 characters on the line the next column is 8: At(10) adds two blanks, while At(5) starts a
// new line and adds four. The column is computed again after the break, so the padding counts from
// the new line.
ListingLine& ListingLine::At(int column, std::string_view text) {
    if (column < Column()) text_ += "\r\n";
    text_.append(static_cast<std::size_t>(std::max(column - Column(), 0)), ' ');
    return Add(text);
}

ListingLine& ListingLine::Add(std::string_view text) {
    text_ += text;
    return *this;
}

std::string BandTableHeading1() {
    return ListingLine().At(12, "LOW").At(32, "HIGH").At(42, "REJECTION").Text();
}

std::string BandTableHeading2() {
    return ListingLine()
        .At(3, "BAND")
        .At(12, "EDGE")
        .At(22, "TYPE")
        .At(32, "EDGE")
        .At(42, "OR RIPPLE")
        .At(55, "DEVIATION")
        .At(68, "WEIGHT")
        .Text();
}

std::string BandTableLine(const BandTableRow& r, const BandTableLineOptions& o) {
    // The backslash field is four characters wide, just enough for PASS or STOP.
    std::string line =
        pc::UsingText("   ##  " + Mask(r.lowHz) + "  \\  \\  " + Mask(r.highHz) + "  ",
                      {r.number, r.lowHz, r.kind, r.highHz});
    if (r.kind == "STOP") {
        line += pc::UsingText("###.## dB", {r.loss});
    } else {
        // The mark or blank plus "##.## dB" fills the same nine columns as the stop band's "###.##
        // dB", so the deviation column lines up. The printer's three bytes take one printed
        // position because of the backspace.
        if (o.markEveryPassBand || o.multiband)
            line +=
                o.device == ListingDevice::Screen ? std::string(1, char(241)) : std::string("+\b_");
        else
            line += ' ';
        line += pc::UsingText("##.## dB", {r.loss});
    }
    line += pc::UsingText("   ##.##^^^^   ##.###^^^^", {r.deviation, r.weight});
    return line;
}

int CoefficientRowCount(int half) { return (half + 1) / 2; }

// The table reads down the left column, then down the right. Length 9 with 5 taps and base Zero
// gives 3 rows: row 1 pairs H(0) with H(8) and H(3) with H(5), and row 3 has no right column
// because 3 + 3 exceeds 5. The row must lie between 1 and the row count, since the tap index is
// not checked.
std::string CoefficientRow(std::span<const float> taps, int length, int row, TapIndexBase base) {
    const int half = static_cast<int>(taps.size());
    const int rows = CoefficientRowCount(half);
    const int shift = base == TapIndexBase::One ? 1 : 0;
    // Tap k (1-based) is listed as H(k - 1 + shift) beside its mirror tap.
    auto pair = [&](int k) {
        const float h = taps[static_cast<std::size_t>(k - 1)];
        return pc::UsingText("H(####) = " + Mask(h) + " = H(####)",
                             {k - 1 + shift, h, length - k + shift});
    };
    std::string line = "    " + pair(row);
    if (rows + row <= half) line += "      " + pair(rows + row);
    return line;
}

TapSums SymmetricTapSums(std::span<const float> taps, bool oddLength) {
    TapSums s;
    for (float h : taps) {
        s.dc += h;
        s.worstCase += std::fabs(h);
    }
    s.dc = 2.0f * s.dc;
    s.worstCase = 2.0f * s.worstCase;
    // Doubling counted the centre tap twice, so one copy is taken off: 1, 2, 3 with odd length
    // gives 12 - 3 = 9, which is 1 + 2 + 3 + 2 + 1.
    if (oddLength && !taps.empty()) {
        s.dc -= taps.back();
        s.worstCase -= std::fabs(taps.back());
    }
    return s;
}

}  // namespace velkor
