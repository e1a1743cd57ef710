// The 32-bit elementary functions of the estimators. Each is evaluated in
// double and rounded once to float, so it returns the correctly rounded float
// value (the float library functions may be one unit in the last place off,
// and which way depends on the library build); the arithmetic around them
// stays in float.
#pragma once

#include <cmath>

namespace velkor::f32 {

inline float Log(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }
inline float Sqrt(float x) { return std::sqrt(x); }  // correctly rounded by IEEE 754
// 10 to the power x.
inline float Pow10(float x) { return static_cast<float>(std::pow(10.0, static_cast<double>(x))); }

}  // namespace velkor::f32
