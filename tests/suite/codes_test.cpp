// The suite's codes: band type names, design codes by approximation index
// and back, and the limits the data files and the estimates share.
#include "suite/codes.h"

#include <gtest/gtest.h>

#include <string>

#include "suite/section.h"

namespace velkor {
namespace {

TEST(Codes, BandTypeNames) {
    const char* const want[] = {"", "LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP", "MULTIBAND", ""};
    for (int t = 0; t <= 6; ++t) EXPECT_STREQ(BandTypeName(t), want[t]) << t;
    EXPECT_STREQ(BandTypeName(-1), "");
}

TEST(Codes, DesignCodesAndTheirApproximationIndex) {
    const char* const codes[] = {"BUTTR", "CHEBY", "CHEB2", "ELLIP", "EQR", "KSR"};
    for (int i = 1; i <= kDesignCodeCount; ++i) {
        EXPECT_STREQ(DesignCode(i), codes[i - 1]) << i;
        EXPECT_EQ(ApproximationIndex(codes[i - 1]), i) << codes[i - 1];
    }
    for (int i : {0, 7, -1}) EXPECT_STREQ(DesignCode(i), "") << i;
    for (const char* c : {"", "buttr", "CHEB", "BUTTR "}) EXPECT_EQ(ApproximationIndex(c), 0) << c;
}

TEST(Codes, LimitsAndFlags) {
    EXPECT_EQ(kMaxIirOrder, 99);  // two order digits in a file name
    EXPECT_EQ(kMaxEvenIirOrder, 98);
    EXPECT_EQ(kMaxFirLength, 9999);  // four length digits
    EXPECT_EQ(kTrue, -1);
    EXPECT_EQ(kFalse, 0);
    EXPECT_EQ(SectionCountForOrder(4), 2);
    EXPECT_EQ(SectionCountForOrder(5), 3);  // the last one first-order
    EXPECT_EQ(SectionCountForOrder(1), 1);
}

}  // namespace
}  // namespace velkor
