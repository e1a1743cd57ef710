/*
 * Keeps the order of a cascade as two inverse permutations, section to position and back, with the
 * gain at each position derived from them. ResetSequence sizes these arrays and must have run
 * before the others index them; ChooseSequence calls it itself. New orders are written to
 * DesiredPosition, and Invert then rebuilds the rest.
 */
#include "iir_realize/section_sequence.h"

namespace velkor {

namespace {

// SectionAtPosition as the inverse of DesiredPosition, then the position gains.
void Invert(SectionCascade& s) {
    // Needs a true permutation. Example: positions 3, 1, 2 for sections 1, 2, 3 give sections 2,
    // 3, 1 by position.
    for (int i = 1; i <= s.BiquadCount + 1; ++i)
        s.SectionAtPosition[static_cast<std::size_t>(
            s.DesiredPosition[static_cast<std::size_t>(i)])] = static_cast<int16_t>(i);
    for (int p = 1; p <= s.TotalSections; ++p)
        s.PositionGain[static_cast<std::size_t>(p)] =
            s.A[static_cast<std::size_t>(s.SectionAtPosition[static_cast<std::size_t>(p)])];
}

}  // namespace

void ResetSequence(SectionCascade& s) {
    // Covers index 0 and the slot BiquadCount + 1, which is filled even without a first-order
    // section.
    const auto n = static_cast<std::size_t>(s.BiquadCount + 2);
    s.DesiredPosition.assign(n, 0);
    s.SectionAtPosition.assign(n, 0);
    s.PositionGain.assign(static_cast<std::size_t>(s.TotalSections + 1), 0.0f);
    s.PeakAngle.assign(static_cast<std::size_t>(s.TotalSections + 1), 0.0f);
    for (int i = 1; i <= s.BiquadCount + 1; ++i) {
        s.DesiredPosition[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
        s.SectionAtPosition[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    }
    for (int p = 1; p <= s.TotalSections; ++p)
        s.PositionGain[static_cast<std::size_t>(p)] = s.A[static_cast<std::size_t>(p)];
}

void ChooseSequence(SectionCascade& s, SequenceChoice choice) {
    ResetSequence(s);
    // Sections are already numbered by descending C, so mirroring suffices: of four, section 1
    // goes to position 4.
    if (choice == SequenceChoice::SmallestPolesFirst)
        for (int i = 1; i <= s.BiquadCount; ++i)
            s.DesiredPosition[static_cast<std::size_t>(i)] =
                static_cast<int16_t>(s.BiquadCount - i + 1);
    Invert(s);
}

bool IsCompleteSequence(const SectionCascade& s, const std::vector<int16_t>& desired) {
    if (static_cast<int>(desired.size()) < s.BiquadCount + 1) return false;
    std::vector<bool> seen(static_cast<std::size_t>(s.BiquadCount + 1), false);
    for (int i = 1; i <= s.BiquadCount; ++i) {
        const int d = desired[static_cast<std::size_t>(i)];
        // The range test must precede the lookup in seen. BiquadCount distinct values within
        // 1..BiquadCount necessarily use every position.
        if (d < 1 || d > s.BiquadCount || seen[static_cast<std::size_t>(d)]) return false;
        seen[static_cast<std::size_t>(d)] = true;
    }
    return true;
}

bool ApplyDesiredPositions(SectionCascade& s, const std::vector<int16_t>& desired) {
    if (!IsCompleteSequence(s, desired)) return false;
    for (int i = 1; i <= s.BiquadCount; ++i)
        s.DesiredPosition[static_cast<std::size_t>(i)] = desired[static_cast<std::size_t>(i)];
    s.DesiredPosition[static_cast<std::size_t>(s.BiquadCount + 1)] =
        static_cast<int16_t>(s.BiquadCount + 1);
    Invert(s);
    return true;
}

}  // namespace velkor
