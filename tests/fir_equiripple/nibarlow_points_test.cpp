// The screen-free steps of the desired-magnitude file input: the names it
// takes, the file read step by step, and the points a file gives the table.
#include <gtest/gtest.h>

#include <string>

#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/nibarlow/dmr_points.h"
#include "shell/datafiles.h"

namespace velkor::nibarlow {
namespace {

TEST(NibarlowNames, ADmrNameNamesAFileInTheDataPath) {
    struct Case {
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        {"eqr0031a.dmr", "EQR0031A.DMR"}, {"  shaped.dmr ", "SHAPED.DMR"}, {"NOEXT", "NOEXT"},
        {"c:a.dmr", ""}, {"sub\\a.dmr", ""}, {"..\\a.dmr", ""}, {"a/b.dmr", ""},
        {"*.dmr", ""}, {"a?.dmr", ""}, {"", ""}, {"a b.dmr", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DmrFileName(c.typed), c.name) << c.typed;
}

const std::string kFile =
    "\"<DMR>\",\"SHAPED\"\r\n16000\r\n3\r\n0,0\r\n.0625,-1000\r\n.125,700\r\n2\r\n.1875,-20\r\n.5,-40\r\n";

TEST(NibarlowDmrRead, TheFileIsReadStepByStep) {
    struct Case {
        const char* what;
        std::string text;
        DmrReadStep stoppedAt;
        bool labelGiven;
        bool endedEarly;
    };
    const Case cases[] = {
        {"whole", kFile, DmrReadStep::Complete, true, false},
        {"no label", "\"<DMR>\"\r\n8000\r\n0\r\n0\r\n", DmrReadStep::Complete, false, false},
        {"no label, LF only", "\"<DMR>\"\n8000\n0\n0\n", DmrReadStep::Complete, false, false},
        {"empty label", "\"<DMR>\",\"\"\r\n8000\r\n0\r\n0\r\n", DmrReadStep::Complete, true, false},
        {"not a DMR file", "\"<E>\",\"X\"\r\n", DmrReadStep::NotDmr, false, false},
        {"an empty file", "", DmrReadStep::NotDmr, false, false},
        {"items after the label", "\"<DMR>\",\"X\",3\r\n8000\r\n", DmrReadStep::Label, true, false},
        {"no sampling frequency", "\"<DMR>\",\"X\"\r\n", DmrReadStep::SamplingFrequency, true, true},
        {"sampling frequency not a number", "\"<DMR>\",\"X\"\r\nfast\r\n",
         DmrReadStep::SamplingFrequency, true, false},
        {"ends in band 2", kFile.substr(0, kFile.rfind(".5,")), DmrReadStep::Bands, true, true},
        {"a negative count", "\"<DMR>\",\"X\"\r\n8000\r\n-1\r\n", DmrReadStep::Bands, true, false},
    };
    for (const Case& c : cases) {
        const DmrFileSteps steps = ReadDmrFileSteps(c.text, 2);
        EXPECT_EQ(steps.stoppedAt, c.stoppedAt) << c.what;
        EXPECT_EQ(steps.labelGiven, c.labelGiven) << c.what;
        EXPECT_EQ(steps.endedEarly, c.endedEarly) << c.what;
        EXPECT_EQ(steps.fault.empty(), c.stoppedAt == DmrReadStep::Complete) << c.what;
    }
    const DmrFileSteps whole = ReadDmrFileSteps(kFile, 2);
    EXPECT_EQ(whole.dmr.label, "SHAPED");
    EXPECT_EQ(whole.dmr.samplingFrequency, 16000);
    ASSERT_EQ(whole.dmr.bands.size(), 2u);
    EXPECT_EQ(whole.dmr.bands[0].size(), 3u);
    // The copy into a filter data file takes a first line without a label too.
    DmrBlock copy;
    ASSERT_TRUE(ReadDmrFile("\"<DMR>\"\r\n8000\r\n0\r\n0\r\n", 2, copy).ok);
    EXPECT_EQ(copy.firstLine, "\"<DMR>\"");
    EXPECT_EQ(copy.label, "");
}

SpecExtension Lowpass() {
    SpecExtension s;
    s.SamplingFrequency = 8000;
    s.BandCount = 2;
    s.BandEdges = {0, 0, 0.125f, 0.1875f, 0.5f};
    return s;
}

TEST(NibarlowDmrRead, AFilesPointsEnterTheTableScaledAndSnapped) {
    DmrFileSteps steps = ReadDmrFileSteps(kFile, 2);
    ASSERT_EQ(steps.stoppedAt, DmrReadStep::Complete);
    // A 16 kHz file as absolute frequencies at 8 kHz: every fraction doubled
    // except 0.5 ... which the edges then refuse.
    DesiredPointTable t;
    EXPECT_EQ(TakeDmrPoints(steps.dmr, Lowpass(), 2, t), DmrTake::EdgesDisagree);
    EXPECT_EQ(TotalPoints(t, 2), 0);
    // Halved for a design at twice the rate, 0.5 kept.
    SpecExtension at16 = Lowpass();
    at16.BandEdges = {0, 0, 0.0625f, 0.09375f, 0.5f};
    ASSERT_EQ(TakeDmrPoints(steps.dmr, at16, 0.5f, t), DmrTake::Taken);
    EXPECT_EQ(t.freq[1][2], 0.03125f);
    EXPECT_EQ(t.freq[2][1], 0.09375f);
    EXPECT_EQ(t.freq[2][2], 0.5f);
    // Magnitudes as typed dB values: within -600 .. 600.
    EXPECT_EQ(t.mag[1][1], 1);
    EXPECT_EQ(t.mag[1][2], MagnitudeFromDb(-600));
    EXPECT_EQ(t.mag[1][3], MagnitudeFromDb(600));
    EXPECT_FLOAT_EQ(t.mag[2][1], 0.1f);
    // Scaled to the new rate, the fractions stay.
    ASSERT_EQ(TakeDmrPoints(steps.dmr, Lowpass(), 1, t), DmrTake::Taken);
    EXPECT_EQ(t.freq[1][2], 0.0625f);
    EXPECT_EQ(TotalPoints(t, 2), 5);

    // Refusals leave the table empty.
    DmrBlock bad = steps.dmr;
    std::swap(bad.bands[0][1], bad.bands[0][2]);
    EXPECT_EQ(TakeDmrPoints(bad, Lowpass(), 1, t), DmrTake::NotAscending);
    EXPECT_EQ(TotalPoints(t, 2), 0);
    bad = steps.dmr;
    bad.bands[0].insert(bad.bands[0].begin() + 1, DmrPoint{0.0625f, 0});
    EXPECT_EQ(TakeDmrPoints(bad, Lowpass(), 1, t), DmrTake::NotAscending);
    bad = steps.dmr;
    bad.bands[0].assign(kMaxPointsPerBand + 1, DmrPoint{0, 0});
    EXPECT_EQ(TakeDmrPoints(bad, Lowpass(), 1, t), DmrTake::TooManyPoints);
    EXPECT_EQ(TotalPoints(t, 2), 0);
    // 200 points fill the band exactly.
    bad = steps.dmr;
    bad.bands[0].clear();
    for (int k = 0; k < kMaxPointsPerBand; ++k)
        bad.bands[0].push_back({0.125f * static_cast<float>(k) / (kMaxPointsPerBand - 1), 0});
    EXPECT_EQ(TakeDmrPoints(bad, Lowpass(), 1, t), DmrTake::Taken);
    EXPECT_EQ(PointCount(t, 1), kMaxPointsPerBand);
    // A band of no points keeps its constant value.
    bad.bands[0].clear();
    EXPECT_EQ(TakeDmrPoints(bad, Lowpass(), 1, t), DmrTake::Taken);
    EXPECT_EQ(TotalPoints(t, 2), 2);
}

}  // namespace
}  // namespace velkor::nibarlow
