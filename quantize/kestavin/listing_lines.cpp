/*
 * Builds the text of the decimal and hexadecimal listings as vectors of lines or single strings,
 * without touching a device. Most builders fill a local ListingText: Tab and Put extend the
 * current line, End moves it to the finished ones, and the caller gets those. Decimal values go
 * through Eng and integers through the coefficient texts. Row, section, band and tap numbers come
 * in 1-based and are turned into indexes here. At kFloatingWordlength the decimal listings leave
 * the integers out.
 */
#include "quantize/kestavin/listing_lines.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "quantize/coefficient_texts.h"
#include "shell/text_util.h"

namespace velkor::kestavin {

// Adding an empty text at the column moves there without printing anything.
void ListingText::Tab(int column) { current.At(column, ""); }

void ListingText::Put(std::string_view text) { current.Add(text); }

// Only ended lines reach the result: text put after the last End stays in current and is lost when
// a builder returns lines.
void ListingText::End() {
    lines.push_back(current.Text());
    current = ListingLine();
}

std::string Eng(float value) { return Eng(value, ""); }

std::string Eng(float value, std::string_view behind) {
    // The text behind the value becomes part of the template, so a character with a meaning in
    // templates would not print as itself. The callers here pass blanks.
    return pc::UsingText(EngFormat(value) + std::string(behind), {value});
}

std::string WordlengthText(const QuantizerDesign& d) {
    if (d.Wordlength == kFloatingWordlength) return " floating point";
    // The print form brings its own trailing blank, so none stands before "bits".
    return pc::PrintForm(static_cast<float>(d.Wordlength)) + "bits plus sign";
}

namespace {

// Rebuilds the order from the sections: 2 biquads and a first-order section give 2 * 2 + 1 = 5.
int FilterOrderOf(const QuantizerDesign& d) { return 2 * d.BiquadCount + (d.HasFirstOrder ? 1 : 0); }

// Title centred on 78 columns with the date at column 69, then the file
// line with the time at column 69, then an empty line.
void DatedTitle(ListingText& t, const std::string& title, std::string_view dataFileName,
                const HeaderTimes& when) {
    // A half blank is rounded to the even count: a title of 37 characters leaves 20.5 and gets 20.
    // A title longer than 78 gives a negative number, which must be held at 0 before the cast to
    // an unsigned size.
    const double blanks = pc::RoundHalfEven((78.0 - static_cast<double>(title.size())) / 2.0);
    t.Put(std::string(static_cast<std::size_t>(std::max(blanks, 0.0)), ' '));
    t.Put(title);
    t.Tab(69);
    t.Put(when.date);
    t.End();
    t.Put(MakeTitleLine(dataFileName, TitleLineForm::Narrow));
    t.Tab(69);
    t.Put(when.time);
    t.End();
    t.End();
}

void EdgeLine(ListingText& t, int column, std::string_view label, float value) {
    t.Tab(column);
    t.Put(label);
    t.Put(" (Hz)");
    t.Put(Eng(value));
    t.End();
}

// The edge lines of the IIR listing, by band type, in listing order.
struct EdgeEntry {
    int16_t band;
    int column;
    const char* label;
    // A pointer to member, so that one table can name the design field each line prints; it is
    // applied to the design with d.*e.value.
    float QuantizerDesign::*value;
};
// Column plus label length is 45 in every row (30 + 15, 24 + 21, 18 + 27), so the unit and the
// values line up. A changed label needs its column changed with it.
constexpr EdgeEntry kEdgeLines[] = {
    {kBandLowpass, 30, "End of passband", &QuantizerDesign::FP1},
    {kBandLowpass, 24, "Beginning of stopband", &QuantizerDesign::FA1},
    {kBandHighpass, 30, "End of stopband", &QuantizerDesign::FA1},
    {kBandHighpass, 24, "Beginning of passband", &QuantizerDesign::FP1},
    {kBandBandpass, 24, "End of lower stopband", &QuantizerDesign::FA1},
    {kBandBandpass, 24, "Beginning of passband", &QuantizerDesign::FP1},
    {kBandBandpass, 30, "End of passband", &QuantizerDesign::FP2},
    {kBandBandpass, 18, "Beginning of upper stopband", &QuantizerDesign::FA2},
    {kBandBandstop, 24, "End of lower passband", &QuantizerDesign::FP1},
    {kBandBandstop, 24, "Beginning of stopband", &QuantizerDesign::FA1},
    {kBandBandstop, 30, "End of stopband", &QuantizerDesign::FA2},
    {kBandBandstop, 18, "Beginning of upper passband", &QuantizerDesign::FP2},
};

void WordlengthLine(ListingText& t, const QuantizerDesign& d) {
    t.Tab(20);
    t.Put("Coefficient wordlength:");
    t.Put(WordlengthText(d));
    t.End();
}

std::string Approximation(std::string_view dataFileName) { return ApproximationName(dataFileName); }

}  // namespace

std::vector<std::string> IirHeaderLines(const QuantizerDesign& d, std::string_view dataFileName,
                                        const HeaderTimes& when) {
    ListingText t;
    DatedTitle(t,
               Approximation(dataFileName) + " " + BandTypeName(d.BandIndex) + " FILTER OF ORDER" +
                   pc::NumberText(static_cast<float>(FilterOrderOf(d))),
               dataFileName, when);
    t.Tab(20);
    t.Put("Sampling frequency  (Hz)");
    t.Put(Eng(d.Fs));
    t.End();
    t.End();
    // Lowpass and highpass designs match two rows, bandpass and bandstop four; a band index
    // outside these prints no edge line.
    for (const EdgeEntry& e : kEdgeLines)
        if (e.band == d.BandIndex) EdgeLine(t, e.column, e.label, d.*e.value);
    t.Tab(20);
    t.Put("Maximum passband attenuation (dB)" + pc::PrintForm(d.Amax));
    t.End();
    t.Tab(20);
    t.Put("Minimum stopband attenuation (dB)" + pc::PrintForm(d.Amin));
    t.End();
    WordlengthLine(t, d);
    t.End();
    t.End();
    return t.lines;
}

std::vector<std::string> IirSectionHeadingLines() {
    ListingText t;
    t.Tab(21);
    t.Put("COEFFICIENTS OF SECOND-ORDER SECTIONS");
    t.End();
    t.End();
    t.Tab(33);
    t.Put("1 + D Z^-1 + E Z^-2");
    t.End();
    t.Tab(30);
    // The fraction bar runs from column 32 to 52, one column beyond the 19-character polynomials
    // at column 33 on both sides.
    t.Put("A " + std::string(21, '-'));
    t.End();
    t.Tab(33);
    t.Put("1 + B Z^-1 + C Z^-2");
    t.End();
    t.End();
    t.Tab(12);
    // A letter and 13 blanks make a step of 14, the width of an integer field. The letters stand
    // at columns 12, 26, 40, 54 and 68, each within its field of the integer line, which starts
    // after six blanks.
    const std::string gap(13, ' ');
    t.Put("A" + gap + "D" + gap + "E" + gap + "B" + gap + "C");
    t.End();
    t.End();
    return t.lines;
}

std::vector<std::string> IirSectionLines(const QuantizerDesign& d, int i) {
    const Section& q = d.QuantizedSections[static_cast<std::size_t>(i - 1)];
    std::vector<std::string> lines;
    std::string line = pc::UsingText("  ##  ", {i});
    // The order A, D, E, B, C is that of the heading, numerator before denominator, and the
    // integer loop below must keep it too.
    for (float v : {q.A, q.D, q.E, q.B, q.C}) line += Eng(v, "  ");
    lines.push_back(line);
    if (d.Wordlength != kFloatingWordlength) {
        // Six blanks match the width of the section number's template, so the integers start under
        // the decimal values.
        std::string integers(6, ' ');
        for (float v : {q.A, q.D, q.E, q.B, q.C}) integers += IntegerValueText(v, d.Scale);
        lines.push_back(integers);
    }
    return lines;
}

std::vector<std::string> IirFirstOrderLines(const QuantizerDesign& d) {
    // The first-order section is stored behind the biquads: with 2 biquads it is section 3, index
    // 2. Call this only when HasFirstOrder is set; otherwise the index would name the last biquad,
    // or lie outside an empty vector.
    const Section& q = d.QuantizedSections[static_cast<std::size_t>(d.TotalSections - 1)];
    // The response kernels take the zero at -1 for lowpass and bandpass
    // designs and at +1 for highpass and bandstop designs.
    const bool zeroAtPlusOne = d.BandIndex == kBandHighpass || d.BandIndex == kBandBandstop;
    ListingText t;
    t.End();
    t.Tab(22);
    t.Put("COEFFICIENTS OF FIRST-ORDER SECTION");
    t.End();
    t.End();
    t.Tab(39);
    t.Put(zeroAtPlusOne ? "1 - Z^-1" : "1 + Z^-1");
    t.End();
    t.Tab(35);
    t.Put("A " + std::string(12, '-'));
    t.End();
    t.Tab(38);
    t.Put("1 + C Z^-1");
    t.End();
    t.End();
    t.Tab(22);
    t.Put("A = " + Eng(q.A, "  ") + std::string(5, ' ') + "C = " + Eng(q.C, "  "));
    t.End();
    if (d.Wordlength != kFloatingWordlength) {
        t.Tab(22);
        // The four blanks take the place of "A = " and "C = " in the line above.
        t.Put(std::string(4, ' ') + IntegerValueText(q.A, d.Scale) + std::string(5, ' ') +
              std::string(4, ' ') + IntegerValueText(q.C, d.Scale));
        t.End();
    }
    return t.lines;
}

std::vector<std::string> FirHeaderLines(const QuantizerDesign& d, std::string_view dataFileName,
                                        const HeaderTimes& when) {
    ListingText t;
    DatedTitle(t,
               Approximation(dataFileName) + " " + BandTypeName(d.BandIndex) + " FILTER OF LENGTH" +
                   pc::NumberText(static_cast<float>(d.Length)),
               dataFileName, when);
    t.Tab(20);
    t.Put("Sampling frequency  (Hz)");
    t.Put(Eng(d.Fs));
    t.End();
    t.End();
    return t.lines;
}

std::vector<std::string> FirBandTableHeading() { return {BandTableHeading1(), BandTableHeading2(), ""}; }

std::string FirBandLine(const QuantizerDesign& d, int b, char device) {
    const std::size_t k = static_cast<std::size_t>(b - 1);
    const BandTableRow row{.number = b,
                           .lowHz = d.Fs * d.BandLow[k],
                           .highHz = d.Fs * d.BandHigh[k],
                           .kind = d.BandKind[k],
                           .loss = d.BandLoss[k],
                           .deviation = d.BandDeviation[k],
                           .weight = d.BandWeight[k]};
    // A device other than 'P' is treated as the screen.
    return BandTableLine(row, {.device = device == 'P' ? ListingDevice::Printer : ListingDevice::Screen,
                               .markEveryPassBand = false,
                               .multiband = d.TypeName == "MULTIBAND"});
}

std::vector<std::string> FirTapHeadingLines(const QuantizerDesign& d) {
    ListingText t;
    t.End();
    WordlengthLine(t, d);
    t.End();
    t.Tab(30);
    t.Put("FILTER COEFFICIENTS");
    t.End();
    t.End();
    return t.lines;
}

std::vector<std::string> FirTapRowLines(const QuantizerDesign& d, int i) {
    const int rows = FirTapRows(d);
    // The left column holds taps 1 to rows, the right one the taps from rows + 1 on. With 5 stored
    // taps in 3 rows, row 3 would need tap 6 and so has no right half; without this test the index
    // would pass the end of the taps.
    const bool right = rows + i <= d.HalfLength;
    std::vector<std::string> lines;
    lines.push_back(CoefficientRow(d.QuantizedTaps, d.Length, i));
    if (d.Wordlength != kFloatingWordlength) {
        std::string integers =
            std::string(14, ' ') + IntegerValueText(d.QuantizedTaps[static_cast<std::size_t>(i - 1)], d.Scale);
        if (right)
            integers += std::string(24, ' ') +
                        IntegerValueText(d.QuantizedTaps[static_cast<std::size_t>(rows + i - 1)], d.Scale);
        lines.push_back(integers);
    }
    return lines;
}

std::vector<std::string> FirResponseLines(const QuantizerDesign& d) {
    // Only half of the symmetric response is stored. In an odd length the middle tap has no mirror
    // partner, which is why OddLength goes along.
    const TapSums sums = SymmetricTapSums(d.QuantizedTaps, d.OddLength);
    const float dc = sums.dc, worst = sums.worstCase;
    const bool fixed = d.Wordlength != kFloatingWordlength;
    // 64 bits: a long filter's sum can pass the 32-bit range at 23 bits.
    const auto integer = [&](float v) {
        // This takes the floor of the scaled sum, not the nearest integer as for single
        // coefficients: -0.3 at scale 128 is -38.4 and prints as -39.
        return pc::PrintForm(std::floor(static_cast<double>(v) * static_cast<double>(d.Scale)));
    };
    ListingText t;
    t.Tab(18);
    t.Put("Filter response to d-c =" + pc::PrintForm(dc));
    if (fixed) t.Put(", " + integer(dc));
    t.End();
    t.Tab(5);
    t.Put("Filter response to worst case input =" + pc::PrintForm(worst));
    if (fixed) {
        t.Put(", " + integer(worst));
        // The first End closes the worst-case line and the second adds an empty one. The End after
        // this block then closes the range line, or the worst-case line itself when the design is
        // floating point.
        t.End();
        t.End();
        t.Tab(20);
        // Two's complement has one more negative value: scale 128 gives -128 to +127.
        t.Put("(Integer range is -" + pc::PrintForm(d.Scale) + " to +" +
              pc::PrintForm(d.Scale - 1.0f) + ")");
    }
    t.End();
    return t.lines;
}

std::vector<std::string> HexHeaderLines(const QuantizerDesign& d, std::string_view dataFileName) {
    ListingText t;
    t.Put("* Coefficients from file " + NamePart(std::string(dataFileName)) + " for wordlength of" +
          pc::PrintForm(static_cast<float>(d.Wordlength)) + " bits plus sign *");
    t.End();
    t.End();
    t.Tab(10);
    t.Put("COEFF    DECIMAL       INTEGER   HEX(2's-complement)");
    t.End();
    return t.lines;
}

std::string HexSectionLine(const QuantizerDesign& d, char letter, int i) {
    const Section& q = d.QuantizedSections[static_cast<std::size_t>(i - 1)];
    float v = 0.0f;
    switch (letter) {
        case 'A': v = q.A; break;
        case 'B': v = q.B; break;
        case 'C': v = q.C; break;
        case 'D': v = q.D; break;
        // E is also what a letter outside A to D selects.
        default: v = q.E; break;
    }
    const HexTexts h = HexCoefficient(v, d.Wordlength);
    // The field between the backslashes is 8 characters wide, like the integer text that
    // HexCoefficient pads on the left.
    return std::string(9, ' ') + pc::UsingText(std::string(1, letter) +
                                                   "(##)   ##.#######    \\      \\       & &  ",
                                               {i, v, h.integer, h.hex, h.marker});
}

std::string HexTapLine(const QuantizerDesign& d, int i) {
    // Taps past the stored half are read from their mirror image: with Length 5 and HalfLength 3,
    // taps 4 and 5 use stored taps 2 and 1.
    const int k = i <= d.HalfLength ? i : d.Length - i + 1;
    const float v = d.QuantizedTaps[static_cast<std::size_t>(k - 1)];
    const HexTexts h = HexCoefficient(v, d.Wordlength);
    // The template prints this integer in a numeric field, so the text is turned back into a
    // number.
    const int integer = static_cast<int>(pc::Val(h.integer));
    // The printed index starts at 0, so tap 1 appears as H(0).
    return std::string(7, ' ') + pc::UsingText("H(####)   ##.#######    ########       & &  ",
                                               {i - 1, v, integer, h.hex, h.marker});
}

}  // namespace velkor::kestavin
