// Malformed files: each is refused with a message naming the fault.
#include <gtest/gtest.h>

#include "shell/datafiles.h"
#include "temp_drive.h"

namespace {

using velkor::testing::Fixture;
using namespace velkor;

// A pattern the fixture lacks is reported here, since the untouched text would otherwise be read
// without error and the blame would fall on the reader. Only the first match is replaced, so a
// pattern needs enough context to hit the intended block: "wordlength \",24\r\n2," takes in the
// start of the next line for that reason.
std::string Edit(const std::string& name, const std::string& from, const std::string& to) {
    std::string s = Fixture(name);
    const std::size_t at = s.find(from);
    if (at == std::string::npos)
        ADD_FAILURE() << "fixture " << name << " lacks " << from;
    else
        s.replace(at, from.size(), to);
    return s;
}

// The marker itself is cut off too. When it is not found, substr takes the whole fixture and no
// failure is raised here; the mistake then shows as a file that was expected to be refused but was
// read.
std::string Cut(const std::string& name, const std::string& before) {
    const std::string s = Fixture(name);
    return s.substr(0, s.find(before));
}

// The message is a fragment that names the place or the kind of fault, so wording around it may
// change. Where a line number is part of it, inserting or removing a fixture line breaks the case.
struct Malformed {
    const char* what;
    std::string text;
    const char* message;  // a part of the expected message
};

// Apart from a few texts written out in full, each case damages one spot of a fixture that
// otherwise reads well, so the refusal can be traced to that spot.
TEST(DataFilesMalformed, FilterDataFilesAreRefused) {
    const std::string iir = "IIR_ORDER5.FDF", kaiser = "FIR_KAISER31.FDF", eqr = "FIR_EQR32.FDF";
    const Malformed cases[] = {
        {"empty file", "", "File is empty"},
        {"Ctrl-Z only", "\x1a", "File is empty"},
        {"wrong kind", Edit(iir, "<S>IIR", "<S>XYZ"), "not an IIR or FIR"},
        {"kind shifted", Edit(iir, "\"<S>IIR", "\" <S>IIR"), "not an IIR or FIR"},
        {"short first line", "\"<S>\"\r\n", "not an IIR or FIR"},
        {"kind without its specification",
         Edit(iir, "<S>IIR Filter Specifications", "<S>IIR Filter Spec"), "Line 1"},
        {"unknown approximation", Edit(iir, "BUTTERWORTH", "BESSEL"), "approximation"},
        {"unknown type", Edit(iir, "\"LOWPASS\"", "\"ALLPASS\""), "filter type"},
        {"order not a number", Edit(iir, "\"   Order= \",5", "\"   Order= \",five"),
         "Line 3: the order is not"},
        {"order zero", Edit(iir, "\"   Order= \",5", "\"   Order= \",0"),
         "order 0 is out of range"},
        {"order beyond the limit", Edit(iir, "\"   Order= \",5", "\"   Order= \",30000"),
         "out of range"},
        {"order beyond 16 bits", Edit(iir, "\"   Order= \",5", "\"   Order= \",99999"),
         "out of range"},
        {"order larger than the sections", Edit(iir, "\"   Order= \",5", "\"   Order= \",7"),
         "Line 13"},
        {"order smaller than the sections", Edit(iir, "\"   Order= \",5", "\"   Order= \",3"),
         "Line 12"},
        {"missing item", Edit(iir, "\"   Passband:\",1000,0", "\"   Passband:\",1000"),
         "Line 5: the line ends"},
        {"extra item", Edit(iir, "\"   Passband ripple:\",.5", "\"   Passband ripple:\",.5,1"),
         "end of the line"},
        {"label changed", Edit(iir, "\"   Stopband loss:\"", "\"   Stopband:\""), "Stopband loss"},
        {"non-numeric coefficient", Edit(iir, "2,.05,2,1", "2,.05,x2,1"),
         "Line 10: section 1 D is not a number"},
        {"number with two points", Edit(iir, "-1.2345678", "-1.23.45678"), "section 1 B"},
        {"truncated in the sections", Cut(iir, "3,.25,1,-1,-.5,0"), "file ends before"},
        {"no coefficient block", Cut(iir, "\"<C>"), "coefficient block is missing"},
        {"design block not floating point",
         Edit(iir, "wordlength \",24\r\n2,", "wordlength \",16\r\n2,"), "floating point"},
        {"wordlength out of range", Edit(iir, "wordlength \",12", "wordlength \",40"),
         "wordlength 40"},
        {"unknown block", Edit(iir, "\"<F>Frequency", "\"<Q>Frequency"),
         "not the start of a block"},
        {"response steps larger than the lines",
         Edit(iir, "0,5000,2500,2,1,3", "0,5000,2500,3,1,3"), "response point 4"},
        {"negative steps", Edit(iir, "0,5000,2500,2,1,3", "0,5000,2500,-2,1,3"), "out of range"},
        {"missing phase", Edit(iir, "2500,-12.5,-135.25", "2500,-12.5"),
         "Line 20: the line ends before response point 2 phase"},
        {"time samples fewer than stated", Edit(iir, "199,16,\"MERGED\"", "250,16,\"MERGED\""),
         "sample 202"},
        {"time samples more than stated", Edit(iir, "199,16,\"MERGED\"", "150,16,\"MERGED\""),
         "more numbers than stated"},
        {"huge sample count", Edit(iir, "199,16,\"MERGED\"", "2000000000,16,\"MERGED\""),
         "out of range"},
        {"unknown form text", Edit(iir, ", A1 <> 1,", ", A1 <>1,"), "form text"},
        {"header without its suffix",
         Edit(iir,
              "<I>Impulse Response, A1 <> 1, for coefficient wordlength:", "<I>Impulse Response"),
         "time-response header"},
        {"truncated run", Cut(iir, " 0 \r\n\"<T>"), "file ends before"},
        {"forced block without scale", Edit(iir, "64,16,.05,\"CANONIC\"", "64,16,\"CANONIC\""),
         "scale factor"},
        {"taps fewer than the length", Edit(kaiser, "\"   Length = \",31", "\"   Length = \",41"),
         "coefficient 18"},
        {"taps more than the length", Edit(kaiser, "\"   Length = \",31", "\"   Length = \",21"),
         "more numbers"},
        {"band count larger than the bands",
         Edit(kaiser, "\"   No. of bands = \",2", "\"   No. of bands = \",3"), "band 3"},
        {"band count out of range",
         Edit(kaiser, "\"   No. of bands = \",2", "\"   No. of bands = \",10000"),
         "band count 10000"},
        {"band kind", Edit(kaiser, "\"STOP\"", "\"STAY\""), "PASS or STOP"},
        {"length beyond the limit", Edit(kaiser, "\"   Length = \",31", "\"   Length = \",20000"),
         "out of range"},
        {"non-numeric tap", Edit(kaiser, " .0625 ", " .06x5 "), "coefficient 10"},
        {"desired-magnitude count larger than the points",
         Edit(eqr, "\r\n2\r\n0,0", "\r\n9\r\n0,0"), "desired-magnitude band 1"},
        {"desired-magnitude negative count", Edit(eqr, "\r\n2\r\n0,0", "\r\n-2\r\n0,0"),
         "out of range"},
        {"desired-magnitude cut short", Cut(eqr, "1\r\n.35,-1"), "desired-magnitude band 3"},
        {"desired-magnitude in an IIR file", Fixture(iir) + "\"<DMR>\",\"X\"\r\n 1 \r\n",
         "not the start of a block"},
        {"zero-order-hold text changed",
         Edit(eqr, "<ZOH> Zero-order-hold distortion compensated", "<ZOH> yes"), "Zero-order-hold"},
    };
    for (const Malformed& c : cases) {
        // A fresh object for each case keeps anything left by one refused read from reaching the
        // next.
        FilterDataFile f;
        const Status s = ReadFilterDataFile(c.text, f);
        EXPECT_FALSE(s.ok) << c.what;
        // The fragment matters as much as the refusal: a damaged file may be turned down for
        // another reason further on, and the failure text prints the message that was given
        // instead.
        EXPECT_NE(s.message.find(c.message), std::string::npos) << c.what << ": " << s.message;
    }
}

// The fixture holds 5 samples. A stated 9 is missed at sample 7, two past the real count, just as
// 200 time samples run out at sample 202. The 70000 checks that the count is compared before it is
// narrowed: cut to 16 bits it would be 70000 - 65536 = 4464, a count that looks usable.
TEST(DataFilesMalformed, ExcitationFilesAreRefused) {
    const std::string exc = "PULSE.EXC";
    const Malformed cases[] = {
        {"empty file", "", "File is empty"},
        {"no excitation line", "\"<S>IIR\"\r\n1,2\r\n", "Excitation data sequence not found"},
        {"count not a number", Edit(exc, "\r\n5\r\n", "\r\nfive\r\n"),
         "sample count is not a number"},
        {"count zero", Edit(exc, "\r\n5\r\n", "\r\n0\r\n"), "out of range"},
        {"count negative", Edit(exc, "\r\n5\r\n", "\r\n-5\r\n"), "out of range"},
        {"count larger than the samples", Edit(exc, "\r\n5\r\n", "\r\n9\r\n"), "sample 7"},
        {"count larger than 16 bits", Edit(exc, "\r\n5\r\n", "\r\n70000\r\n"), "out of range"},
        {"non-numeric sample", Edit(exc, " .5 ", " .5x "), "sample 3"},
        {"truncated", Cut(exc, " -.25"), "file ends before"},
    };
    for (const Malformed& c : cases) {
        ExcitationFile e;
        // The excitation reader gets its own loop because it fills another type; the rule for the
        // message is the same as for filter files.
        const Status s = ReadExcitationFile(c.text, e);
        EXPECT_FALSE(s.ok) << c.what;
        EXPECT_NE(s.message.find(c.message), std::string::npos) << c.what << ": " << s.message;
    }
    // Lines before the excitation block are skipped.
    ExcitationFile e;
    // This text starts with a line that the "no excitation line" case shows to be no fault in
    // itself: what counts is that an excitation block follows somewhere. The sample count then
    // proves that the block was read from its own start.
    EXPECT_TRUE(ReadExcitationFile("some heading\r\n" + Fixture(exc), e).ok);
    EXPECT_EQ(e.samples.size(), 5u);
}

}  // namespace
