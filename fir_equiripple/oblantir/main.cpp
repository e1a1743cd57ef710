// OBLANTIR: the equiripple exchange on the grid the desired-magnitude
// program built, then on to the results program.
#include "fir_equiripple/oblantir/handover_io.h"
#include "fir_equiripple/oblantir/screens.h"

int main() {
    using namespace velkor;
    using namespace velkor::oblantir;
    OblantirState s;
    StartOblantir(s);
    ShowIntro(s);
    const ExchangeResult r = RunExchange(s, [&s](int iteration, double deviation) {
        return PollIteration(s, iteration, deviation);
    });
    if (r.outcome == ExchangeOutcome::Modify) ChainToSpecification(s);
    ShowExchangeEnd(s, r);
    RecordExchangeEnd(s, r);
    ChainToResults(s);
}
