// The design as the response program holds it, from the fixture files and
// from files it must refuse.
#include "freq_response/weskarin/design_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <numbers>

#include "files/temp_drive.h"
#include "walk_support.h"

namespace velkor::weskarin {
namespace {

// Each load goes through a file on a temporary drive, named by its DOS path. The design and its
// extras are output arguments that live for the whole test and are not cleared between loads, so
// the loader has to overwrite what an earlier file left.
class DesignLoader : public velkor::testing::TempDrive {
  protected:
    // Works on a copy of the fixture bytes, so the stored fixture is not the file being opened.
    LoadResult Load(const std::string& fixture) {
        WriteHost("F.FDF", walk::ReadFile(walk::Fixture(fixture)));
        return LoadDesign("C:\\F.FDF", d, x);
    }
    LoadedDesign d;
    DesignExtras x;
};

TEST_F(DesignLoader, IirSectionsWithTheFirstOrderSectionLast) {
    ASSERT_TRUE(Load("BUTTR05A.FDF").ok());
    EXPECT_EQ(d.Kind, "IIR");
    EXPECT_EQ(d.TypeName, "LOWPASS");
    EXPECT_EQ(x.filterOrder, 5);
    EXPECT_EQ(x.zohCompensated, 0);
    // Order 5 splits into two biquads and one first-order section: 2 x 2 + 1.
    EXPECT_EQ(d.BiquadCount, 2);
    EXPECT_EQ(d.FirstOrderCount, 1);
    EXPECT_EQ(d.SectionCount, 3);
    ASSERT_EQ(d.DesignSections.size(), 3u);
    EXPECT_FLOAT_EQ(d.DesignSections[2].C, -0.5095255f);
    // The working copy starts out equal to the design; quantizing changes only the copy.
    EXPECT_EQ(d.WorkSections, d.DesignSections);
    EXPECT_FLOAT_EQ(d.Fs, 10000);
    EXPECT_FLOAT_EQ(d.FP1, 1000);
    EXPECT_FLOAT_EQ(d.FA1, 2000);
    EXPECT_FLOAT_EQ(d.Amax, 0.5f);
    EXPECT_FLOAT_EQ(d.Amin, 40);
    // Radians per sample for each Hz, 2 pi / Fs, kept in double precision.
    EXPECT_DOUBLE_EQ(d.RadianFactor, 2 * std::numbers::pi / 10000.0);
}

TEST_F(DesignLoader, KaiserHalfTapsAndTheRaisedAttenuation) {
    ASSERT_TRUE(Load("KSR31A.FDF").ok());
    EXPECT_EQ(d.Kind, "FIR");
    EXPECT_EQ(d.Kaiser, kTrue);
    EXPECT_EQ(d.Length, 31);
    // An odd length has a centre tap of its own: (31 + 1) / 2 = 16 stored taps.
    EXPECT_EQ(d.HalfLength, 16);
    EXPECT_EQ(d.OddLength, kTrue);
    EXPECT_EQ(d.DesignTaps.size(), 16u);
    EXPECT_EQ(d.DmrPresent, kFalse);
    // LOWPASS from the band table: edge 2 = 0.1, edge 3 = 0.15 of Fs.
    EXPECT_FLOAT_EQ(d.FP1, 1000);
    EXPECT_FLOAT_EQ(d.FA1, 1500);
    EXPECT_FLOAT_EQ(d.Amax, 0.1f);
    // The Kaiser design's 46 dB is raised by 15 percent, to 52.9 dB.
    EXPECT_FLOAT_EQ(d.Amin, 46.0f * 1.15f);
}

TEST_F(DesignLoader, DesiredMagnitudeTablesByBandNumber) {
    ASSERT_TRUE(Load("EQR32A.FDF").ok());
    EXPECT_EQ(x.zohCompensated, kTrue);
    EXPECT_EQ(d.DmrPresent, kTrue);
    EXPECT_EQ(d.DmrLabel, "SHAPED PASSBAND");
    // Indexed by band number, with entry 0 unused: three points in band 1, none in band 2, two in
    // band 3.
    ASSERT_EQ(d.DmrCount, (std::vector<float>{0, 3, 0, 2}));
    ASSERT_EQ(d.DmrFreq[1].size(), 4u);  // points 0..largest count
    EXPECT_FLOAT_EQ(d.DmrFreq[1][3], 4800);
    EXPECT_FLOAT_EQ(d.DmrDb[1][2], -0.25f);
    // The magnitude is derived from the dB value: -0.5 dB gives about 0.944.
    EXPECT_NEAR(d.DmrMag[1][3], std::pow(10.0, -0.5 / 20), 1e-6);
    for (int b = 0; b <= 3; ++b) {
        // Points count from 1, and slot 0 repeats the first one. This must also hold for bands
        // without points.
        EXPECT_EQ(d.DmrFreq[b][0], d.DmrFreq[b][1]) << b;
        EXPECT_EQ(d.DmrMag[b][0], d.DmrMag[b][1]) << b;
    }
    EXPECT_FLOAT_EQ(d.DmrFreq[3][1], 0.35f * 48000);
    EXPECT_FLOAT_EQ(d.Amin, 100);  // MULTIBAND with desired-magnitude points
    // Unlike the point tables, this list starts at 0 for the first band.
    EXPECT_EQ(d.BandKind, (std::vector<std::string>{"PASS", "STOP", "PASS"}));
}

// An FIR file of the given type and band table.
std::string FirFile(const std::string& type, const std::vector<std::string>& bands) {
    // The band count is taken from the list, so the header agrees with the rows that follow; an
    // empty list gives a file with 0 bands. Length 4 and Fs 1000 are fixed.
    std::string t =
        "\"<S>FIR Filter Specifications -- Equiripple Linear Phase\"\r\n\"   Type = \",\"" + type +
        "\"\r\n\"   Length = \",4\r\n\"   Sampling Frequency = \",1000\r\n\"   No. of bands = \"," +
        std::to_string(bands.size()) +
        "\r\n\"   Band Data: #,Flow(Hz),Type,Fhigh(Hz),Att/Ripple(dB),Deviation,Weight\"\r\n";
    for (const auto& b : bands) t += b + "\r\n";
    return t + "\"<C>Coefficients (first half only...rest by symmetry)\",24\r\n .25  .5  0 \r\n";
}

// Band edges are fractions of Fs, so .1 becomes 100 Hz at Fs 1000. BANDPASS takes 40 dB from its
// first stop band rather than 55 from the second, and BANDSTOP takes the ripple of its first pass
// band. MULTIBAND sets no edges, and its attenuation is 55 with stop bands of 40 and 55, or 0 with
// none.
TEST_F(DesignLoader, SpecificationValuesFromTheBandTable) {
    const std::string p1 = "1,0,\"PASS\",.1,1,.1,1", s2 = "2,.2,\"STOP\",.3,40,.01,1",
                      p3 = "3,.35,\"PASS\",.4,2,.2,1", s3 = "3,.35,\"STOP\",.5,55,.01,1";
    struct Case {
        const char* type;
        std::vector<std::string> bands;
        float fp1, fp2, fa1, fa2, amax, amin;
    } cases[] = {
        {"LOWPASS", {p1, s2}, 100, 0, 200, 0, 1, 40},
        {"HIGHPASS",
         {"1,0,\"STOP\",.1,40,.01,1", "2,.2,\"PASS\",.5,1,.1,1"},
         200,
         0,
         100,
         0,
         1,
         40},
        {"BANDPASS",
         {"1,0,\"STOP\",.1,40,.01,1", "2,.2,\"PASS\",.3,1,.1,1", s3},
         200,
         300,
         100,
         350,
         1,
         40},
        {"BANDSTOP", {p1, s2, p3}, 100, 350, 200, 300, 1, 40},
        {"BANDSTOP", {p1}, 100, 0, 0, 0, 1, 0},  // edges a short table lacks count 0
        {"MULTIBAND", {p1, s2, s3}, 0, 0, 0, 0, 0, 55},
        {"MULTIBAND", {p1, p3}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The one-band BANDSTOP follows a complete one, so its zeros also show that the 350, 200
        // and 300 Hz left in the design were cleared.
        WriteHost("F.FDF", FirFile(c.type, c.bands));
        ASSERT_TRUE(LoadDesign("C:\\F.FDF", d, x).ok()) << c.type;
        EXPECT_FLOAT_EQ(d.FP1, c.fp1) << c.type;
        EXPECT_FLOAT_EQ(d.FP2, c.fp2) << c.type;
        EXPECT_FLOAT_EQ(d.FA1, c.fa1) << c.type;
        EXPECT_FLOAT_EQ(d.FA2, c.fa2) << c.type;
        EXPECT_FLOAT_EQ(d.Amax, c.amax) << c.type;
        EXPECT_FLOAT_EQ(d.Amin, c.amin) << c.type;
        EXPECT_EQ(d.Length, 4);
        EXPECT_EQ(d.OddLength, kFalse);
        // An even length has no centre tap: 4 / 2 = 2.
        EXPECT_EQ(d.HalfLength, 2);
    }
}

TEST_F(DesignLoader, FilesItCannotUseAreRefusedAndNeverChanged) {
    const std::string iir = walk::ReadFile(walk::Fixture("ELLIP06A.FDF"));
    // Edits one field of a good file, so that field is the only reason to refuse it. Text that is
    // not found makes string::replace throw, so a case cannot pass on an unedited file.
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = iir;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    std::string longFir = FirFile("LOWPASS", {"1,0,\"PASS\",.1,1,.1,1"});
    // The search includes the carriage return to hit the length line alone; only three characters
    // are replaced, so the line ending stays.
    longFir.replace(longFir.find("\",4\r"), 3, "\",10000");
    struct Case {
        const char* name;
        std::string text;
        LoadFault fault;
    } cases[] = {
        {"empty", "", LoadFault::Empty},
        {"not IIR or FIR", "\"<E>PULSE\"\r\n1\r\n 1  0 \r\n", LoadFault::NotFilterFile},
        {"order 0", replace("\"   Order= \",6", "\"   Order= \",0"), LoadFault::Refused},
        {"order 150", replace("\"   Order= \",6", "\"   Order= \",150"), LoadFault::Refused},
        {"length 10000", longFir, LoadFault::Refused},
        {"0 bands", FirFile("LOWPASS", {}), LoadFault::Refused},
        {"Fs 0", replace("\"   Sampling frequency=\",10000", "\"   Sampling frequency=\",0"),
         LoadFault::Refused},
        {"cut short", iir.substr(0, iir.size() - 20), LoadFault::Refused},
    };
    for (const Case& c : cases) {
        WriteHost("F.FDF", c.text);
        const LoadResult r = LoadDesign("C:\\F.FDF", d, x);
        EXPECT_EQ(r.fault, c.fault) << c.name << ": " << r.message;
        // A message is required only for a refusal; the other faults are told apart by their code.
        if (c.fault == LoadFault::Refused) {
            EXPECT_FALSE(r.message.empty()) << c.name;
        }
        // Compared byte for byte, because loading must leave the user's file as it was.
        EXPECT_EQ(ReadHost("F.FDF"), c.text) << c.name;
    }
    EXPECT_EQ(LoadDesign("C:\\MISSING.FDF", d, x).fault, LoadFault::NotFound);
}

TEST_F(DesignLoader, AReadOnlyFileIsRead) {
    // The file is written before its write permission is taken away. Loading must then succeed
    // with read access alone.
    WriteHost("F.FDF", walk::ReadFile(walk::Fixture("ELLIP06A.FDF")));
    ::chmod(HostFile("F.FDF").c_str(), 0444);
    EXPECT_TRUE(LoadDesign("C:\\F.FDF", d, x).ok());
    // Order 6 gives three biquads and no first-order section.
    EXPECT_EQ(d.SectionCount, 3);
}

}  // namespace
}  // namespace velkor::weskarin
