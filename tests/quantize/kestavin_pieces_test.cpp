// The quantizer's screen-free pieces: the design read from a file's text,
// the STORE block, and the lines of its listings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e_util.h"
#include "quantize/kestavin/design_file.h"
#include "quantize/kestavin/listing_lines.h"
#include "quantize/kestavin/poles_zeros.h"
#include "lib/dialogs.h"
#include "plot/hardcopy.h"

namespace fs = std::filesystem;
using namespace velkor;
using namespace velkor::kestavin;

namespace {

const std::string kWalks = std::string(VELKOR_QUANTIZE_TEST_DATA) + "/walks/";

// The section counts must fit the order: two biquads and one first-order section give 2 * 2 + 1 =
// 5. For an IIR design, OddLength tells that the order is odd.
TEST(KestavinDesign, AnIirFileFillsTheDesign) {
    QuantizerDesign d;
    const DesignReading r = ReadQuantizerDesign(e2e::ReadFile(kWalks + "BUTTR05A.FDF"), d);
    ASSERT_EQ(r.outcome, DesignOutcome::Loaded);
    EXPECT_EQ(r.filterOrder, 5);
    EXPECT_EQ(d.Kind, "IIR");
    EXPECT_EQ(d.TypeName, "LOWPASS");
    EXPECT_EQ(d.BandIndex, kBandLowpass);
    EXPECT_TRUE(d.OddLength);
    EXPECT_EQ(d.BiquadCount, 2);
    EXPECT_TRUE(d.HasFirstOrder);
    EXPECT_EQ(d.TotalSections, 3);
    EXPECT_EQ(d.Fs, 10000.0f);
    EXPECT_EQ(d.FP1, 1000.0f);
    EXPECT_EQ(d.FA1, 2000.0f);
    EXPECT_EQ(d.Amax, 0.5f);
    EXPECT_EQ(d.Amin, 40.0f);
    ASSERT_EQ(d.DesignSections.size(), 3u);
    // The first-order section comes last, after the biquads, so index 2 is the one that holds it
    // here.
    EXPECT_EQ(d.DesignSections[2].C, -0.509525478f);
    // Reading a file leaves the design unquantized: the quantized sections start as a copy of the
    // design's and the wordlength is the floating-point one until QuantizeDesign is called.
    EXPECT_EQ(d.QuantizedSections, d.DesignSections);
    EXPECT_EQ(d.Wordlength, kFloatingWordlength);
}

TEST(KestavinDesign, AFirFileFillsTheBandTableAndTheSpecification) {
    QuantizerDesign d;
    ASSERT_EQ(ReadQuantizerDesign(e2e::ReadFile(kWalks + "KSR31A.FDF"), d).outcome, DesignOutcome::Loaded);
    EXPECT_EQ(d.Kind, "FIR");
    EXPECT_EQ(d.Length, 31);
    // Only half of a symmetric response is kept, centre tap included: (31 + 1) / 2 = 16.
    EXPECT_EQ(d.HalfLength, 16);
    EXPECT_TRUE(d.OddLength);
    EXPECT_EQ(d.FirBandCount, 2);
    EXPECT_EQ(d.BandKind[1], "STOP");
    EXPECT_FLOAT_EQ(d.FP1, 1000.0f);
    EXPECT_FLOAT_EQ(d.FA1, 1500.0f);
    EXPECT_FLOAT_EQ(d.Amax, 0.0868f);
    EXPECT_FLOAT_EQ(d.Amin, 46.0206f);
    EXPECT_EQ(d.QuantizedTaps, d.DesignTaps);
    QuantizerDesign multi;
    ASSERT_EQ(ReadQuantizerDesign(e2e::ReadFile(kWalks + "EQR41M.FDF"), multi).outcome, DesignOutcome::Loaded);
    EXPECT_EQ(multi.BandIndex, kBandMultiband);
    // A multiband design has no single pair of edges or attenuations, so these fields stay zero.
    // Since such quantities are not negative, a zero sum shows that each of them is zero.
    EXPECT_EQ(multi.FP1 + multi.FP2 + multi.FA1 + multi.FA2 + multi.Amax + multi.Amin, 0.0f);
}

// Refusals differ by how far the reading gets: no text, text that does not identify a filter, and
// a recognized filter whose contents cannot be used, such as order 0 or a file cut after 400
// characters.
TEST(KestavinDesign, TextsItRefuseLeaveTheDesignAlone) {
    const struct {
        const char* name;
        std::string text;
        DesignOutcome outcome;
    } table[] = {
        {"empty", "", DesignOutcome::Empty},
        {"no kind", "\"<E>\",\"X\",1\r\n 1  0 \r\n", DesignOutcome::NotFilterFile},
        {"short line", "abc\r\n", DesignOutcome::NotFilterFile},
        {"order 0", "\"<S>IIR Filter Specifications -- BUTTERWORTH\"\r\n\"   Type=\",\"LOWPASS\"\r\n\"   Order= \",0\r\n",
         DesignOutcome::Refused},
        {"cut short", e2e::ReadFile(kWalks + "ELLIP08A.FDF").substr(0, 400), DesignOutcome::Refused},
    };
    for (const auto& t : table) {
        QuantizerDesign d;
        // A marker value set beforehand: if a refused reading had begun to fill the design, Kind
        // would no longer be "kept".
        d.Kind = "kept";
        const DesignReading r = ReadQuantizerDesign(t.text, d);
        EXPECT_EQ(r.outcome, t.outcome) << t.name;
        EXPECT_EQ(d.Kind, "kept") << t.name;
        EXPECT_FALSE(StartFailureLines(r, "C:\\X.FDF").empty()) << t.name;
    }
}

// STORE appends to the file it read, never to a file made anew.
TEST(KestavinDesign, StoreAppendsOnlyToTheFileThatIsThere) {
    // The variable set next maps drive C: to this fresh folder, so the "C:\\" paths below reach
    // files here. It must be set before the first store.
    const std::string folder = e2e::NewFolder("store");
    ::setenv("VELKOR_DRIVE_C", folder.c_str(), 1);
    const std::string design = e2e::ReadFile(kWalks + "BUTTR05A.FDF");
    e2e::Touch(folder + "/BUTTR05A.FDF", design);
    QuantizerDesign d;
    ASSERT_EQ(ReadQuantizerDesign(design, d).outcome, DesignOutcome::Loaded);
    QuantizeDesign(d, 12);
    ASSERT_TRUE(StoreQuantizedBlock(d, "C:\\BUTTR05A.FDF").ok);
    // The expected block comes from the same formatter, so this comparison is about placement: the
    // original text must survive byte for byte with the block directly after it.
    std::string block;
    ASSERT_TRUE(FormatCoefficientBlock(FilterKind::Iir, QuantizedBlock(d), block).ok);
    EXPECT_EQ(e2e::ReadFile(folder + "/BUTTR05A.FDF"), design + block);

    // A missing file must give a failure with a message and must not be created, since a block
    // without its design would be useless to a reader.
    const Status gone = StoreQuantizedBlock(d, "C:\\GONE.FDF");
    EXPECT_FALSE(gone.ok);
    EXPECT_FALSE(gone.message.empty());
    EXPECT_FALSE(fs::exists(folder + "/GONE.FDF"));
    // A path that exists but is a directory must fail as well, so existence alone is not enough.
    fs::create_directory(folder + "/DIR.FDF");
    EXPECT_FALSE(StoreQuantizedBlock(d, "C:\\DIR.FDF").ok);
    ::unsetenv("VELKOR_DRIVE_C");
}

// The smallest handy odd-length design: five taps mirrored about the centre, stored as H(0), H(1)
// and the centre H(2). The values are exact in binary, so the expected texts do not depend on
// rounding. Callers choose the wordlength with QuantizeDesign.
QuantizerDesign FivetapDesign() {
    QuantizerDesign d;
    d.Kind = "FIR";
    d.TypeName = "LOWPASS";
    d.BandIndex = kBandLowpass;
    d.Length = 5;
    d.HalfLength = 3;
    d.OddLength = true;
    d.DesignTaps = {0.125f, -0.25f, 1.0f};
    d.QuantizedTaps = d.DesignTaps;
    return d;
}

TEST(KestavinListingLines, AnOddLengthTapTableAndItsResponses) {
    QuantizerDesign d = FivetapDesign();
    QuantizeDesign(d, 8);
    // The three stored taps fill two columns downwards: H(0) and H(1) in the first, H(2) at the
    // top of the second. That makes two rows, the second of them half empty.
    EXPECT_EQ(FirTapRows(d), 2);
    const auto row1 = FirTapRowLines(d, 1);
    ASSERT_EQ(row1.size(), 2u);
    EXPECT_EQ(row1[0].substr(0, 12), "    H(   0) ");
    EXPECT_NE(row1[0].find("= H(   4)      H(   2) = "), std::string::npos) << row1[0];
    // Each tap is shown with its mirror, H(n) with H(4 - n). The centre tap is its own mirror, so
    // the row ends with H(2) again.
    EXPECT_EQ(row1[0].substr(row1[0].size() - 7), "H(   2)");
    // The integers stand under their taps: 0.125 * 256 = 32. The centre tap of exactly 1 has no
    // integer text, so its field is 14 blanks.
    EXPECT_EQ(row1[1], std::string(14, ' ') + " 32           " + std::string(24, ' ') + std::string(14, ' '));
    const auto row2 = FirTapRowLines(d, 2);
    EXPECT_EQ(row2[0].find("H(   1)"), 4u);
    EXPECT_EQ(row2[0].find("H(   3)"), 29u);  // 4 + 10 + 12 + 3
    EXPECT_EQ(row2[0].find("H(   2)"), std::string::npos);
    // The centre tap counts once: dc = 2 (0.125 - 0.25) + 1, worst = 2 (0.375) + 1.
    const auto sums = FirResponseLines(d);
    ASSERT_EQ(sums.size(), 4u);
    // At 8 bits the scale is 256, so .75 becomes 192 and 1.75 becomes 448. The second lies beyond
    // the +255 of the range line, which lets the reader see that the worst case would overflow.
    EXPECT_EQ(sums[0], std::string(17, ' ') + "Filter response to d-c = .75 ,  192 ");
    EXPECT_EQ(sums[1], std::string(4, ' ') + "Filter response to worst case input = 1.75 ,  448 ");
    EXPECT_EQ(sums[3], std::string(19, ' ') + "(Integer range is - 256  to + 255 )");
    // Wordlength 24 means floating point. The integers and the range line then have no meaning, so
    // the sums shrink from four lines to two and a tap row from two lines to one.
    QuantizeDesign(d, 24);
    const auto floating = FirResponseLines(d);
    ASSERT_EQ(floating.size(), 2u);
    EXPECT_EQ(floating[1], std::string(4, ' ') + "Filter response to worst case input = 1.75 ");
    EXPECT_EQ(FirTapRowLines(d, 1).size(), 1u);
}

TEST(KestavinListingLines, HexLinesOfTapsAndSections) {
    QuantizerDesign d = FivetapDesign();
    QuantizeDesign(d, 8);
    // The whole impulse response, mirrored: tap 5 is tap 1; a tap of exactly 1 lists 0.
    EXPECT_EQ(HexTapLine(d, 5), HexTapLine(d, 1).replace(9, 4, "   4"));
    EXPECT_EQ(HexTapLine(d, 3), "       H(   2)    1.0000000           0             ");
    // 8 bits plus sign need three hex digits, so -64 is 4096 - 64 = FC0.
    EXPECT_EQ(HexTapLine(d, 2), "       H(   1)   -0.2500000         -64       FC0      ");
    QuantizerDesign s;
    s.Kind = "IIR";
    s.DesignSections = {{.A = 0.25f, .D = 2.0f, .E = 1.0f, .B = -1.5f, .C = 0.5f}};
    QuantizeDesign(s, 12);
    EXPECT_EQ(HexSectionLine(s, 'B', 1), "         B( 1)   -1.5000000       -3072       F400  *2  ");
    // A section coefficient of exactly 2 leaves the integer column blank, unlike a tap of 1, which
    // lists 0 there.
    EXPECT_EQ(HexSectionLine(s, 'D', 1), "         D( 1)    2.0000000                         ");
    QuantizeDesign(s, 11);
    EXPECT_EQ(HexSectionLine(s, 'B', 1), "         B( 1)   -1.5000000       -1536       A00  *2  ");
    // The columns run A, D, E, B, C. At 11 bits the scale is 2048: A gives 512, C gives 1024, B is
    // halved to -1536 with its marker, and D and E are blank because they are 2 and 1.
    EXPECT_EQ(IirSectionLines(s, 1)[1],
              std::string(6, ' ') + " 512          " + std::string(14, ' ') + std::string(14, ' ') +
                  "-1536 *2      " + " 1024         ");
}

TEST(KestavinListingLines, TheFirstOrderNumeratorFollowsTheBandType) {
    QuantizerDesign d;
    d.Kind = "IIR";
    d.BiquadCount = 0;
    d.HasFirstOrder = true;
    d.TotalSections = 1;
    d.DesignSections = {{.A = 0.5f, .D = 1.0f, .E = 1.0f, .B = 1.0f, .C = -0.5f}};
    // The quantized sections are filled by hand because QuantizeDesign is not called here.
    d.QuantizedSections = d.DesignSections;
    const struct {
        int16_t band;
        const char* numerator;
    } table[] = {{kBandLowpass, "1 + Z^-1"}, {kBandBandpass, "1 + Z^-1"}, {kBandHighpass, "1 - Z^-1"},
                 {kBandBandstop, "1 - Z^-1"}};
    for (const auto& t : table) {
        // The band type is all that changes between the cases, so the sign in the numerator can
        // come from nowhere else; the coefficients stay the same.
        d.BandIndex = t.band;
        const auto lines = IirFirstOrderLines(d);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], std::string(38, ' ') + t.numerator) << t.band;
    }
}

// The quantizer's form of the pole/zero hard-copy header.
TEST(KestavinPoleZero, TheHardCopyHeaderNamesTheWordlength) {
    const std::string title = MakeTitleLine("C:\\BUTTR05A.FDF", TitleLineForm::Narrow);
    const std::string head = "\r\n" + std::string(24, ' ') + "P O L E S   A N D   Z E R O S\r\n" + title + "\r\n";
    // A wordlength counts the bits without the sign, hence "6 bits plus sign", while 24 is worded
    // as floating point instead of as a number of bits.
    EXPECT_EQ(PoleZeroHeader(title, {.quantizedWordlength = 6}),
              head + std::string(21, ' ') + "Coefficient wordlength = 6 bits plus sign\r\n\r\n");
    EXPECT_EQ(PoleZeroHeader(title, {.quantizedWordlength = 24}),
              head + std::string(21, ' ') + "Coefficient wordlength = floating point\r\n\r\n");
    // The realization program's header is unchanged.
    EXPECT_NE(PoleZeroHeader(title).find("Floating point coefficients"), std::string::npos);
}

// The quantized sections in file order, the first-order one apart.
TEST(KestavinPoleZero, SectionsInFileOrder) {
    QuantizerDesign d;
    ASSERT_EQ(ReadQuantizerDesign(e2e::ReadFile(kWalks + "BUTTR05A.FDF"), d).outcome, DesignOutcome::Loaded);
    // Quantizing after loading matters: until then the quantized sections equal the design's, and
    // the checks below could not tell which were used.
    QuantizeDesign(d, 6);
    const PoleZeroSections p = QuantizedPoleZeroSections(d);
    ASSERT_EQ(p.biquads.size(), 2u);
    // Section numbers count from 1 in file order, so the biquad at index 1 is number 2. The
    // first-order section keeps its file number 3 although it is held apart from the biquads.
    EXPECT_EQ(p.biquads[1].number, 2);
    EXPECT_EQ(p.biquads[1].B, d.QuantizedSections[1].B);
    ASSERT_TRUE(p.firstOrder.has_value());
    EXPECT_EQ(p.firstOrder->number, 3);
    EXPECT_EQ(p.firstOrder->C, d.QuantizedSections[2].C);
    EXPECT_EQ(p.samplingFrequency, 10000.0f);
}

}  // namespace
