// Roots of a section's numerator or denominator polynomial, as the pole/zero
// table and the z-plane plot show them.
#pragma once

namespace velkor {

struct QuadraticRoots {
    char kind = 'R';     // 'C' complex-conjugate pair, 'R' two real roots
    float first = 0;     // 'C': real part of the upper root; 'R': (-b + sqrt(disc)) / 2a
    float second = 0;    // 'C': imaginary part (> 0);        'R': (-b - sqrt(disc)) / 2a
    float magnitude = 0;  // 'C' only
    float degrees = 0;    // 'C' only: angle of the upper root, 0..180
    float hertz = 0;      // 'C' only: fs * degrees / 360
};

// Roots of a z^2 + b z + c (a != 0) in 32-bit arithmetic: the poles of
// 1 + B z^-1 + C z^-2 with (1, B, C), the zeros with (1, D, E); fs is the
// sampling frequency in Hz. A root within 1E-7 of the imaginary axis lies at
// exactly 90 degrees.
QuadraticRoots SolveQuadratic(float a, float b, float c, float fs);

}  // namespace velkor
