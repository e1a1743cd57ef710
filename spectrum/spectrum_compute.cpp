/*
 * Takes a prepared work array through the FFT to magnitude, phase and dB arrays, all inside the
 * one work array until the results are stored. TransformWork checks the plan, transforms in place
 * and records the settings in the state. ScaleAndMagnitude then reads the size back from that
 * state, scales the values, fills the three result arrays and releases the work array, so it has
 * to come second. ComputeSpectrum runs both in that order.
 */
#include "spectrum/spectrum_compute.h"

#include <cmath>
#include <span>

#include "freq_response/fft.h"
#include "spectrum/windows.h"

namespace velkor {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr float kTiny = 1e-20f;

bool AllFinite(std::span<const float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

float PhaseAngle(float re, float im) {
    if (re == 0.0f && im == 0.0f) return 0.0f;
    float are = std::fabs(re), aim = std::fabs(im);
    if (are > kTiny && aim > kTiny) {
        // The arctangent covers only the right half plane, so a negative re is corrected by pi
        // towards the sign of im. For (-1, 1) it gives -pi/4, and adding pi makes 3pi/4.
        double a = std::atan(static_cast<double>(im / re));
        if (re < 0.0f && im > 0.0f) a += kPi;
        if (re < 0.0f && im < 0.0f) a -= kPi;
        return static_cast<float>(a);
    }
    if (aim <= kTiny) {
        if (re > 0.0f) return 0.0f;
        // On the negative real axis an im of exactly 0 gives +pi, so only a truly negative im
        // yields -pi.
        if (re < 0.0f) return static_cast<float>(im < 0.0f ? -kPi : kPi);
        return 0.0f;  // re = 0 with a negligible im: no direction to speak of
    }
    return static_cast<float>(im > 0.0f ? kPi / 2.0 : -kPi / 2.0);
}

float SamplingFrequencyFromEntry(float entered) { return entered == 0.0f ? 1.0f : entered; }

void MagnitudeAndPhase(const std::vector<float>& work, int fftSize, std::vector<float>& magnitude,
                       std::vector<float>& phase) {
    int half = fftSize / 2;
    magnitude.assign(static_cast<size_t>(half) + 1, 0.0f);
    phase.assign(static_cast<size_t>(half) + 1, 0.0f);
    // Components 0 and N/2 of a real input have no imaginary part, which is why they share the
    // first pair. Their phase stays 0 even when the value is negative.
    magnitude[0] = std::fabs(work[0]);
    magnitude[static_cast<size_t>(half)] = std::fabs(work[1]);
    // For size 8, half is 4: the arrays get 5 entries, and k = 1 to 3 reads the pairs 2/3, 4/5 and
    // 6/7.
    for (int k = 1; k < half; ++k) {
        float re = work[static_cast<size_t>(2 * k)];
        float im = work[static_cast<size_t>(2 * k + 1)];
        if (re == 0.0f && im == 0.0f) continue;
        phase[static_cast<size_t>(k)] = static_cast<float>(PhaseAngle(re, im) * kDegreesPerRadian);
        // Squared in double, because the square of a value such as 1E30 would overflow a float.
        double r = re, i = im;
        magnitude[static_cast<size_t>(k)] = static_cast<float>(std::sqrt(r * r + i * i));
    }
}

bool MagnitudeToDb(const std::vector<float>& magnitude, std::vector<float>& db) {
    bool zero = false;
    db.assign(magnitude.size(), 0.0f);
    for (size_t k = 0; k < magnitude.size(); ++k) {
        if (magnitude[k] == 0.0f) {
            // The logarithm of 0 is not finite, so a fixed value takes its place and the result
            // tells the caller that it occurred.
            db[k] = -500.0f;
            zero = true;
        } else {
            // Dividing by the natural logarithm of 10 turns the result into base 10: a magnitude
            // of 10 gives 20 dB.
            db[k] = static_cast<float>(20.0 * std::log(static_cast<double>(magnitude[k])) /
                                       2.302585093);
        }
    }
    return zero;
}

namespace {

// Shared by both callers so that they refuse the same case. Series mode never divides by the
// sampling frequency, so 0 is no obstacle there.
bool PeriodScalingRefused(const SpectrumScaling& scaling) {
    return scaling.mode == SpectrumMode::kTransform && scaling.scaleByPeriod &&
           scaling.samplingFrequency == 0.0f;
}

}  // namespace

Status TransformWork(SpectrumState& st, const TransformPlan& plan, std::vector<float>& work) {
    int n = plan.fftSize;
    // The size must be a power of two from 8 up, and the plan's three numbers must agree, as the
    // FFT runs with half the size: 1024 goes with a half of 512 and 9 stages. Nothing in the state
    // changes before these checks and the FFT have passed.
    if (n < 8 || n > kMaxSpectrumSamples || (n & (n - 1)) != 0 || plan.fftHalf != n / 2 ||
        (1 << plan.fftStages) != n / 2)
        return Status::Fail("no FFT size has been chosen");
    if (static_cast<int>(work.size()) < n)
        return Status::Fail("work array shorter than the FFT size");
    FreqStatus f = Fft(std::span<float>(work), plan.fftHalf, plan.fftStages);
    if (!f.ok) return Status::Fail(f.message);
    // Samples near the largest single-precision value can add up beyond it:
    // such a transform is no spectrum, and the earlier one stays.
    if (!AllFinite(std::span<const float>(work.data(), static_cast<std::size_t>(n))))
        return Status::Fail("the transform exceeds the single-precision range");

    // The transform has run: the state now describes this spectrum.
    st.FftSize = plan.fftSize;
    st.FftHalf = plan.fftHalf;
    st.FftStages = plan.fftStages;
    st.QuantizeChoice = plan.quantizeChoice;
    if (plan.quantizeChoice == 2) {
        st.ScaleFactor = plan.scaleFactor;
        st.SampleWordlength = plan.sampleWordlength;
    }
    // An item outside 1 to kWindowCount means no window. WindowItem then keeps the window used
    // last, so Windowed has to be looked at before it.
    st.Windowed = plan.windowItem >= 1 && plan.windowItem <= kWindowCount ? -1 : 0;
    st.WindowName = st.Windowed ? WindowName(plan.windowItem) : "";
    if (st.Windowed) st.WindowItem = plan.windowItem;
    // Numbers the sizes from 1: size 8 has 2 stages and gives 1, size 1024 has 9 and gives 8.
    st.SizeItem = static_cast<int16_t>(plan.fftStages - 1);
    // Set before the result arrays are renewed: until ScaleAndMagnitude has run they still hold
    // the earlier values.
    st.SpectrumComputed = -1;
    return Status::Ok();
}

Status ScaleAndMagnitude(SpectrumState& st, std::vector<float>& work, const SpectrumScaling& scaling,
                         bool& zeroMagnitude) {
    const int n = st.FftSize;
    if (n < 8 || static_cast<int>(work.size()) < n)
        return Status::Fail("work array shorter than the FFT size");
    if (PeriodScalingRefused(scaling)) return Status::Fail("sampling frequency of 0");
    if (scaling.mode == SpectrumMode::kSeries) {
        float half = static_cast<float>(n / 2);
        for (int i = 0; i < n; ++i)
            work[static_cast<size_t>(i)] = work[static_cast<size_t>(i)] / half;
    } else if (scaling.scaleByPeriod) {
        float t = 1.0f / scaling.samplingFrequency;
        for (int i = 0; i < n; ++i) work[static_cast<size_t>(i)] = work[static_cast<size_t>(i)] * t;
    }
    MagnitudeAndPhase(work, n, st.SpectrumMagnitude, st.SpectrumPhase);
    // Swapping with an empty vector gives the memory back, where clear() may keep the capacity.
    std::vector<float>().swap(work);
    zeroMagnitude = MagnitudeToDb(st.SpectrumMagnitude, st.SpectrumDb);
    if (!AllFinite(st.SpectrumMagnitude)) {
        // The scaled magnitudes passed the single-precision range: the
        // transform's settings are already this spectrum's, so none is left.
        st.SpectrumComputed = 0;
        return Status::Fail("scaled values exceed the single-precision range");
    }
    return Status::Ok();
}

Status ComputeSpectrum(SpectrumState& st, const TransformPlan& plan,
                               std::vector<float>& work, const SpectrumScaling& scaling,
                               bool& zeroMagnitude) {
    // Checked before the transform as well, so that a refusal leaves both the state and the
    // samples in the work array untouched.
    if (PeriodScalingRefused(scaling)) return Status::Fail("sampling frequency of 0");
    if (Status t = TransformWork(st, plan, work); !t.ok) return t;
    return ScaleAndMagnitude(st, work, scaling, zeroMagnitude);
}

}  // namespace velkor
