// Owned by the IIR realization subsystem (iir_realize), which makes the sections.
//
// The second-order section as it crosses from one part of the suite to the
// next (data files, realization, responses, time response).
//
// A second-order section is A (1 + D z^-1 + E z^-2) / (1 + B z^-1 + C z^-2).
// A first-order section is A (1 + E z^-1) / (1 + C z^-1): E is +1 (zero at
// z = -1: lowpass and bandpass) or -1 (highpass and bandstop), and B and D
// hold 1 and take no part in any computation. An odd IIR order adds exactly
// one first-order section, always the last.
//
// Sections are numbered from 1 in the cascade (file) order; in a list of
// sections, section k is element k - 1. A kernel may index its own arrays
// otherwise inside, but takes and gives sections in this form.
#pragma once

#include <cmath>
#include <cstdint>

namespace velkor {

struct Section {
    float A = 0, D = 0, E = 0, B = 0, C = 0;
    int16_t number = 0;  // the section's number as a file lists it (1-based)

    bool operator==(const Section&) const = default;
};

// True when all five coefficients are finite numbers.
inline bool IsFinite(const Section& s) {
    return std::isfinite(s.A) && std::isfinite(s.D) && std::isfinite(s.E) && std::isfinite(s.B) &&
           std::isfinite(s.C);
}

inline constexpr int kFirstSectionNumber = 1;

// The sections of an IIR order: order div 2 second-order ones, plus the
// first-order one of an odd order.
constexpr int SectionCountForOrder(int order) { return order / 2 + order % 2; }

}  // namespace velkor
