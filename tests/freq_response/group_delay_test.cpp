// Group delay from the phase on a grid: the jump rule, the sign rule and the
// start of the curve, on small phase arrays worked out by hand. With Fs 360
// and a 1 Hz step the factor Fs / (360 step) is 1, so a delay is minus the
// phase step in degrees.
#include "freq_response/group_delay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velkor {
namespace {

struct DelayCase {
    const char* name;
    std::vector<float> phase;
    std::vector<float> expected;
};

TEST(GroupDelayFromPhase, JumpSignAndStartRules) {
    const DelayCase cases[] = {
        // Steady -2 per point: delay 2 everywhere; points 0 and 1 copy point 2.
        {"steady slope", {0, -2, -4, -6, -8}, {2, 2, 2, 2, 2}},
        // A wrap of +360 at point 3 is more than twice the previous step: the
        // delay of point 2 is repeated; the next step is judged against 360.
        {"angle wrap", {0, -2, -4, 356, 354, 352}, {2, 2, 2, 2, 2, 2}},
        // Rising phase gives a negative delay, shown as its absolute value.
        {"rising phase", {0, 1, 2, 3}, {1, 1, 1, 1}},
        // Growing slope within the factor 2 is followed: 1, 1.5, 2.5.
        {"growing slope", {10, 9, 7.5f, 5}, {1.5f, 1.5f, 1.5f, 2.5f}},
        // A jump of 180 (a zero on the unit circle) repeats the last delay;
        // afterwards the small steps are below twice 180 and are followed.
        {"zero crossing", {0, -1, -2, -182, -183, -184}, {1, 1, 1, 1, 1, 1}},
        // Flat phase: all zero.
        {"flat", {5, 5, 5, 5}, {0, 0, 0, 0}},
        // Two points: the one interval's delay at both.
        {"single interval", {0, -3}, {3, 3}},
    };
    for (const DelayCase& c : cases) {
        std::vector<float> delay(c.phase.size(), 99.0f);
        const auto last = static_cast<int16_t>(c.phase.size() - 1);
        ASSERT_TRUE(GroupDelayFromPhase(c.phase, delay, last, 1.0, 360.0f).ok) << c.name;
        for (std::size_t i = 0; i < delay.size(); ++i)
            EXPECT_FLOAT_EQ(delay[i], c.expected[i]) << c.name << " point " << i;
    }
}

TEST(GroupDelayFromPhase, ScalesByTheSamplingRateOverTheStep) {
    // Fs 1000, step 10 Hz: -1 degree per point is 1000 / 3600 samples.
    const std::vector<float> phase{0, -1, -2, -3};
    std::vector<float> delay(4);
    ASSERT_TRUE(GroupDelayFromPhase(phase, delay, 3, 10.0, 1000.0f).ok);
    for (float d : delay) EXPECT_FLOAT_EQ(d, 1000.0f / 3600.0f);
    // A falling grid (negative step) still gives a positive delay.
    ASSERT_TRUE(GroupDelayFromPhase(phase, delay, 3, -10.0, 1000.0f).ok);
    for (float d : delay) EXPECT_FLOAT_EQ(d, 1000.0f / 3600.0f);
}

TEST(GroupDelayFromPhase, RefusesWhatItCannotDivideOrIndex) {
    const std::vector<float> phase{0, -1, -2};
    struct Case {
        const char* name;
        int16_t last;
        double step;
        float fs;
        std::size_t delaySize;
    };
    const Case cases[] = {
        {"one point", 0, 1.0, 360.0f, 3},       {"zero step", 2, 0.0, 360.0f, 3},
        {"no sampling rate", 2, 1.0, 0.0f, 3},  {"phase too short", 3, 1.0, 360.0f, 4},
        {"delay too short", 2, 1.0, 360.0f, 2}, {"step not a number", 2, std::nan(""), 360.0f, 3},
    };
    for (const Case& c : cases) {
        std::vector<float> delay(c.delaySize, 7.0f);
        EXPECT_EQ(GroupDelayFromPhase(phase, delay, c.last, c.step, c.fs).code,
                  FreqCode::InvalidInput)
            << c.name;
        EXPECT_EQ(delay, std::vector<float>(c.delaySize, 7.0f)) << c.name;
    }
}

}  // namespace
}  // namespace velkor
