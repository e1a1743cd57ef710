// Evaluation of the whole order table in the order the callers show it.
#include "iir_spec/order_table.h"

namespace velkor {

EstimateResult EvaluateOrderEstimates(const SpecExtension& spec, int16_t bandType,
                                      OrderEstimates& rows, OrderEvaluation& eval,
                                      RowFlags* limited) {
    EstimateResult overall;
    // The loop index serves twice, as the slot in rows and, converted, as the estimate code, so
    // the IIR row constants must stay consecutive and in step with those codes.
    for (int row = kRowButterworth; row <= kRowElliptic; ++row) {
        const EstimateResult r = EstimateIirOrder(spec, bandType, EstimateCode(row), rows[row], eval);
        // A failure replaces a Limited result noted from an earlier row.
        if (!r.ok) return r;
        if (limited != nullptr) (*limited)[row] = r.code == EstimateStatus::Limited;
        // Only the first Limited result is kept: with rows 2 and 4 both cut, the caller gets row
        // 2's result, and row 4 shows only in the flags.
        if (r.code == EstimateStatus::Limited && overall.code == EstimateStatus::Ok)
            overall = r;
    }
    const EstimateResult r = EstimateFirLength(spec, bandType, rows[kRowFir], eval);
    if (!r.ok) return r;
    if (limited != nullptr) (*limited)[kRowFir] = r.code == EstimateStatus::Limited;
    if (r.code == EstimateStatus::Limited && overall.code == EstimateStatus::Ok) overall = r;
    return overall;
}

}  // namespace velkor
