// The exchange program's screen-free texts: the end's line, the reason handed
// on, the timing box with a run across midnight.
#include <gtest/gtest.h>

#include "fir_equiripple/oblantir/screens.h"
#include "suite/equiripple_extension.h"

namespace velkor::oblantir {
namespace {

// Takes one exchange outcome per row through three tellings of the same end: the numeric code, the
// screen line and the reason. Four of the outcomes build their reason from the iteration count,
// while Failed passes the exchange's own message through and leaves its count of 4 out.
TEST(OblantirTexts, EachEndIsToldAsItIs) {
    struct Case {
        ExchangeOutcome outcome;
        int iterations;
        const char* message;
        int16_t code;
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {ExchangeOutcome::Converged, 7, "", kExchangeEndConverged,
         "...PMR computation has converged...", "converged in 7 iterations"},
        {ExchangeOutcome::NoConvergence, 2, "", kExchangeEndNoConvergence,
         "...PMR computation has NOT converged...", "deviation fell in iteration 2"},
        {ExchangeOutcome::IterationLimit, 100, "", kExchangeEndIterationLimit,
         "...PMR computation stopped at the iteration limit...", "no convergence in 100 iterations"},
        {ExchangeOutcome::Accepted, 3, "", kExchangeEndAccepted,
         "...PMR computation stopped at your request...", "accepted after iteration 3"},
        {ExchangeOutcome::Failed, 4, "deviation is not finite", kExchangeEndFailed,
         "...PMR computation has failed...", "deviation is not finite"},
    };
    for (const Case& c : cases) {
        ExchangeResult r;
        r.outcome = c.outcome;
        r.iterations = c.iterations;
        r.message = c.message;
        EXPECT_EQ(OutcomeCode(c.outcome), c.code);
        EXPECT_EQ(EndText(c.outcome), c.line);
        EXPECT_EQ(EndReason(r), c.reason);
    }
    // Whatever the end, taps that do no better than no filter are a failed design.
    ExchangeResult r;
    // The second argument overrides the outcome: the NoConvergence after 2 iterations that was
    // told as such in the table now gets the failed code, and both texts speak of a breakdown.
    r.outcome = ExchangeOutcome::NoConvergence;
    r.iterations = 2;
    EXPECT_EQ(OutcomeCode(r.outcome, true), kExchangeEndFailed);
    EXPECT_EQ(EndText(r.outcome, true), "...PMR computation has broken down...");
    EXPECT_EQ(EndReason(r, true), "exchange broke down in iteration 2");
}

// Halves go to the even second, so 1.5 and 2.5 both give 2. A finish below the start means
// midnight was passed and a day is added: 3 - 86399 + 86400 = 4. The box splits 3723 into 3600 + 2
// * 60 + 3.
TEST(OblantirTexts, ElapsedTimeRoundsToEvenAndCrossesMidnight) {
    EXPECT_EQ(ElapsedSeconds(100.0f, 101.5f), 2);
    EXPECT_EQ(ElapsedSeconds(100.0f, 102.5f), 2);
    EXPECT_EQ(ElapsedSeconds(86399.0f, 3.0f), 4);
    EXPECT_EQ(TimingText("10:00:00", 3723),
              "      Finish at 10:00:00   Elapsed time:  1 hr 2 min 3 sec      ");
}

}  // namespace
}  // namespace velkor::oblantir
