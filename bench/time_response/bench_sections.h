// The benchmarks' filter: 15 second-order sections (order 30) of gain 0.12,
// numerators 1 + 2 z^-1 + z^-2, poles spread a little apart.
#pragma once

#include "suite/private_state.h"
#include "time_response/compfxfp/coefficients.h"

namespace velkor::bench {

// The first order / 2 of those sections.
inline void FillSections(TimeResponseState& st, int order) {
    DimensionIirArrays(st, order);
    for (int k = 1; k <= st.SectionCount; ++k) {
        st.SectionA(k) = 0.12f;
        st.SectionD(k) = 2.0f;
        st.SectionE(k) = 1.0f;
        st.SectionB(k) = -1.0f + 0.01f * static_cast<float>(k);
        st.SectionC(k) = 0.5f;
    }
}

inline void FillFifteenSections(TimeResponseState& st) { FillSections(st, 30); }

}  // namespace velkor::bench
