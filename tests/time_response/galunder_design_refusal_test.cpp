// Design files whose numbers the program cannot run on: a sampling frequency
// that is not above 0, or a coefficient block shorter than the order needs.
// Each gives its message and the shell, before anything is computed.
#include <gtest/gtest.h>

#include <string>

#include "galunder_walk_util.h"

namespace {

using galunder_walk::GalunderWalk;
using galunder_walk::kWalks;

// The order-5 design with one line of its text replaced.
std::string Altered(const std::string& from, const std::string& to) {
    std::string text = e2e::ReadFile(kWalks + "/BUTTR05A.FDF");
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(GalunderWalk, DesignNumbersItCannotRunOnReturnToTheShell) {
    const struct {
        const char* file;
        std::string from, to, message;
    } cases[] = {
        {"ZEROFS.FDF", "frequency=\",10000", "frequency=\",0",
         "ZEROFS.FDF: the sampling frequency is not above 0"},
        {"NEGFS.FDF", "frequency=\",10000", "frequency=\",-8000",
         "NEGFS.FDF: the sampling frequency is not above 0"},
        {"ORDER7.FDF", "\"   Order= \",5", "\"   Order= \",7",
         "ORDER7.FDF: Line 13: file ends before section 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SetUp();
        e2e::Touch(folder + "/" + c.file, Altered(c.from, c.to));
        Galunder(c.file, "x");
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        EXPECT_TRUE(e2e::Has(Last().Text(), c.message)) << Last().Text();
        EXPECT_TRUE(e2e::Has(Last().Text(), "...returning to VELKOR command level...")) << Last().Text();
        EXPECT_FALSE(e2e::Has(screens, "IMPULSE/STEP/SINUSOIDAL RESPONSE OF FILTER"));
    }
}

}  // namespace
