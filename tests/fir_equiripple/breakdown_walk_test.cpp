// A user's walk from the shell to a long equiripple design whose exchange
// breaks down: 2000 taps, pass band to 1000 Hz, stop band from 1100 Hz at
// 8 kHz. The exchange hands it on as a failed design, and the results
// program offers only the failure's choices, never the design as a good one.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "suite/handover.h"

namespace {

using e2e::Has;

// Fresh start (drive C, the current directory, the new file index, a
// printer), "ParksMcClellanRemez FIR", the multiband table, Proceed, PROCEED
// without compensation, and the exchange's timing box.
const std::string kKeys =
    "c{Enter}{Enter}{Enter}{Down}{Enter}"
    "P{Enter}{Down}{Enter}8000{Enter}2000{Enter}2{Enter}"
    "{Enter}0{Enter}1000{Enter}1{Enter}"
    "{Enter}1100{Enter}4000{Enter}1{Enter}"
    "{Enter}{Enter}{Enter}{Enter}";

const std::string kNote = "*** NOTE *** exchange broke down in iteration 2; figures from the taps' error.";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class BreakdownWalk : public e2e::WalkTest {};

TEST_F(BreakdownWalk, ALongDesignThatBreaksDownIsHandedOnAndShownAsFailed) {
    Walk("velkor25", e2e::Options{.keys = kKeys, .env = {e2e::StopAt("JUSKELAN")}, .timeoutSeconds = 120});
    ASSERT_EQ(e2e::ChainTarget(run.log), "JUSKELAN") << run.log;
    const auto block = e2e::ChainedBlock(run.log);
    ASSERT_TRUE(block.has_value());
    const velkor::EquirippleExtension& e = block->equi;
    EXPECT_EQ(block->spec.FirLength, 2000);
    EXPECT_EQ(e.ExchangeOutcomeCode, velkor::kExchangeEndFailed);
    EXPECT_EQ(e.ExchangeIterations, 2);
    EXPECT_EQ(e.ExchangeReason, "exchange broke down in iteration 2");
    EXPECT_EQ(e.Deviation, 0.0);
    EXPECT_GT(e.MeasuredError, 100.0);
    EXPECT_NE(e.HalfImpulseResponse(1000), 0.0f);  // the taps are kept to be looked at
    const auto& end = ScreenWith("Elapsed time:");
    EXPECT_EQ(end.lines[22], "** NO CONVERGENCE **");
    EXPECT_TRUE(Has(end.Text(), "Iteration number  2      Deviation = 5.305164E-29")) << end.Text();
    const std::string handedOn = e2e::ChainDump(run.log);

    // The results program: the failure's warning and its choices, first
    // of all; Modify goes back to the specification, Cancel ends the suite.
    struct Case {
        const char* keys;
        const char* target;
    };
    for (const Case& c : {Case{"{Down}{Enter}", "YORVINTA"}, Case{"{Down}{Down}{Enter}", ""}}) {
        SCOPED_TRACE(c.keys);
        WalkWithBlock("juskelan", handedOn, e2e::Options{.keys = c.keys, .env = {e2e::StopAt("YORVINTA")}});
        EXPECT_EQ(e2e::ChainTarget(run.log), c.target);
        ASSERT_FALSE(screens.empty());
        const e2e::LoggedScreen& first = screens.front();
        EXPECT_TRUE(Has(first.Text(), "*** WARNING *** The DEVIATION parameter returned by the REMEZ algorithm is"))
            << first.Text();
        EXPECT_TRUE(Has(first.Text(), "(exchange broke down in iteration 2)"));
        EXPECT_TRUE(Has(first.Text(), "Proceed with this design (attenuation values will be meaningless.)"));
        EXPECT_FALSE(Has(run.log, "ACCEPT design results"));
    }
    EXPECT_EQ(run.status, 0);

    // Proceed, knowingly: the figures come from the taps' error, the note
    // that says so stands once, on row 24 below the box; REJECT.
    WalkWithBlock("juskelan", handedOn,
                  e2e::Options{.keys = "{Enter}{Down}{Enter}", .env = {e2e::StopAt("YORVINTA")}});
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    const auto& result = ScreenWith("ACCEPT design results");
    EXPECT_EQ(result.lines[23], kNote);
    EXPECT_EQ(Count(result.Text(), "*** NOTE ***"), 1) << result.Text();
    EXPECT_TRUE(Has(result.Text(), "7.44E+02")) << result.Text();
}

}  // namespace
