/*
 * Computes the magnitude and dB value of a symmetric FIR filter from the first half of its taps,
 * in three ways. A single frequency uses one cosine per tap pair, a grid runs eight frequencies
 * side by side with rotated cosines, and the whole band goes through one real FFT of the mirrored
 * taps. All three validate the taps first and write results only after their checks pass, because
 * the summing loops rely on the length fields agreeing with each other.
 */
#include "freq_response/fir_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "freq_response/fft.h"
#include "freq_response/log10_floor.h"
#include "freq_response/response_grid.h"

namespace velkor {

namespace {

FreqStatus CheckTaps(const LoadedDesign& d) {
    if (d.Length < 1) return FreqRefused("FIR length must be at least 1");
    // HalfLength and OddLength repeat what Length already says. The loops use them directly as
    // bounds, so a disagreement would read the wrong taps or count the middle one wrongly.
    if (d.HalfLength != (d.Length + 1) / 2)
        return FreqRefused("FIR half length does not match the length");
    if ((d.OddLength != 0) != (d.Length % 2 == 1))
        return FreqRefused("FIR odd-length flag does not match the length");
    if (d.WorkTaps.size() < static_cast<std::size_t>(d.HalfLength))
        return FreqRefused("Fewer working taps than half the length");
    for (int n = 0; n < d.HalfLength; ++n)
        if (!std::isfinite(d.WorkTaps[static_cast<std::size_t>(n)]))
            return FreqRefused("A tap is not a finite number");
    return FreqOk();
}

// Pre: CheckTaps passed and RadianFactor is positive.
void Amplitude(const LoadedDesign& d, float f, float& magnitude, float& db) {
    const double w = static_cast<double>(f) * d.RadianFactor;
    const float c = static_cast<float>(d.Length - 1) / 2.0f;
    // Taps n and N - 1 - n are equal and combine into 2 h(n) cos((c - n) w). For N = 5, c = 2 and
    // last = 1, leaving h[2] to be added once; for N = 4, c = 1.5 and last = 1 covers both pairs.
    // For N = 1, last is -1 and the loop does not run.
    const int last = d.OddLength ? d.HalfLength - 2 : d.HalfLength - 1;
    const float* h = d.WorkTaps.data();
    double sum = 0.0;
    for (int n = 0; n <= last; ++n) {
        sum += 2.0 * static_cast<double>(h[n]) * std::cos((static_cast<double>(c) - n) * w);
    }
    if (d.OddLength) sum += static_cast<double>(h[d.HalfLength - 1]);
    magnitude = static_cast<float>(std::fabs(sum));
    // The small addend keeps the logarithm's argument above zero and vanishes in rounding for
    // ordinary magnitudes.
    db = 20.0f * Log10Floor(magnitude + 1e-30f);
}

// Amplitude at kGridLanes frequencies at once (count of them used): the
// cosines cos((c - n) w) come from rotating the pair (cos, sin) of the first
// angle c w by -w from tap to tap, in 64 bits, instead of one cosine per tap;
// each sum still runs in ascending n. The rotation's error grows by about two
// units of the last place per tap, so it stays near 1E-12 for the longest
// filters, far below the 32-bit results.
constexpr int kGridLanes = 8;

void AmplitudeLanes(const LoadedDesign& d, const float* f, int count, float* magnitude, float* db) {
    const float c = static_cast<float>(d.Length - 1) / 2.0f;
    const int last = d.OddLength ? d.HalfLength - 2 : d.HalfLength - 1;
    const float* h = d.WorkTaps.data();
    double cs[kGridLanes], sn[kGridLanes], cw[kGridLanes], sw[kGridLanes], sum[kGridLanes];
    for (int q = 0; q < kGridLanes; ++q) {
        // Lanes beyond count repeat the first frequency, since the caller leaves their entries of
        // f unset. This needs count >= 1.
        const double w = static_cast<double>(f[q < count ? q : 0]) * d.RadianFactor;
        cs[q] = std::cos(static_cast<double>(c) * w);
        sn[q] = std::sin(static_cast<double>(c) * w);
        cw[q] = std::cos(w);
        sw[q] = std::sin(w);
        sum[q] = 0.0;
    }
    for (int n = 0; n <= last; ++n) {
        const double tap = 2.0 * static_cast<double>(h[n]);
        for (int q = 0; q < kGridLanes; ++q) {
            sum[q] += tap * cs[q];
            // Angle subtraction: cos(A - w) = cos A cos w + sin A sin w and sin(A - w) = sin A cos
            // w - cos A sin w. Both new values need the old pair, so neither may be stored before
            // both are formed.
            const double nc = cs[q] * cw[q] + sn[q] * sw[q];
            const double ns = sn[q] * cw[q] - cs[q] * sw[q];
            cs[q] = nc;
            sn[q] = ns;
        }
    }
    // Only count results are written, so a short last block stays inside the caller's arrays. The
    // middle tap has angle 0 and cosine 1, hence it is added undoubled.
    for (int q = 0; q < count; ++q) {
        if (d.OddLength) sum[q] += static_cast<double>(h[d.HalfLength - 1]);
        magnitude[q] = static_cast<float>(std::fabs(sum[q]));
        db[q] = 20.0f * Log10Floor(magnitude[q] + 1e-30f);
    }
}

bool PositiveRate(const LoadedDesign& d) {
    // The comparison is false for NaN, and isfinite turns away infinity.
    return d.RadianFactor > 0.0 && std::isfinite(d.RadianFactor);
}

}  // namespace

FreqStatus FirResponseAt(const LoadedDesign& design, float f, float& magnitude, float& db) {
    if (FreqStatus st = CheckTaps(design); !st.ok) return st;
    if (!PositiveRate(design)) return FreqRefused("Sampling frequency must be positive");
    if (!std::isfinite(f)) return FreqRefused("Frequency is not a finite number");
    Amplitude(design, f, magnitude, db);
    return FreqOk();
}

FreqStatus FirResponseGrid(const LoadedDesign& design, ResponseSet& r, float low, float high,
                           int16_t lastIndex) {
    double step = 0.0;
    if (FreqStatus st = CheckResponseGrid(low, high, lastIndex, step); !st.ok) return st;
    if (FreqStatus st = CheckTaps(design); !st.ok) return st;
    if (!PositiveRate(design)) return FreqRefused("Sampling frequency must be positive");

    const auto points = static_cast<std::size_t>(lastIndex) + 1;
    r.Magnitude.assign(points, 0.0f);
    r.Db.assign(points, 0.0f);
    r.LowFreq = low;
    r.HighFreq = high;
    r.LastIndex = lastIndex;
    // A grid of 11 points runs as one block of 8 and one of 3. Each frequency is formed in double
    // from its own index and rounded to float once.
    for (std::size_t i = 0; i < points; i += kGridLanes) {
        const int count = static_cast<int>(std::min<std::size_t>(kGridLanes, points - i));
        float f[kGridLanes];
        for (int q = 0; q < count; ++q)
            f[q] = static_cast<float>(static_cast<double>(low) +
                                      static_cast<double>(i + static_cast<std::size_t>(q)) * step);
        AmplitudeLanes(design, f, count, &r.Magnitude[i], &r.Db[i]);
    }
    return FreqOk();
}

FreqStatus FirResponseByFft(const LoadedDesign& design, ResponseSet& r) {
    if (FreqStatus st = CheckTaps(design); !st.ok) return st;
    const int size = r.FftSize;
    // Finds the exponent of the size, stopping at 14: 1000 ends at m = 10 and fails the test
    // against 1024, and a size above 16384 fails against 16384.
    int m = 0;
    while (m < 14 && (1 << m) < size) ++m;
    if (size < 8 || size != (1 << m))
        return FreqRefused("FFT size must be a power of two, 8 to 16384");
    // A shorter buffer could not hold the mirrored taps, which reach index Length - 1.
    if (size < design.Length) return FreqRefused("FFT size is below the filter length");

    const int half = size / 2;
    r.LastIndex = static_cast<int16_t>(half);
    r.LowFreq = 0.0f;
    r.HighFreq = design.Fs / 2.0f;
    std::vector<float>& x = r.Magnitude;
    x.assign(static_cast<std::size_t>(size) + 1, 0.0f);
    r.Db.assign(static_cast<std::size_t>(half) + 1, 0.0f);
    const int n = design.Length;
    // Rebuilds the full impulse response by symmetry. With an odd length the last pass writes the
    // middle tap twice to the same place; the entries from n on stay zero as padding.
    for (int i = 0; i < design.HalfLength; ++i) {
        x[static_cast<std::size_t>(i)] = design.WorkTaps[static_cast<std::size_t>(i)];
        x[static_cast<std::size_t>(n - 1 - i)] = design.WorkTaps[static_cast<std::size_t>(i)];
    }
    // Cannot be refused: half = 2^(m-1) with 4 <= half <= 8192 and x holds 2 half + 1 points.
    (void)Fft(x, static_cast<int16_t>(half), static_cast<int16_t>(m - 1));

    // Fft packs the real value at the half rate into x[1]. It is set aside and the slot cleared,
    // so that point 0 is read as a real value with no imaginary part.
    const float t = x[1];
    x[1] = 0.0f;
    // Point k reads pair (2k, 2k+1), never below k, so no pair still to be
    // read is overwritten.
    for (int k = 0; k < half; ++k) {
        const float re = x[static_cast<std::size_t>(2 * k)];
        const float im = x[static_cast<std::size_t>(2 * k + 1)];
        const float mag = std::sqrt(re * re + im * im);
        x[static_cast<std::size_t>(k)] = mag;
        r.Db[static_cast<std::size_t>(k)] = 20.0f * Log10Floor(mag + 1e-30f);
    }
    // This entry is stored after the loop because the loop still reads it as the real part of pair
    // half / 2; with half = 4, x[4] is read at k = 2. Entries above half keep leftover transform
    // values.
    x[static_cast<std::size_t>(half)] = std::fabs(t);
    r.Db[static_cast<std::size_t>(half)] =
        20.0f * Log10Floor(x[static_cast<std::size_t>(half)] + 1e-10f);
    return FreqOk();
}

}  // namespace velkor
