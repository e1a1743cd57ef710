/*
 * Shows the progress and the end of the Remez exchange and turns its outcome into a code, a reason
 * and a closing text. ShowIntro has to come first, because it stores the start time from which
 * ShowExchangeEnd works out the elapsed time. In between, PollIteration shows the iteration and
 * tells its caller to continue, accept or modify. The state carries a postponed accept and the
 * last menu choice from one poll to the next. A breakdown takes precedence over the outcome in the
 * code and both texts.
 */
#include <array>
#include <cmath>

#include "fir_equiripple/oblantir/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/print_centered.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "suite/equiripple_extension.h"

namespace velkor::oblantir {

namespace {

constexpr int kSecondsPerDay = 86400;

// The texts leave no blank before the number, so their spacing depends on the form NumberText
// gives it.
std::string Count(int n) { return pc::NumberText(static_cast<float>(n)); }

}  // namespace

int16_t OutcomeCode(ExchangeOutcome outcome, bool brokeDown) {
    // Tested before the outcome, so a run that counts as converged but broke down is still handed
    // on as failed.
    if (brokeDown) return kExchangeEndFailed;
    switch (outcome) {
        case ExchangeOutcome::Converged: return kExchangeEndConverged;
        case ExchangeOutcome::NoConvergence: return kExchangeEndNoConvergence;
        case ExchangeOutcome::IterationLimit: return kExchangeEndIterationLimit;
        case ExchangeOutcome::Accepted: return kExchangeEndAccepted;
        // Modify has no code of its own and shares the one for a failure. The switch has no
        // default, so a compiler can warn when a new outcome is not handled.
        case ExchangeOutcome::Modify:
        case ExchangeOutcome::Failed: break;
    }
    return kExchangeEndFailed;
}

std::string EndReason(const ExchangeResult& r, bool brokeDown) {
    if (brokeDown) return "exchange broke down in iteration" + Count(r.iterations);
    switch (r.outcome) {
        case ExchangeOutcome::Converged:
            return "converged in" + Count(r.iterations) + " iterations";
        case ExchangeOutcome::NoConvergence:
            return "deviation fell in iteration" + Count(r.iterations);
        case ExchangeOutcome::IterationLimit:
            return "no convergence in" + Count(r.iterations) + " iterations";
        case ExchangeOutcome::Accepted:
            return "accepted after iteration" + Count(r.iterations);
        // Modify gets its own reason here, although OutcomeCode gives it the failure code. A plain
        // failure falls through to the message that came with the result.
        case ExchangeOutcome::Modify: return "stopped to modify the specification";
        case ExchangeOutcome::Failed: break;
    }
    return r.message;
}

std::string EndText(ExchangeOutcome outcome, bool brokeDown) {
    if (brokeDown) return "...PMR computation has broken down...";
    switch (outcome) {
        case ExchangeOutcome::Converged: return "...PMR computation has converged...";
        case ExchangeOutcome::NoConvergence: return "...PMR computation has NOT converged...";
        case ExchangeOutcome::IterationLimit:
            return "...PMR computation stopped at the iteration limit...";
        case ExchangeOutcome::Accepted: return "...PMR computation stopped at your request...";
        case ExchangeOutcome::Modify:
        case ExchangeOutcome::Failed: break;
    }
    return "...PMR computation has failed...";
}

int ElapsedSeconds(float startSeconds, float finishSeconds) {
    double d = static_cast<double>(finishSeconds) - static_cast<double>(startSeconds);
    // The clock starts again at midnight, so a negative difference means that the run passed it. A
    // start at 86390 and a finish at 20 give -86370, and adding a day makes 30 seconds. Whole days
    // are not counted, so a run must be shorter than one day.
    if (d < 0) d += kSecondsPerDay;
    return static_cast<int>(pc::RoundHalfEven(d));
}

std::string TimingText(const std::string& finishTime, int elapsed) {
    // For 3725 seconds this gives 1 hour, then 125 left over for 2 minutes, and 5 seconds.
    const int hours = elapsed / 3600;
    const int minutes = (elapsed % 3600) / 60;
    const int seconds = elapsed % 60;
    return "      Finish at " + finishTime + "   Elapsed time: " + Count(hours) + " hr" +
           Count(minutes) + " min" + Count(seconds) + " sec      ";
}

void ShowIntro(OblantirState& s) {
    const SpecExtension& spec = s.block.spec;
    pc::Color(14, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    PrintCentered("DESIGNING " + spec.BandTypeName + " EQUIRIPPLE FIR FILTER OF LENGTH" +
                      Count(spec.FirLength),
                  4);
    PrintCentered("Sampling Frequency (Hz) =" + pc::NumberText(spec.SamplingFrequency), 6);
    pc::Color(11, 1);
    static constexpr std::array<const char*, 5> kIntro = {
        "Equiripple FIR filters are designed with the Parks-McClellan",
        "adaptation of the Remez exchange algorithm.  This is an iterative",
        "procedure.  The iteration count is displayed, and the computation may",
        "be interrupted by striking the 'X' key, in which case the program will",
        "pause after an iteration is completed and request the next action.",
    };
    for (std::size_t i = 0; i < kIntro.size(); ++i) PrintCentered(kIntro[i], 9 + static_cast<int>(i));
    pc::Color(15, 1);
    // Taken when the intro is already drawn. ShowExchangeEnd reads it, so nothing in between may
    // overwrite it.
    s.startSeconds = pc::Timer();
    pc::Locate(18, 1);
    pc::Color(14, 1);
    pc::PrintItem("Begin at ");
    pc::PrintLine(pc::TimeText());
    pc::Color(15, 1);
}

namespace {

void ShowStatus(int iteration, double deviation) {
    pc::Locate(18, 25);
    pc::Color(14, 1);
    pc::PrintLine("Time at beginning of this iteration: " + pc::TimeText());
    pc::Locate(20, 1);
    pc::Color(12, 1);
    pc::PrintItem("Strike X key to halt");
    pc::Color(14, 1);
    pc::PrintItem(".... Iteration number ");
    pc::Color(15, 1);
    pc::PrintItem(pc::PrintForm(static_cast<float>(iteration)));
    pc::Color(14, 1);
    pc::PrintItem("     Deviation =");
    pc::Color(15, 1);
    pc::PrintItem(pc::PrintForm(static_cast<float>(deviation)));
    // Blanks wipe what a longer earlier line left behind. With the cursor at column 60, 19 blanks
    // fill columns 60 to 78, which keeps the text off the end of the row.
    const int blanks = 79 - pc::Pos();
    if (blanks > 0) pc::PrintItem(std::string(static_cast<std::size_t>(blanks), ' '));
}

}  // namespace

ExchangeAction PollIteration(OblantirState& s, int iteration, double deviation) {
    // Accept in the first iteration acts once that iteration's set is evaluated.
    if (s.acceptAfterEvaluation) {
        // Cleared first so that the postponed accept is given just once. This call neither looks
        // at the keyboard nor updates the status line.
        s.acceptAfterEvaluation = false;
        return ExchangeAction::Accept;
    }
    // One key is taken per call without stopping the computation. A key other than X is dropped,
    // and the status is shown in either case.
    const int key = pc::PollKey();
    ShowStatus(iteration, deviation);
    pc::PresentScreen();
    if (key != 'X' && key != 'x') return ExchangeAction::Continue;
    static const std::array<std::string, 4> kItems = {
        "X KEY WAS STRUCK ... CHOOSE NEXT ACTION",
        "Accept the design results achieved to this point",
        "Modify filter specifications and try again",
        "Continue this design computation",
    };
    pc::Locate(15, 16);
    // The answer is kept in the state, so the box opens on the previous choice the next time X is
    // struck. With the title as item 0 the choices are 1 to 3, and Esc is not allowed, so one of
    // them has to be taken.
    s.lastChoice = ChoiceBox(kItems, s.save,
                             ChoiceBoxOptions{.centre = true,
                                              .allowEsc = false,
                                              .close = ChoiceBoxClose::Restore,
                                              .background = 4,
                                              .choice = s.lastChoice});
    pc::Color(15, 1);
    switch (s.lastChoice) {
        case 1:
            if (iteration == 1) {
                // Choosing accept in iteration 1 returns Continue now, and the next call returns
                // Accept before it does anything else.
                s.acceptAfterEvaluation = true;
                return ExchangeAction::Continue;
            }
            return ExchangeAction::Accept;
        case 2: return ExchangeAction::Modify;
        default: return ExchangeAction::Continue;
    }
}

void ShowExchangeEnd(OblantirState& s, const ExchangeResult& r) {
    pc::Color(15, 1);
    if (r.outcome == ExchangeOutcome::NoConvergence) {
        pc::Locate(23, 1);
        pc::PrintLine("** NO CONVERGENCE **");
    }
    // Uses the breakdown flag in the state, not one in the result, so the flag must be set before
    // this function is called.
    PrintCentered(EndText(r.outcome, s.handedOn.brokeDown), 15);
    pc::PresentScreen();
    // The finish time is read before the message box opens, so the time the user takes to answer
    // it is not counted.
    const std::string text =
        TimingText(pc::TimeText(), ElapsedSeconds(s.startSeconds, pc::Timer()));
    MessageBox(text, s.save, MessageBoxOptions{.row = 15, .form = MessageBoxForm::ShiftedLeft});
    pc::Color(15, 1);
    // Coefficients are announced only for a result marked ok, on the row where the end text stood.
    if (r.ok) PrintCentered("...computing filter coefficients...", 15);
    pc::PresentScreen();
}

}  // namespace velkor::oblantir
