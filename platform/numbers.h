// The runtime's conversions of a real value to an integer, shared by every
// program so that all round alike: CINT and CLNG round to nearest with halves
// to even; INT is the floor; FIX truncates toward zero. Out-of-range values
// saturate at the type's limits instead of stopping the program; NaN gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace pc {

// Nearest integer value with halves to even, whatever the FPU rounding mode.
inline double RoundHalfEven(double x) {
    double r = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

template <class I>
inline I SaturateTo(double x) {
    if (std::isnan(x)) return 0;
    if (x <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (x >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(x);
}

// Neither infinite nor NaN (a float argument widens exactly).
inline bool Finite(double x) { return std::isfinite(x); }

inline int16_t CInt(double x) { return SaturateTo<int16_t>(RoundHalfEven(x)); }
inline int32_t CLng(double x) { return SaturateTo<int32_t>(RoundHalfEven(x)); }
inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }

}  // namespace pc
