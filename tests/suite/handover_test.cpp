/*
 * Sends a block of program settings through its two forms, a binary encoding and a readable dump,
 * and compares what comes back bit for bit. Two builders supply the data: one fills the common
 * fields, the other adds arrays, doubles and special values on top. The same blocks also serve as
 * pre-filled targets, because reading must overwrite old content on success and leave it untouched
 * on failure. The dump can also be read as a few separate lines that change only the fields they
 * name. Index values outside their tables do not make decoding fail but return as the fresh value.
 */
#include "suite/handover.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using velkor::HandOver;

namespace {

// The floats are chosen to expose any loss on the way: the smallest subnormal, a negative zero,
// values without an exact binary form, and the float one step above 60.
HandOver Filled() {
    HandOver b;
    b.DesignTypeCode = "ELLIP";
    b.FilterOrder = 7;
    b.LastReferencedFile = "C:\\FILTERS\\ELLIP7A.FDF";
    b.LatestDesignFile = "C:\\FILTERS\\ELLIP7A.FDF";
    b.DataFileName = "CON:";
    b.ExcitationFileName = "C:\\FILTERS\\STEP.EXC";
    b.LastBandType = 3;
    b.SpecBandType = 4;
    b.ActionCode = "E";
    b.DataPath = "C:\\FILTERS\\";
    b.LastMenuColumn = 6;
    b.PrinterType = "HPLASER";
    b.ZohCompensated = -1;
    b.spec.FA = 1234.5f;
    b.spec.FP = std::numeric_limits<float>::denorm_min();
    b.spec.FA1 = -0.0f;
    b.spec.Amax = 0.1f;  // not exactly representable: must cross bit-exact
    b.spec.Amin = std::nextafter(60.0f, 100.0f);
    b.spec.SamplingFrequency = 48000.0f;
    for (int i = 0; i < 15; ++i) b.spec.BandEdges[i] = 0.01f * static_cast<float>(i) / 3.0f;
    b.spec.BandWeights[7] = 1e-30f;
    b.spec.FirLength = 2000;
    // Comma and quotation marks would end the text early in a format that treats them as
    // delimiters.
    b.spec.BandTypeName = "MULTIBAND, with \"quotes\"";
    b.spec.BandCount = 7;
    return b;
}

}  // namespace

TEST(HandOver, RoundTripKeepsEveryFieldBitExact) {
    HandOver in = Filled();
    HandOver out;
    ASSERT_TRUE(velkor::DecodeHandOver(velkor::EncodeHandOver(in), out));
    EXPECT_EQ(in, out);
    // A float comparison takes -0 and 0 as equal, so the sign can only be seen in the bit pattern.
    EXPECT_EQ(std::bit_cast<uint32_t>(out.spec.FA1), 0x80000000u);  // -0 keeps its sign
    EXPECT_EQ(std::bit_cast<uint32_t>(out.spec.Amax), std::bit_cast<uint32_t>(0.1f));
}

TEST(HandOver, FreshBlockIsEmpty) {
    HandOver b;
    // The target starts filled, so a field that decoding skipped because it is empty or zero would
    // keep its old value and fail the comparison.
    HandOver out = Filled();
    ASSERT_TRUE(velkor::DecodeHandOver(velkor::EncodeHandOver(b), out));
    EXPECT_EQ(out.DataPath, "");
    EXPECT_EQ(out.FilterOrder, 0);
    EXPECT_EQ(out, b);
}

TEST(HandOver, TruncatedOrForeignBytesAreRefusedAndLeaveTheBlockAlone) {
    const std::string good = velkor::EncodeHandOver(Filled());
    const HandOver before = Filled();
    // Even a single missing byte at the end must be noticed, and by then nearly all fields have
    // been read; none of them may have reached the target.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, good.size() / 2, good.size() - 1}) {
        HandOver b = before;
        EXPECT_FALSE(velkor::DecodeHandOver(good.substr(0, n), b)) << "length " << n;
        EXPECT_EQ(b, before);
    }
    HandOver b;
    EXPECT_FALSE(velkor::DecodeHandOver(good + "x", b));            // trailing bytes
    EXPECT_FALSE(velkor::DecodeHandOver(std::string(good.size(), '\x01'), b));  // foreign
    std::string retyped = good;
    retyped[0] = 2;  // a text field announced as an integer
    EXPECT_FALSE(velkor::DecodeHandOver(retyped, b));
}

TEST(HandOver, DumpNamesEveryCoreField) {
    const std::string d = velkor::DumpHandOver(Filled());
    EXPECT_NE(d.find("DesignTypeCode = \"ELLIP\"\n"), std::string::npos);
    EXPECT_NE(d.find("FilterOrder = 7\n"), std::string::npos);
    // The backslash before the closing quote is written as it is, without escaping, so a reader
    // must not take it as escaping the quote.
    EXPECT_NE(d.find("DataPath = \"C:\\FILTERS\\\"\n"), std::string::npos);
    EXPECT_NE(d.find("ZohCompensated = -1\n"), std::string::npos);
    EXPECT_NE(d.find("SamplingFrequency = 48000\n"), std::string::npos);
}

namespace {

// Every kind of field the block has, with values that are hard to print and
// read back: arrays of both kinds, doubles, a NaN with a payload, infinities,
// the two fields named SamplingFrequency set apart.
HandOver FilledEverywhere() {
    HandOver b = Filled();
    // Sign bit, all exponent bits and the quiet bit are set, with 0x1234 as payload; printing just
    // "nan" would lose both sign and payload.
    b.spec.FP2 = std::bit_cast<float>(0xFFC01234u);  // a negative NaN with a payload
    b.spec.BandDesired[3] = std::numeric_limits<float>::infinity();
    b.spec.BandDesired[4] = -std::numeric_limits<float>::max();
    // The arguments are the lowest and highest index, both included. Element 2 is left as Redim
    // made it.
    b.proto.PoleRe.Redim(1, 3);
    b.proto.PoleRe(1) = -0.5f;
    b.proto.PoleRe(3) = -1.0f / 3.0f;
    // A negative lower bound shows that the bounds travel with the array and not just its length.
    b.proto.ZeroIm.Redim(-2, 0);
    b.proto.ZeroIm(-2) = 7.25e-12f;
    b.proto.GainFactor = 0.7f / 3.0f;
    b.timeResp.SamplingFrequency = 44100.0f;
    // The smallest 32-bit integer is written as a difference because 2147483648 does not fit an
    // int literal.
    b.timeResp.TimeIndex = -2147483647 - 1;
    b.timeResp.SineOmega = 2.0 * 3.14159265358979323846 / 7.0;
    b.timeResp.DoubleSaturationLow = -std::numeric_limits<double>::infinity();
    b.timeResp.ScaleSquared = std::bit_cast<double>(0x7FF8000000000ABCull);
    b.timeResp.WorkBDouble.Redim(0, 1);
    b.timeResp.WorkBDouble(0) = std::numeric_limits<double>::denorm_min();
    b.timeResp.WorkBDouble(1) = 1.0 / 3.0;
    // An array of a single element inside an array of arrays, whose neighbours keep their own
    // bounds.
    b.timeResp.PartialTerm[6].Redim(0, 0);
    b.timeResp.PartialTerm[6](0) = 3.0f;
    b.timeResp.OverflowFlag[2].Redim(1, 2);
    b.timeResp.OverflowFlag[2](2) = -32768;
    b.timeResp.AccumulationMode = "";
    return b;
}

}  // namespace

TEST(HandOverDump, ParseOfADumpGivesTheSameBlockBitExact) {
    const HandOver in = FilledEverywhere();
    const std::string dump = velkor::DumpHandOver(in);
    HandOver out;
    const velkor::Status p = velkor::ParseHandOverDump(dump, out);
    ASSERT_TRUE(p.ok) << p.message;
    // The encoding compares bits, so the NaNs count too.
    EXPECT_EQ(velkor::EncodeHandOver(out), velkor::EncodeHandOver(in));
    EXPECT_EQ(std::bit_cast<uint32_t>(out.spec.FP2), 0xFFC01234u);
    EXPECT_EQ(out.spec.SamplingFrequency, 48000.0f);
    EXPECT_EQ(out.timeResp.SamplingFrequency, 44100.0f);
    EXPECT_EQ(out.proto.ZeroIm.lower, -2);
    // Dumping the parsed block again must give the same text, so values and their written form
    // correspond both ways.
    EXPECT_EQ(velkor::DumpHandOver(out), dump);
    // A fresh block too: empty texts, undimensioned arrays.
    HandOver fresh = in;
    // The target holds a full block beforehand, so empty texts and undimensioned arrays have to
    // clear what is there.
    ASSERT_TRUE(velkor::ParseHandOverDump(velkor::DumpHandOver(HandOver{}), fresh).ok);
    EXPECT_EQ(fresh, HandOver{});
}

TEST(HandOverDump, AFewLinesSetTheirFieldsOnTopOfTheBlock) {
    HandOver b = Filled();
    // The lines mix CR LF and LF endings, a blank line, leading blanks and an equals sign without
    // blanks, and all are accepted. Two fields are called SamplingFrequency, so each such line is
    // assigned by the field line before it.
    const velkor::Status p = velkor::ParseHandOverDump(
        "ActionCode = \"B\"\r\n\n  FA = 1500\nSamplingFrequency = 8000\nPoleIm = (1 To 2) [0.5 -0.5]\n"
        "AccumulationMode = \"D\"\nSamplingFrequency = 16000\n"
        "DataPath = \"C:\\\"\"\nSpecBandType=2\nTimeIndex = 3\nSamplingFrequency = 4000\n",
        b);
    ASSERT_TRUE(p.ok) << p.message;
    HandOver want = Filled();
    want.ActionCode = "B";
    want.spec.FA = 1500.0f;
    want.spec.SamplingFrequency = 4000.0f;  // after FA the spec's; after TimeIndex, the last, round to it again
    want.proto.PoleIm.Redim(1, 2);
    want.proto.PoleIm(1) = 0.5f;
    want.proto.PoleIm(2) = -0.5f;
    want.timeResp.AccumulationMode = "D";
    want.timeResp.SamplingFrequency = 16000.0f;  // after AccumulationMode: the time response's
    // Only the first and last quotation marks delimit the text; the one between them belongs to
    // the value.
    want.DataPath = "C:\\\"";
    want.SpecBandType = 2;
    want.timeResp.TimeIndex = 3;
    EXPECT_EQ(b, want);
}

TEST(HandOverDump, AnUnreadableLineIsNamedAndLeavesTheBlockAlone) {
    // The values fail by range (32768 is one above the 16-bit maximum), by type, by missing
    // quotes, or by an element count that does not match the array or its stated bounds. The word
    // To is case-sensitive.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"FA = 1\nNoSuchField = 3\n", "line 2: no such field: NoSuchField = 3"},
        {"FA 1\n", "line 1: no \"field = value\": FA 1"},
        {"FilterOrder = 32768\n", "line 1: unreadable value"},
        {"FilterOrder = 7.5\n", "line 1: unreadable value"},
        {"FilterOrder = \n", "line 1: unreadable value"},
        {"FA = 1e\n", "line 1: unreadable value"},
        {"FA = nan(0x3f800000)\n", "line 1: unreadable value"},  // those bits are 1, not a NaN
        {"DataPath = C:\\\n", "line 1: unreadable value"},
        {"DataPath = \"C:\\\n", "line 1: unreadable value"},
        {"BandEdges = [1 2 3]\n", "line 1: unreadable value"},
        {"PoleRe = (1 To 3) [1 2]\n", "line 1: unreadable value"},
        {"PoleRe = (1 to 2) [1 2]\n", "line 1: unreadable value"},
        {"PoleRe = [1 2]\n", "line 1: unreadable value"},
        {"ExtremalIndex = (0 To 0) [1.5]\n", "line 1: unreadable value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HandOver b = Filled();
        const velkor::Status p = velkor::ParseHandOverDump(c.text, b);
        EXPECT_FALSE(p.ok);
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the expected text but may go on after it.
        EXPECT_EQ(p.message.rfind(c.message, 0), 0u) << p.message;
        EXPECT_EQ(b, Filled());
    }
}

// A field a program indexes a table with, out of its table in a foreign or
// damaged block, reads back as the fresh start's value; its edges stay.
TEST(HandOver, IndexFieldsOutsideTheirTablesReadBackAsAFreshStart) {
    // Each accessor returns the address of one field, so a single loop can write it before
    // encoding and read it after decoding.
    const struct {
        const char* name;
        int16_t* (*field)(HandOver&);
        int16_t lo, hi;
    } fields[] = {
        {"LastMenuColumn", [](HandOver& b) { return &b.LastMenuColumn; }, 0, 6},
        {"SpecBandType", [](HandOver& b) { return &b.SpecBandType; }, 0, 5},
        {"LastBandType", [](HandOver& b) { return &b.LastBandType; }, 0, 5},
        {"BandCount", [](HandOver& b) { return &b.spec.BandCount; }, 0, 7},
        {"IirBandType", [](HandOver& b) { return &b.proto.IirBandType; }, 0, 4},
        {"ApproximationIndex", [](HandOver& b) { return &b.proto.ApproximationIndex; }, 0, 4},
        {"BreakpointCount", [](HandOver& b) { return &b.timeResp.BreakpointCount; }, 0, 10},
        {"NextBreakpoint", [](HandOver& b) { return &b.timeResp.NextBreakpoint; }, 0, 10},
        {"ResponseType", [](HandOver& b) { return &b.timeResp.ResponseType; }, 0, 3},
    };
    const HandOver fresh;
    for (const auto& f : fields) {
        // Tries both edges, the values just outside them, and two far outside, one of each sign.
        for (int16_t v : {int16_t(f.lo - 1), f.lo, f.hi, int16_t(f.hi + 1), int16_t(300), int16_t(-32768)}) {
            HandOver in = Filled(), out;
            *f.field(in) = v;
            // Decoding has to succeed even for a value outside the table, since only that field is
            // replaced and the rest of the block is kept.
            ASSERT_TRUE(velkor::DecodeHandOver(velkor::EncodeHandOver(in), out));
            const bool inside = v >= f.lo && v <= f.hi;
            // The accessor takes a non-const block, hence the cast; the fresh block is only read
            // through it.
            EXPECT_EQ(*f.field(out), inside ? v : *f.field(const_cast<HandOver&>(fresh))) << f.name << " " << v;
        }
    }
}
