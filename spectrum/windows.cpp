/*
 * Tapers a block of samples in place with a chosen window and supplies the list rows and names for
 * the same item numbers. ApplyWindow computes the weights itself, with the same formulas as
 * WindowWeight, so a change to one must be made in the other as well. The Kaiser weights rest on
 * KaiserWindowBeta and the BesselI0 series, the other two on a cosine in double.
 */
#include "spectrum/windows.h"

#include <cmath>
#include <cstdint>

#include "platform/numbers.h"

namespace velkor {

namespace {

constexpr double kTwoPi = 6.28318530717958;

// A Bessel argument large enough to need more terms than this has no use in
// the spectrum program (beta is at most 8.2); the bound also ends the series
// for NaN and infinite arguments.
constexpr int16_t kMaxSeriesIndex = 180;  // k * k still fits 16 bits

}  // namespace

float BesselI0(float x) {
    float sum = 1.0f;
    float term = 1.0f;
    int16_t k = 0;
    do {
        k = static_cast<int16_t>(k + 2);
        int16_t kk = static_cast<int16_t>(k * k);
        // Each term is the previous one times (x / k)^2 for k = 2, 4, 6, ...; for x = 2 the terms
        // are 1, 0.25 and 0.0278, so the sum runs 2, 2.25, 2.278.
        term = (x / static_cast<float>(kk)) * x * term;
        sum = sum + term;
    } while (!(term < 1e-6f * sum) && k < kMaxSeriesIndex);
    return sum;
}

const std::vector<std::string>& WindowTable() {
    // A row's position is its item number, so the rows must stay in the order of the cases in
    // WindowName and KaiserWindowBeta.
    static const std::vector<std::string> table = {
        "  WINDOW FUNCTION ---- MAINLOBE WIDTH -- MAXIMUM SIDELOBE ",
        "Raised cosine (Hann)         2              -31 dB        ",
        "Hamming                      2              -43 dB        ",
        "Kaiser, B=5.5               2.02            -40 dB        ",
        "Kaiser, B=6.9               2.4             -50 dB        ",
        "Kaiser, B=8.2               2.8             -60 dB        ",
    };
    return table;
}

std::string WindowName(int item) {
    switch (item) {
        case 1:
            return "Raised-Cosine";
        case 2:
            return "Hamming";
        case 3:
            return "Kaiser (B=5.5)";
        case 4:
            return "Kaiser (B=6.9)";
        case 5:
            return "Kaiser (B=8.2)";
        default:
            return "";
    }
}

float KaiserWindowBeta(int item) {
    switch (item) {
        case 3:
            return 5.5f;
        case 4:
            return 6.9f;
        case 5:
            return 8.2f;
        default:
            return 0.0f;
    }
}

float WindowWeight(int item, int i, int count) {
    if (count == 1) return 1.0f;
    if (item == 2) return static_cast<float>(0.54 - 0.46 * std::cos(kTwoPi * i / count));
    if (item == 1) return static_cast<float>((1.0 - std::cos(kTwoPi * i / (count - 1))) / 2.0);
    float beta = KaiserWindowBeta(item);
    // M is rounded down just for counts of the form 4j + 1. For count 5, M is 2 and the last i
    // gives r = (4 - 2) / 2 = 1, so |r| never exceeds 1 within the block and the root below stays
    // real.
    int m = pc::CInt(count / 2.0);
    float r = static_cast<float>(i - m) / static_cast<float>(m);
    float arg = beta * std::sqrt(1.0f - r * r);
    return BesselI0(arg) / BesselI0(beta);
}

Status ApplyWindow(std::vector<float>& work, int count, int item) {
    if (item < 1 || item > kWindowCount) return Status::Fail("window item must be 1 to 5");
    if (count < 1 || count > static_cast<int>(work.size()))
        return Status::Fail("sample count outside the work array");
    if (item >= 3 && count > 1) {
        // The Kaiser denominator and M once per block.
        float beta = KaiserWindowBeta(item);
        float denom = BesselI0(beta);
        int m = pc::CInt(count / 2.0);
        for (int i = 0; i < count; ++i) {
            float r = static_cast<float>(i - m) / static_cast<float>(m);
            float w = BesselI0(beta * std::sqrt(1.0f - r * r)) / denom;
            work[static_cast<size_t>(i)] = work[static_cast<size_t>(i)] * w;
        }
        return Status::Ok();
    }
    // Kaiser items with a single sample also come here and get the weight 1. The weight stays in
    // double until the product is rounded to float.
    for (int i = 0; i < count; ++i) {
        double w;
        if (count == 1)
            w = 1.0;
        else if (item == 2)
            w = 0.54 - 0.46 * std::cos(kTwoPi * i / count);
        else
            w = (1.0 - std::cos(kTwoPi * i / (count - 1))) / 2.0;
        work[static_cast<size_t>(i)] = static_cast<float>(work[static_cast<size_t>(i)] * w);
    }
    return Status::Ok();
}

}  // namespace velkor
