// The order table that the specification form previews and the category
// table lists: one row per design category, evaluated in a fixed order.
#pragma once

#include <array>

#include "iir_spec/fir_length_estimate.h"
#include "iir_spec/order_estimate.h"

namespace velkor {

// Rows 1 to 5: Butterworth, Chebyshev 1, Chebyshev 2, elliptic, FIR; row 0 unused.
inline constexpr int kRowButterworth = 1;
inline constexpr int kRowChebyshev1 = 2;
inline constexpr int kRowChebyshev2 = 3;
inline constexpr int kRowElliptic = 4;
inline constexpr int kRowFir = 5;
using OrderEstimates = std::array<OrderEstimate, 6>;
// Per row: the value was cut to its largest (status Limited).
using RowFlags = std::array<bool, 6>;

// Fills rows 1 to 5 in order (Butterworth, Chebyshev twice, elliptic, FIR) and
// stops at the first failure; the rows not reached keep their values. The
// caller clears eval.OrderErrorFlag first and shows its notice when it is set.
// limited, when given, tells which rows were cut to their limit; the rows not
// reached keep their flags.
EstimateResult EvaluateOrderEstimates(const SpecExtension& spec, int16_t bandType,
                                      OrderEstimates& rows, OrderEvaluation& eval,
                                      RowFlags* limited = nullptr);

}  // namespace velkor
