// The screen-free decisions of the program: the menu's default item, reuse,
// FFT sizes, the checks of typed grids, section ranges and listing bands,
// the listing's lines and delay rule, the saved block and the status lines.
#include <gtest/gtest.h>

#include "freq_response/weskarin/compute_rules.h"
#include "freq_response/weskarin/listing_rules.h"
#include "freq_response/weskarin/menu.h"
#include "freq_response/weskarin/report_items.h"

namespace velkor::weskarin {
namespace {

TEST(MenuRules, DefaultItemFollowsTheItemThatRanLast) {
    struct Case {
        // Running item 1 or 3 moves the default on to item 4, and running item 2 moves it to item
        // 3. The other rows keep the chosen item, including the first, where lastRun 0 means that
        // no item has run yet.
        int lastRun, chosen, expected;
    } cases[] = {{0, 1, 1}, {1, 1, 4}, {3, 3, 4}, {2, 2, 3}, {5, 5, 5}, {7, 7, 7}, {4, 4, 4}};
    for (const Case& c : cases) {
        RememberedChoices r;
        r.lastMenuRun = c.lastRun;
        r.menuItem = c.chosen;
        EXPECT_EQ(DefaultMenuItem(r), c.expected) << c.lastRun;
    }
    EXPECT_EQ(MainMenuTexts().size(), 8u);
}

TEST(ComputeRules, AutomaticPlottingReusesOnlyAnAvailableFloatingPointFullBandResponse) {
    LoadedDesign d;
    d.Kind = "IIR";
    d.Fs = 10000;
    ResponseSet r;
    r.LowFreq = 0;
    r.HighFreq = 5000;
    r.LastIndex = 500;
    r.Available = kTrue;
    // Wordlength is not set on r, so this also requires the default of ResponseSet to count as
    // floating point.
    EXPECT_TRUE(AutoPlotReusable(d, r));
    ResponseSet stale = r;
    stale.Available = kFalse;  // a grid left at the section dialog
    EXPECT_FALSE(AutoPlotReusable(d, stale));
    ResponseSet quantized = r;
    quantized.Wordlength = 12;
    EXPECT_FALSE(AutoPlotReusable(d, quantized));
    ResponseSet narrow = r;
    narrow.HighFreq = 4000;
    EXPECT_FALSE(AutoPlotReusable(d, narrow));
    // The grid that can be reused depends on the kind. An IIR design needs 500 intervals; an FIR
    // design needs half the automatic FFT size, 1024 / 2 = 512 intervals for a short filter, so
    // the same 500-interval response is refused here.
    d.Kind = "FIR";
    EXPECT_FALSE(AutoPlotReusable(d, r));
    r.LastIndex = 512;
    EXPECT_TRUE(AutoPlotReusable(d, r));
}

TEST(ComputeRules, FftSizes) {
    // The result is the smallest power of two that holds the whole filter, but not below 1024: 31
    // taps still give 1024, and 1500 taps give 2048.
    EXPECT_EQ(AutoFftSize(31), 1024);
    EXPECT_EQ(AutoFftSize(1024), 1024);
    EXPECT_EQ(AutoFftSize(1500), 2048);
    EXPECT_EQ(AutoFftSize(8191), 8192);
    EXPECT_EQ(AutoFftSize(9000), 16384);
    // The list holds the powers of two from 8 to 8192, eleven in all, and grows by 16384 when the
    // filter is longer than 8192.
    const std::vector<int> sizes = FftSizesFor(1500);
    ASSERT_EQ(sizes.size(), 11u);
    EXPECT_EQ(sizes.front(), 8);
    EXPECT_EQ(sizes.back(), 8192);
    EXPECT_EQ(FftSizesFor(9000).size(), 12u);
    EXPECT_EQ(FftSizesFor(9000).back(), 16384);
    // Items count from 1, so item k stands for size 2^(k+2): 1500 needs 2048 = 2^11, which is item
    // 9. Lengths 1 and 2 select no size of their own, and the third argument, 5, comes back
    // unchanged.
    struct Case {
        int length, expected;
    } cases[] = {{1500, 9}, {8192, 11}, {8191, 11}, {1024, 8}, {1025, 9},
                 {3, 1},    {8, 1},     {9, 2},     {2, 5},    {1, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(FftDefaultItem(FftSizesFor(c.length), c.length, 5), c.expected) << c.length;
    EXPECT_EQ(FftDefaultItem(FftSizesFor(9000), 9000, 5), 12);
}

TEST(ComputeRules, UserGridAndSectionChecks) {
    EXPECT_TRUE(UserGridAccepted(0, 5000, 500, 5000));
    EXPECT_TRUE(UserGridAccepted(1000, 2000, 10, 5000));
    EXPECT_TRUE(UserGridAccepted(0, 5000, 1000, 5000));
    EXPECT_TRUE(UserGridAccepted(0, 5000, 0.6f, 5000));   // rounds to 1
    EXPECT_FALSE(UserGridAccepted(0, 5000, 0, 5000));     // no interval
    EXPECT_FALSE(UserGridAccepted(0, 5000, 0.5f, 5000));  // halves to even: 0
    // The interval count is rounded before it is checked: 1000.6 becomes 1001, one more than the
    // 1000 allowed.
    EXPECT_FALSE(UserGridAccepted(0, 5000, 1000.6f, 5000));
    EXPECT_FALSE(UserGridAccepted(-1, 5000, 10, 5000));
    EXPECT_FALSE(UserGridAccepted(0, 5001, 10, 5000));
    EXPECT_FALSE(UserGridAccepted(2000, 2000, 10, 5000));
    // Sections count from 1, and both ends belong to the range, so first equal to last is a valid
    // range of one section.
    EXPECT_TRUE(SectionRangeAccepted(3, 3, 3));
    EXPECT_TRUE(SectionRangeAccepted(2, 3, 4));
    EXPECT_FALSE(SectionRangeAccepted(3, 2, 3));
    EXPECT_FALSE(SectionRangeAccepted(0, 2, 3));
    EXPECT_FALSE(SectionRangeAccepted(1, 4, 3));
}

TEST(ComputeRules, AutomaticPlotFloorAndTheSharedComputationAnswer) {
    // The second argument sets a limit below which the axis does not go: 43 gives -60 and 60 gives
    // -70. A first argument already above that limit is kept, as with -30.
    EXPECT_FLOAT_EQ(AutoPlotFloor(-80, 43), -60);
    EXPECT_FLOAT_EQ(AutoPlotFloor(-80, 60), -70);
    EXPECT_FLOAT_EQ(AutoPlotFloor(-30, 43), -30);
    EXPECT_EQ(ComputationItem(1), 2);
    EXPECT_EQ(ComputationItem(2), 2);
    EXPECT_EQ(ComputationItem(3), 4);
    EXPECT_EQ(ComputationItem(4), 4);
}

TEST(ListingRules, CoefficientLineAndBandChecks) {
    // Wordlength 24 stands for floating point. The section note appears when the range leaves
    // sections out: 1 to 3 of 3 has none, 2 to 3 of 4 has one.
    EXPECT_EQ(ListingCoefficientLine(24, 1, 3, 3), "Coefficients: floating point");
    EXPECT_EQ(ListingCoefficientLine(12, 1, 3, 3), "Coefficients: 12 bits plus sign");
    EXPECT_EQ(ListingCoefficientLine(24, 2, 3, 4),
              "Coefficients: floating point  (Partial Response, sections 2 to 3)");
    EXPECT_TRUE(ListingBandAccepted(0, 1000, 100, 5000));
    EXPECT_FALSE(ListingBandAccepted(0, 1000, 0, 5000));  // would never advance
    EXPECT_FALSE(ListingBandAccepted(0, 1000, 1001, 5000));
    EXPECT_FALSE(ListingBandAccepted(1000, 1000, 1, 5000));
    EXPECT_FALSE(ListingBandAccepted(0, 6000, 100, 5000));
    EXPECT_FALSE(ListingBandAccepted(0, 5000, 0.1f, 5000));  // 50001 points
    // 3276.6 / 0.1 is 32766 steps, hence 32767 points, which is still accepted.
    EXPECT_TRUE(ListingBandAccepted(0, 3276.6f, 0.1f, 5000));
    EXPECT_EQ(ListingBandPoints(0, 1000, 100), 11);
    EXPECT_EQ(ListingBandPoints(0, 5000, 50), 101);
    EXPECT_FLOAT_EQ(ListingBandPoint(1000, 100, 10), 2000);
    // 0.1f is slightly more than 0.1, so 1 / 0.1f falls just short of 10; cutting that off would
    // lose the last point of the band.
    EXPECT_EQ(ListingBandPoints(0, 1, 0.1f), 11);  // point i is start + i x increment
}

TEST(ListingRules, ValueLinesAndTheStopbandDelayRule) {
    EXPECT_EQ(FirListingLine(0, 1, 0).substr(0, 17), std::string(17, ' '));
    EXPECT_EQ(IirListingLine(1000, 1, 0, -90).substr(0, 2), "  ");
    EXPECT_GT(IirListingLineWithDelay(1000, 1, 0, -90, 2.5f).size(),
              IirListingLine(1000, 1, 0, -90).size());
    LoadedDesign d;
    d.TypeName = "LOWPASS";
    d.FA1 = 2000;
    // For a lowpass design FA1 is the first frequency of the stopband and belongs to it.
    EXPECT_TRUE(InStopband(d, 2000));
    EXPECT_FALSE(InStopband(d, 1999));
    d.TypeName = "BANDSTOP";
    d.FA2 = 3000;
    EXPECT_TRUE(InStopband(d, 2500));
    EXPECT_FALSE(InStopband(d, 3500));
    d.TypeName = "LOWPASS";
    ListingDelay delay;
    // Hold stores the phase and delay of the previous point, and Next returns held phase minus new
    // phase, times the last argument: -10 - (-20) = 10. Each point must be held before the next
    // one is asked for.
    delay.Hold(-10, 0);  // the first point of a band
    EXPECT_FLOAT_EQ(delay.Next(d, 100, -20, 1.0f), 10);
    delay.Hold(-20, 10);
    // A jump in the passband counts; negative delays stay negative.
    EXPECT_FLOAT_EQ(delay.Next(d, 200, 100, 1.0f), -120);
    delay.Hold(100, -120);
    // A jump in the stopband repeats the previous delay.
    EXPECT_FLOAT_EQ(delay.Next(d, 2500, -300, 1.0f), -120);
}

TEST(ReportRules, TheSavedBlockCarriesTheKernelsGridFrequencies) {
    WeskarinState s;
    s.design.Kind = "IIR";
    s.design.SectionCount = 3;
    ResponseSet& r = s.response;
    r.LowFreq = 1000;
    r.HighFreq = 2000;
    r.LastIndex = 10;
    r.FirstSection = 2;
    r.LastSection = 3;
    r.Db.assign(11, -3.0f);
    r.Phase.assign(11, 45.0f);
    const FrequencyResponseBlock b = ResponseBlockOf(s);
    ASSERT_EQ(b.points.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_FLOAT_EQ(b.points[i].frequency, 1000.0f + 100.0f * i);
    EXPECT_FLOAT_EQ(b.step, 100);
    EXPECT_EQ(b.firstSection, 2);
    EXPECT_EQ(b.lastSection, 3);
    // A step of 0.1 Hz from 1E6: the 64-bit step, not a 32-bit sum.
    r.LowFreq = 1e6f;
    // Floats near 1E6 lie 0.0625 apart, so a 32-bit running sum would move by 0.125 for each 0.1
    // and stand at 1000000.625 at point 5.
    r.HighFreq = 1e6f + 1.0f;
    const FrequencyResponseBlock c = ResponseBlockOf(s);
    EXPECT_FLOAT_EQ(c.points[5].frequency, static_cast<float>(1e6 + 0.5));
    // An FIR block is saved with sections 0 and 0, although the response still holds 2 and 3.
    s.design.Kind = "FIR";
    EXPECT_EQ(ResponseBlockOf(s).firstSection, 0);
    EXPECT_EQ(ResponseBlockOf(s).lastSection, 0);
}

TEST(ReportRules, StatusBandLines) {
    LoadedDesign d;
    d.Fs = 48000;
    d.TypeName = "MULTIBAND";
    d.FirBandCount = 2;
    d.BandLow = {0, 0.2f};
    d.BandHigh = {0.1f, 0.5f};
    d.BandKind = {"PASS", "STOP"};
    d.BandLoss = {0.5f, 60};
    d.BandDeviation = {0.0288f, 0.001f};
    d.BandWeight = {1, 10};
    const std::string pass = StatusBandLine(d, 1);
    const std::string stop = StatusBandLine(d, 2);
    EXPECT_EQ(pass.substr(0, 7), "    1  ");
    EXPECT_NE(pass.find("PASS"), std::string::npos);
    // Byte F1 is the plus-minus sign in the PC character set. A pass band of a multiband design
    // shows its loss as a ripple with this sign; a stop band shows a plain loss.
    EXPECT_NE(pass.find("\xF1 0.50 dB"), std::string::npos) << pass;
    EXPECT_NE(stop.find(" 60.00 dB"), std::string::npos) << stop;
    d.TypeName = "LOWPASS";
    EXPECT_EQ(StatusBandLine(d, 1).find('\xF1'), std::string::npos);
}

}  // namespace
}  // namespace velkor::weskarin
