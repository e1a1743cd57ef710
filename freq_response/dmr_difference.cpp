/*
 * Subtracts a computed response from the desired magnitude that a design gives as points per band.
 * The grid, the computed arrays and the desired points are checked before the difference arrays
 * are resized, so the main loop can index without further tests. That loop tries the bands in
 * ascending order for each grid frequency and interpolates between two neighbouring points.
 */
#include "freq_response/dmr_difference.h"

#include <cstddef>
#include <vector>

#include "freq_response/log10_floor.h"
#include "freq_response/response_grid.h"
#include "platform/numbers.h"

namespace velkor {

namespace {

FreqStatus CheckDesiredPoints(const LoadedDesign& d) {
    // Bands are numbered from 1, so every per-band array needs one entry more than the band count;
    // the point arrays follow the same rule below.
    const auto bands = static_cast<std::size_t>(d.FirBandCount) + 1;
    if (d.FirBandCount < 0 || d.DmrCount.size() < bands || d.DmrFreq.size() < bands ||
        d.DmrMag.size() < bands)
        return FreqRefused("Desired-magnitude arrays do not cover every band");
    for (std::size_t b = 1; b < bands; ++b) {
        const int n = pc::CInt(d.DmrCount[b]);
        if (n < 0) return FreqRefused("Negative desired-magnitude point count");
        const auto needed = static_cast<std::size_t>(n) + 1;
        if (d.DmrFreq[b].size() < needed || d.DmrMag[b].size() < needed)
            return FreqRefused("Fewer desired-magnitude points than the band's count");
    }
    return FreqOk();
}

}  // namespace

FreqStatus ComputeDmrCurve(const LoadedDesign& design, ResponseSet& r) {
    double unused = 0.0;
    if (FreqStatus st = CheckResponseGrid(r.LowFreq, r.HighFreq, r.LastIndex, unused); !st.ok)
        return st;
    const auto points = static_cast<std::size_t>(r.LastIndex) + 1;
    if (r.Magnitude.size() < points || r.Db.size() < points)
        return FreqRefused("Computed response shorter than its grid");
    if (FreqStatus st = CheckDesiredPoints(design); !st.ok) return st;

    r.DiffLinear.assign(points, 0.0f);
    r.DiffDb.assign(points, 0.0f);
    const float step = (r.HighFreq - r.LowFreq) / static_cast<float>(r.LastIndex);
    for (std::size_t i = 0; i < points; ++i) {
        // Formed from the index, not by repeated addition, so rounding does not build up along the
        // grid.
        const float f = static_cast<float>(i) * step + r.LowFreq;
        for (int b = 1; b <= design.FirBandCount; ++b) {
            const int n = pc::CInt(design.DmrCount[static_cast<std::size_t>(b)]);
            if (n == 0) continue;
            const std::vector<float>& freq = design.DmrFreq[static_cast<std::size_t>(b)];
            const std::vector<float>& mag = design.DmrMag[static_cast<std::size_t>(b)];
            if (!(freq[1] <= f && f <= freq[static_cast<std::size_t>(n)])) continue;
            // With freq[1] = 100, freq[2] = 200, mag[1] = 1 and mag[2] = 0, f = 150 stops at k = 2
            // and gives m = 1 + 50 * (0 - 1) / 100 = 0.5.
            std::size_t k = 1;
            while (freq[k] < f) ++k;  // stops at n at the latest
            const float dF = freq[k] - freq[k - 1];
            const float m = dF == 0.0f
                                ? mag[k - 1]
                                : mag[k - 1] + (f - freq[k - 1]) * (mag[k] - mag[k - 1]) / dF;
            r.DiffLinear[i] = m - r.Magnitude[i];
            r.DiffDb[i] = 20.0f * Log10Floor(m) - r.Db[i];
            // Where two bands meet at one frequency, the lower-numbered band decides.
            break;
        }
    }
    return FreqOk();
}

}  // namespace velkor
