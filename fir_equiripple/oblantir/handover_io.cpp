#include "fir_equiripple/oblantir/handover_io.h"

#include "fir_equiripple/oblantir/screens.h"
#include "fir_equiripple/weighted_error.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::oblantir {

void StartOblantir(OblantirState& s) {
    StartSuiteProgram(kOblantir, s.block);
    const int n = s.block.spec.FirLength;
    PrepareExchangeWork(s.work, n);
    const int nz = s.work.m + 1;
    const auto& e = s.block.equi.ExtremalIndex;
    s.gridPoints = (nz >= e.lower && nz <= e.upper) ? e(nz) : 0;
}

ExchangeResult RunExchange(OblantirState& s, const ExchangePoll& poll) {
    return RemezExchange(s.block.spec, s.block.equi, s.work, poll);
}

void RecordExchangeEnd(OblantirState& s, const ExchangeResult& r) {
    EquirippleExtension& e = s.block.equi;
    const int n = s.block.spec.FirLength;
    if (r.ok) {
        FillHalfImpulseResponse(e, s.work, n);
        e.MeasuredError = MeasureWeightedError(e, n, s.gridPoints);
    } else {
        MarkExchangeFailed(e);
        e.MeasuredError = 0;
    }
    e.ExchangeOutcomeCode = OutcomeCode(r.outcome);
    e.ExchangeIterations = static_cast<int16_t>(r.iterations);
    e.ExchangeReason = EndReason(r);
}

void ChainToResults(OblantirState& s) { ChainTo(kJuskelan, s.block); }

void ChainToSpecification(OblantirState& s) { ChainTo(kYorvinta, s.block); }

const SpecExtension& Spec(const OblantirState& s) { return s.block.spec; }

}  // namespace velkor::oblantir
