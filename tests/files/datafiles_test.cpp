// Round trips of every block kind against hand-written fixture files.
#include "shell/datafiles.h"

#include <gtest/gtest.h>

#include "temp_drive.h"

namespace {

using velkor::testing::Fixture;
using namespace velkor;

// Drops each carriage return wherever it stands, which turns CRLF line ends into LF and leaves the
// rest of the text as it was.
std::string WithLf(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

// Changes the first match and returns the text as it was if there is none, after reporting the
// missing pattern. EXPECT is used because ASSERT cannot return from a function that yields a
// value.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Reading the fixture and writing it again gives its bytes back, and the
// LF-only form of the file reads the same.
void ExpectRoundTrip(const std::string& name, FilterDataFile& file) {
    // The ASSERTs here leave this helper, not the test that called it. Callers carry on with
    // whatever file holds, so they have to check sizes themselves before they index.
    const std::string text = Fixture(name);
    ASSERT_FALSE(text.empty()) << name;
    Status s = ReadFilterDataFile(text, file);
    ASSERT_TRUE(s.ok) << name << ": " << s.message;
    std::string written;
    s = FormatFilterDataFile(file, written);
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(written, text) << name;
    FilterDataFile lf;
    // The LF text is read into a second object, so nothing from the first read can help it.
    // Writing that object must give the CRLF text again: line ends are the writer's choice and are
    // not remembered from the input.
    s = ReadFilterDataFile(WithLf(text), lf);
    ASSERT_TRUE(s.ok) << s.message;
    std::string again;
    ASSERT_TRUE(FormatFilterDataFile(lf, again).ok);
    EXPECT_EQ(again, text) << name << " read with LF line ends";
}

TEST(DataFiles, IirDesignWithAppendedBlocks) {
    FilterDataFile f;
    ExpectRoundTrip("IIR_ORDER5.FDF", f);
    EXPECT_EQ(f.kind, FilterKind::Iir);
    EXPECT_EQ(f.iirSpec.approximation, "BUTTERWORTH");
    EXPECT_EQ(f.iirSpec.typeName, "LOWPASS");
    EXPECT_EQ(f.iirSpec.order, 5);
    // Float checks are exact throughout. The reader must turn the decimal text into the nearest
    // single-precision value, as the compiler does with the literal; a detour that rounds
    // differently would fail on numbers such as 0.05 or -1.2345678.
    EXPECT_EQ(f.iirSpec.samplingFrequency, 10000.0f);
    EXPECT_EQ(f.iirSpec.passRipple, 0.5f);
    // Order 5: two second-order sections and the first-order one last.
    ASSERT_EQ(f.design.sections.size(), 3u);
    EXPECT_EQ(f.design.sections[0].number, 2);
    EXPECT_EQ(f.design.sections[0].A, 0.05f);
    EXPECT_EQ(f.design.sections[0].B, -1.2345678f);
    EXPECT_EQ(f.design.sections[1].A, 1.5e-7f);
    EXPECT_EQ(f.design.sections[2].E, -1.0f);
    EXPECT_EQ(f.design.wordlength, 24);
    ASSERT_EQ(f.appended.size(), 5u);
    // The second <C> block is the quantized one; the design block stays first.
    const auto& q = std::get<CoefficientBlock>(f.appended[0]);
    EXPECT_EQ(q.wordlength, 12);
    // -1.234375 is -1264/1024, the design's -1.2345678 rounded to steps of 1/1024, so this value
    // cannot have come from the design block.
    EXPECT_EQ(q.sections[0].B, -1.234375f);
    const auto& fr = std::get<FrequencyResponseBlock>(f.appended[1]);
    ASSERT_EQ(fr.points.size(), 3u);
    EXPECT_EQ(fr.points[2].db, -12345680.0f);
    EXPECT_EQ(fr.points[1].phase, -135.25f);
    EXPECT_EQ(fr.lastSection, 3);
    const auto& imp = std::get<TimeResponseBlock>(f.appended[2]);
    EXPECT_EQ(imp.kind, ResponseKind::Impulse);
    EXPECT_EQ(imp.formText, ", A1 <> 1");
    // The header states the last index, 199, so there is one sample more. The closing 0 of the run
    // is not a sample and must not be counted. In the forced response below, 64 gives 65 in the
    // same way.
    ASSERT_EQ(imp.samples.size(), 200u);
    EXPECT_EQ(imp.samples[1], -0.5f);
    EXPECT_EQ(imp.topology, "MERGED");
    EXPECT_EQ(imp.scaling, "NONE");
    const auto& forced = std::get<TimeResponseBlock>(f.appended[3]);
    EXPECT_EQ(forced.kind, ResponseKind::Forced);
    EXPECT_EQ(forced.formText, ", A1 =  1");
    EXPECT_EQ(forced.excitationFile, "C:\\DATA\\PULSE.EXC");
    EXPECT_EQ(forced.excitationScale, 0.05f);
    EXPECT_EQ(forced.coefficientWordlength, 12);
    EXPECT_EQ(forced.samples.size(), 65u);
    const auto& step = std::get<TimeResponseBlock>(f.appended[4]);
    EXPECT_EQ(step.kind, ResponseKind::Step);
    EXPECT_EQ(step.samples[1], 1.5e-7f);
}

TEST(DataFiles, TimeResponseLinesBreakAfterEvery64thIndex) {
    const std::string text = Fixture("IIR_ORDER5.FDF");
    const std::size_t start = text.find("\"<I>");
    const std::size_t end = text.find("\"<T>");
    std::vector<std::size_t> counts;
    // Skips the two header lines: the inner find stops at the end of the first, the outer one at
    // the end of the second, and p lands on the first line of numbers.
    std::size_t p = text.find("\r\n", text.find("\r\n", start) + 2) + 2;
    while (p < end) {
        const std::size_t e = text.find("\r\n", p);
        std::size_t n = 0;
        // Counts a number where a non-blank follows a blank or opens the line, so the blanks
        // around the numbers do not matter. Indexes 0 to 64 make 65 on the first line, and 65 to
        // 128 make 64 on the next.
        for (std::size_t i = p; i < e; ++i)
            if (text[i] != ' ' && (i == p || text[i - 1] == ' ')) ++n;
        counts.push_back(n);
        p = e + 2;
    }
    // 200 samples: 65, 64, 64, then samples 193-199 and the closing 0.
    EXPECT_EQ(counts, (std::vector<std::size_t>{65, 64, 64, 8}));
    // 65 samples: the closing 0 stands alone.
    const std::string forced = text.substr(end, text.find("\"<U>") - end);
    EXPECT_NE(forced.find("\r\n 0 \r\n"), std::string::npos);
}

// The file stores half of the symmetric taps, the middle one included when the length is odd. The
// checks after the taps make sure that the parts an equiripple file may carry stay unset for this
// design.
TEST(DataFiles, KaiserDesignOddLength) {
    FilterDataFile f;
    ExpectRoundTrip("FIR_KAISER31.FDF", f);
    EXPECT_EQ(f.kind, FilterKind::Fir);
    EXPECT_EQ(f.firSpec.method, "Kaiser Window Linear Phase");
    EXPECT_EQ(f.firSpec.length, 31);
    ASSERT_EQ(f.firSpec.bands.size(), 2u);
    EXPECT_EQ(f.firSpec.bands[1].kind, "STOP");
    EXPECT_EQ(f.firSpec.bands[1].low, 0.15f);
    EXPECT_EQ(f.design.taps.size(), 16u);  // (31 + 1) div 2
    EXPECT_EQ(f.design.taps[0], -0.001f);
    EXPECT_EQ(f.design.taps[2], 0.0035f);
    EXPECT_FALSE(f.design.equirippleHeader);
    EXPECT_FALSE(f.dmr.has_value());
    EXPECT_FALSE(f.zohCompensated);
    ASSERT_EQ(f.appended.size(), 3u);
    EXPECT_EQ(std::get<CoefficientBlock>(f.appended[0]).wordlength, 8);
    EXPECT_EQ(std::get<FrequencyResponseBlock>(f.appended[1]).points.size(), 2u);
    const auto& sine = std::get<TimeResponseBlock>(f.appended[2]);
    EXPECT_EQ(sine.kind, ResponseKind::Sinusoidal);
    EXPECT_EQ(sine.formText, "");
    EXPECT_EQ(sine.sineFrequency, 1000.0f);
    EXPECT_EQ(sine.sineLevel, 0.5f);
}

// With 32 taps the division (32 + 1) div 2 drops the half and gives 16, the same number as for
// length 31, so the tap count alone cannot tell the length. The middle desired-magnitude band has
// no points; it still has to keep its place, or band 3's point would move to band 2.
TEST(DataFiles, EquirippleDesignWithDesiredMagnitudeAndZoh) {
    FilterDataFile f;
    ExpectRoundTrip("FIR_EQR32.FDF", f);
    EXPECT_EQ(f.firSpec.typeName, "MULTIBAND");
    EXPECT_EQ(f.design.taps.size(), 16u);  // 32 taps: 16 as well
    EXPECT_TRUE(f.design.equirippleHeader);
    ASSERT_TRUE(f.dmr.has_value());
    EXPECT_EQ(f.dmr->firstLine, "\"<DMR>\",\"SHAPED PASSBAND\"");
    EXPECT_EQ(f.dmr->label, "SHAPED PASSBAND");
    EXPECT_EQ(f.dmr->samplingFrequency, 48000.0f);
    ASSERT_EQ(f.dmr->bands.size(), 3u);
    EXPECT_EQ(f.dmr->bands[0].size(), 2u);
    EXPECT_EQ(f.dmr->bands[1].size(), 0u);
    EXPECT_EQ(f.dmr->bands[2][0].db, -1.0f);
    EXPECT_TRUE(f.zohCompensated);
}

// The fixture has a later coefficient block of wordlength 12. Still finding 24 and the unrounded B
// shows that it did not replace the design, and the empty appended list shows that later blocks
// are not kept.
TEST(DataFiles, DesignReaderTakesTheFirstCoefficientBlock) {
    FilterDataFile f;
    const Status s = ReadFilterDesign(Fixture("IIR_ORDER5.FDF"), f);
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(f.design.wordlength, 24);
    EXPECT_EQ(f.design.sections[0].B, -1.2345678f);
    EXPECT_TRUE(f.appended.empty());
}

// The altered text is written back and compared with the original fixture. That proves equal
// values and also that the writer has one form for each number, whatever form was read.
TEST(DataFiles, OtherNumberFormsReadAlike) {
    // Leading zeros, lower-case and D exponents, a plus sign and extra blanks
    // in a run all read to the same values.
    std::string text = Fixture("IIR_ORDER5.FDF");
    text = Replace(text, "2,.05,2,1,-1.2345678,.45", "2,0.05,2.0,+1,-1.2345678e0,0.45");
    text = Replace(text, "1,1.5E-07,2,1,-.9,.2", "1,1.5d-7,2,1,-0.9,2E-01");
    text = Replace(text, "\"   Stopband loss:\",40", "\"   Stopband loss:\", 40 ");
    FilterDataFile f;
    const Status s = ReadFilterDataFile(text, f);
    ASSERT_TRUE(s.ok) << s.message;
    std::string written;
    ASSERT_TRUE(FormatFilterDataFile(f, written).ok);
    EXPECT_EQ(written, Fixture("IIR_ORDER5.FDF"));
}

TEST(DataFiles, DesiredMagnitudeFileCopiedWhole) {
    // The desired-magnitude file holds its sampling frequency as a list line;
    // the copy carries it as a print line.
    const std::string dmrFile =
        "\"<DMR>\",\"SHAPED PASSBAND\"\r\n48000\r\n2\r\n0,0\r\n.1,-.5\r\n0\r\n1\r\n.35,-1\r\n";
    DmrBlock d;
    // The 3 is the number of bands to read; the file does not state it. Each band is a count line
    // and then that many points, so this file gives 2, 0 and 1 points.
    Status s = ReadDmrFile(dmrFile, 3, d);
    ASSERT_TRUE(s.ok) << s.message;
    std::string block;
    ASSERT_TRUE(FormatDmrBlock(d, block).ok);
    const std::string fdf = Fixture("FIR_EQR32.FDF");
    EXPECT_NE(fdf.find(block), std::string::npos) << block;
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"not a DMR file", "\"<E>X\"\r\n1\r\n", "...not a DMR file..."},
        {"tag shifted", " \"<DMR>\",\"X\"\r\n", "...not a DMR file..."},
        {"ends early", dmrFile.substr(0, dmrFile.find("1\r\n.35")),
         "...end of file encountered..."},
        {"point not a number", Replace(dmrFile, ".1,-.5", ".1,x"), "is not a number"},
    };
    for (const Case& c : cases) {
        // The block is filled before the call so that a refused read can be seen to leave it
        // alone. The "ends early" and "point not a number" cases matter most here, as they fail
        // after the tag has already been accepted.
        DmrBlock kept;
        kept.label = "kept";
        s = ReadDmrFile(c.text, 3, kept);
        EXPECT_FALSE(s.ok) << c.what;
        EXPECT_NE(s.message.find(c.message), std::string::npos) << c.what << ": " << s.message;
        EXPECT_EQ(kept.label, "kept");
    }
}

TEST(DataFiles, ExcitationFiles) {
    struct Case {
        const char* file;
        const char* label;
        std::vector<float> samples;
    };
    const Case cases[] = {{"PULSE.EXC", "TEST SIGNAL, PULSE", {0, 1, 0.5f, -0.25f, 1.5e-7f}},
                          {"EMPTYLBL.EXC", "", {1, -1}}};
    for (const Case& c : cases) {
        const std::string text = Fixture(c.file);
        // Both line-end forms go through the same checks, and both must be written back as the
        // CRLF fixture. An empty label is a real case: its first line is just "<E>" in quotes, 5
        // characters and the line end, which makes the 7 bytes compared below.
        for (const std::string& t : {text, WithLf(text)}) {
            ExcitationFile e;
            const Status s = ReadExcitationFile(t, e);
            ASSERT_TRUE(s.ok) << c.file << ": " << s.message;
            EXPECT_EQ(e.label, c.label);
            EXPECT_EQ(e.count, static_cast<int16_t>(c.samples.size()));
            EXPECT_EQ(e.samples, c.samples);
            std::string written;
            ASSERT_TRUE(FormatExcitationFile(e, written).ok);
            EXPECT_EQ(written, text) << c.file;
        }
    }
    EXPECT_EQ(Fixture("EMPTYLBL.EXC").substr(0, 7), "\"<E>\"\r\n");
}

// The count keeps what the file states, 20000, while the samples stop at 16384, so code that loops
// over the samples must go by the vector's size and not by count. The test never sets big.count;
// the writer takes the number from the samples.
TEST(DataFiles, ExcitationReaderUsesAtMost16384Samples) {
    ExcitationFile big;
    big.label = "LONG";
    big.samples.assign(20000, 0.25f);
    std::string text;
    ASSERT_TRUE(FormatExcitationFile(big, text).ok);
    ExcitationFile e;
    ASSERT_TRUE(ReadExcitationFile(text, e).ok);
    EXPECT_EQ(e.count, 20000);
    EXPECT_EQ(e.samples.size(), 16384u);
}

TEST(DataFiles, WritersRefuseWhatCouldNotBeReadBack) {
    IirSpecBlock spec{"BUTTERWORTH", "LOWPASS", 4, 1000, 100, 0, 200, 0, 1, 40};
    std::string out;
    EXPECT_TRUE(FormatIirSpecBlock(spec, out).ok);
    const std::size_t size = out.size();
    struct Case {
        const char* what;
        IirSpecBlock spec;
    };
    // Each copy spoils one field. A NaN has no text that reads back as a number, a quote inside a
    // name would end the quoted string early, and 0 is an order the reader refuses.
    IirSpecBlock nan = spec, quote = spec, order = spec;
    nan.passRipple = std::numeric_limits<float>::quiet_NaN();
    quote.typeName = "LOW\"PASS";
    order.order = 0;
    // The text written for the valid block stays in out, so an unchanged size shows that a refused
    // block adds nothing, not even its first lines.
    for (const Case& c : {Case{"NaN", nan}, Case{"quote", quote}, Case{"order", order}}) {
        const Status s = FormatIirSpecBlock(c.spec, out);
        EXPECT_FALSE(s.ok) << c.what;
        EXPECT_FALSE(s.message.empty());
        EXPECT_EQ(out.size(), size) << c.what;  // nothing of a refused block is written
    }
    FilterDataFile f;
    f.iirSpec = spec;
    // Order 4 is two second-order sections, so a third one contradicts the order, and the file is
    // refused although its specification block alone is valid.
    f.design.sections.resize(3);  // order 4 needs 2
    EXPECT_FALSE(FormatFilterDataFile(f, out).ok);
    TimeResponseBlock t;
    // The accepted form is ", A1 =  1" with two blanks, as in the forced response of the fixture.
    // One blank fewer is refused, because the text is compared as it stands.
    t.formText = ", A1 = 1";
    t.samples = {1};
    EXPECT_FALSE(FormatTimeResponseBlock(t, out).ok);
}

class DataFileOnDisk : public velkor::testing::TempDrive {};

TEST_F(DataFileOnDisk, CreateAndAppend) {
    const std::string design = Fixture("FIR_KAISER31.FDF");
    // The head ends where the quantized coefficient block of wordlength 8 begins; the 8 in the
    // pattern keeps it from matching the design's own block. Creating with the head and appending
    // the rest must give the fixture byte for byte, so neither step may add a line end or an end
    // mark.
    const std::string head = design.substr(
        0,
        design.find("\"<C>Coefficients (first half only...rest by symmetry) for wordlength \",8"));
    ASSERT_TRUE(CreateDataFile("C:\\KSR0031A.FDF", head).ok);
    ASSERT_TRUE(AppendToDataFile("C:\\KSR0031A.FDF", design.substr(head.size())).ok);
    std::string text;
    ASSERT_TRUE(LoadDataFile("C:\\KSR0031A.FDF", text).ok);
    EXPECT_EQ(text, design);
    const Status missing = LoadDataFile("C:\\NONE.FDF", text);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("File not found"), std::string::npos);
}

}  // namespace
