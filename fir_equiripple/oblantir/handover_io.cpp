/*
 * Moves the design between the hand-over block and the exchange. StartOblantir must run first,
 * RunExchange leaves its verdict in s.handedOn, and RecordExchangeEnd turns that into the block's
 * result fields before the chain to the results.
 */
#include "fir_equiripple/oblantir/handover_io.h"

#include "fir_equiripple/oblantir/screens.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::oblantir {

void StartOblantir(OblantirState& s) {
    StartSuiteProgram(kOblantir, s.block);
    const int n = s.block.spec.FirLength;
    PrepareExchangeWork(s.work, n);
    // Needs work.m, which PrepareExchangeWork has just set.
    const int nz = s.work.m + 1;
    const auto& e = s.block.equi.ExtremalIndex;
    s.gridPoints = (nz >= e.lower && nz <= e.upper) ? e(nz) : 0;
}

ExchangeResult RunExchange(OblantirState& s, const ExchangePoll& poll) {
    const ExchangeResult r = RemezExchange(s.block.spec, s.block.equi, s.work, poll);
    // ok means finite coefficients, not convergence: a run stopped by NoConvergence or the
    // iteration limit is handed on too.
    if (r.ok)
        s.handedOn = HandOnDesign(s.block.equi, s.work, s.block.spec.FirLength, s.gridPoints);
    return r;
}

void RecordExchangeEnd(OblantirState& s, const ExchangeResult& r) {
    EquirippleExtension& e = s.block.equi;
    const bool brokeDown = s.handedOn.brokeDown;  // only ever set when r.ok
    if (r.ok) {
        e.MeasuredError = s.handedOn.measuredError;
        if (brokeDown) MarkExchangeBrokeDown(e);
    } else {
        MarkExchangeFailed(e);
        // MarkExchangeFailed zeroes the deviation and the taps but not this field.
        e.MeasuredError = 0;
    }
    e.ExchangeOutcomeCode = OutcomeCode(r.outcome, brokeDown);
    // Counts evaluated sets: Accept at the fifth poll records 4.
    e.ExchangeIterations = static_cast<int16_t>(r.iterations);
    e.ExchangeReason = EndReason(r, brokeDown);
}

void ChainToResults(OblantirState& s) { ChainTo(kJuskelan, s.block); }

void ChainToSpecification(OblantirState& s) { ChainTo(kYorvinta, s.block); }

const SpecExtension& Spec(const OblantirState& s) { return s.block.spec; }

}  // namespace velkor::oblantir
