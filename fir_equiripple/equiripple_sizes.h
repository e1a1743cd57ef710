// Sizes of the equiripple arrays, all derived from the filter length N:
// M cosine terms of the linear-phase response, the array size parameter S,
// and the grid density of 16 points per cosine term.
#pragma once

#include <cstdint>

#include "suite/equiripple_extension.h"

namespace velkor {

inline constexpr int kGridDensity = 16;
// pi as the equiripple programs write it (64-bit).
inline constexpr double kEquiripplePi = 3.14159265358979;
// The smallest and largest filter lengths the equiripple path designs.
inline constexpr int kMinEquirippleLength = 3;
inline constexpr int kMaxEquirippleLength = 2000;

// M: N/2 + 1 for odd N, N/2 for even N (integer division).
int CosineTermCount(int firLength);
// S: N/2 + 3 rounded to the nearest integer, halves to even.
int ArraySizeParameter(int firLength);
// Sizes the five arrays anew from N: the coefficient half and the extremal
// indices 0 to S, the three grid arrays 0 to 16*S, every element 0.
void SizeEquirippleArrays(EquirippleExtension& ext, int firLength);

}  // namespace velkor
