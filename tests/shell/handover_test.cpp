/*
 * Checks the byte form in which a HandOver block is passed on, and its readable dump. Filled
 * builds a block of awkward values; the tests encode it, decode it into another block and compare
 * the two, or spoil the bytes and expect a refusal that leaves the target as it was. The dump is
 * checked by searching for whole lines.
 */
#include "shell/handover.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using velkor::HandOver;

namespace {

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
    // The smallest positive float is lost if denormals are flushed to zero on the way.
    b.spec.FP = std::numeric_limits<float>::denorm_min();
    b.spec.FA1 = -0.0f;
    b.spec.Amax = 0.1f;  // not exactly representable: must cross bit-exact
    // One float step above 60, about 3.8e-6 more; a decimal form with few digits would bring back
    // 60.
    b.spec.Amin = std::nextafter(60.0f, 100.0f);
    b.spec.SamplingFrequency = 48000.0f;
    for (int i = 0; i < 15; ++i) b.spec.BandEdges[i] = 0.01f * static_cast<float>(i) / 3.0f;
    b.spec.BandWeights[7] = 1e-30f;
    b.spec.FirLength = 2000;
    // The comma and quotes would split or end the text early in a delimited format without
    // escaping.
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
    // Float comparison takes -0 and +0 as equal, so the comparison of the blocks cannot show a
    // lost sign; the bits can.
    EXPECT_EQ(std::bit_cast<uint32_t>(out.spec.FA1), 0x80000000u);  // -0 keeps its sign
    EXPECT_EQ(std::bit_cast<uint32_t>(out.spec.Amax), std::bit_cast<uint32_t>(0.1f));
}

TEST(HandOver, FreshBlockIsEmpty) {
    HandOver b;
    // The target starts filled, so decoding has to overwrite old values with empty ones and not
    // skip them.
    HandOver out = Filled();
    ASSERT_TRUE(velkor::DecodeHandOver(velkor::EncodeHandOver(b), out));
    EXPECT_EQ(out.DataPath, "");
    EXPECT_EQ(out.FilterOrder, 0);
    EXPECT_EQ(out, b);
}

TEST(HandOver, TruncatedOrForeignBytesAreRefusedAndLeaveTheBlockAlone) {
    const std::string good = velkor::EncodeHandOver(Filled());
    const HandOver before = Filled();
    // The lengths cover no input, a cut near the start, one in the middle and one byte missing. A
    // decoder that stored fields as it read them would fail the comparison on the longer ones.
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
    // Backslashes are dumped as they are, not doubled, even right before the closing quote.
    EXPECT_NE(d.find("DataPath = \"C:\\FILTERS\\\"\n"), std::string::npos);
    EXPECT_NE(d.find("ZohCompensated = -1\n"), std::string::npos);
    EXPECT_NE(d.find("SamplingFrequency = 48000\n"), std::string::npos);
}
