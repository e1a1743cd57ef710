/*
 * Solves a quadratic through its discriminant and returns either a conjugate pair with its polar
 * form and frequency, or two real roots, which are equal when the discriminant is zero.
 */
#include "iir_realize/solve_quadratic.h"

#include <cmath>

namespace velkor {

QuadraticRoots SolveQuadratic(float a, float b, float c, float fs) {
    QuadraticRoots r;
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0) {
        r.kind = 'C';
        const float re = -b / (2.0f * a);
        const float im = std::sqrt(-disc) / (2.0f * a);
        r.magnitude = std::sqrt(re * re + im * im);
        if (std::fabs(re) < 1E-7f) {
            r.degrees = 90.0f;
        } else {
            // The arctangent covers only -90 to 90 degrees: re = -0.5, im = 0.5 gives -45, and
            // adding 180 yields 135.
            r.degrees = std::atan(im / re) * 57.29578f;
            if (re < 0) r.degrees += 180.0f;
        }
        r.hertz = fs * r.degrees / 360.0f;
        r.first = re;
        r.second = im;
        return r;
    }
    const float root = std::sqrt(disc);
    r.first = (-b + root) / (2.0f * a);
    r.second = (-b - root) / (2.0f * a);
    return r;
}

}  // namespace velkor
