// The benchmarks' filter: 15 second-order sections (order 30) of gain 0.12,
// numerators 1 + 2 z^-1 + z^-2, poles spread a little apart.
#pragma once

#include "suite/private_state.h"
#include "time_response/compfxfp/coefficients.h"

namespace velkor::bench {

// The same sections for any order: (order div 2) second-order sections, then
// for an odd order a first-order section of gain 0.3, numerator 1 + 0.5 z^-1,
// pole at 0.4.
inline void FillSections(TimeResponseState& st, int order) {
    DimensionIirArrays(st, order);
    for (int k = 1; k <= st.SecondOrderCount; ++k) {
        st.SectionA(k) = 0.12f;
        st.SectionD(k) = 2.0f;
        st.SectionE(k) = 1.0f;
        st.SectionB(k) = -1.0f + 0.01f * static_cast<float>(k);
        st.SectionC(k) = 0.5f;
    }
    if (st.FirstOrderCount == 1) {
        const int k = st.SectionCount;
        st.SectionA(k) = 0.3f;
        st.SectionD(k) = 1.0f;
        st.SectionE(k) = 0.5f;
        st.SectionB(k) = 0.0f;
        st.SectionC(k) = -0.4f;
    }
}

inline void FillFifteenSections(TimeResponseState& st) { FillSections(st, 30); }

}  // namespace velkor::bench
