/*
 * Supplies the text and arithmetic of the value listing without touching screen or channel. A band
 * is checked by ListingBandAccepted first; ListingBandPoints then counts it with the same
 * ListingBandPoint that yields the listed frequencies, so the count and the values agree.
 * ListingDelay carries phase, delay and step from one line to the next.
 */
#include "freq_response/weskarin/listing_rules.h"

#include <cmath>

#include "lib/number_text.h"
#include "platform/number_format.h"

namespace velkor::weskarin {

std::string ListingCoefficientLine(int16_t wordlength, int first, int last, int sections) {
    std::string line = "Coefficients:";
    line += wordlength == 24 ? std::string(" floating point")
                             : pc::NumberText(static_cast<float>(wordlength)) + " bits plus sign";
    if (first != 1 || last != sections)
        line += "  (Partial Response, sections" + pc::NumberText(static_cast<float>(first)) +
                " to" + pc::NumberText(static_cast<float>(last)) + ")";
    return line;
}

bool ListingBandAccepted(float start, float end, float increment, float halfFs) {
    // Negated as a whole so that a NaN, which fails every comparison, is refused as well.
    if (!(start >= 0 && end >= 0 && increment > 0 && start <= halfFs && end <= halfFs &&
          increment <= end - start && end > start))
        return false;
    return std::floor((static_cast<double>(end) - start) / increment) + 1.0 <= 32767.0;
}

float ListingBandPoint(float start, float increment, int i) {
    return static_cast<float>(start + static_cast<double>(i) * increment);
}

int ListingBandPoints(float start, float end, float increment) {
    // The quotient can round to either side of a whole number, so the loops below correct the
    // count against the points themselves. 0 to 4000 by 40 gives 101.
    int n = static_cast<int>(std::floor((static_cast<double>(end) - start) / increment)) + 1;
    while (n > 0 && ListingBandPoint(start, increment, n - 1) > end) --n;
    while (n < 32767 && ListingBandPoint(start, increment, n) <= end) ++n;
    return n;
}

bool InStopband(const LoadedDesign& d, float f) {
    const std::string& t = d.TypeName;
    if (t == "LOWPASS") return f >= d.FA1;
    if (t == "HIGHPASS") return f <= d.FA1;
    if (t == "BANDPASS") return f <= d.FA1 || f >= d.FA2;
    if (t == "BANDSTOP") return d.FA1 <= f && f <= d.FA2;
    return false;
}

std::string IirListingLine(float f, float magnitude, float db, float phase) {
    return "  " + EngineeringText(f) + "   " + EngineeringText(magnitude) + "   " +
           EngineeringText(db) + "   " + EngineeringText(phase);
}

std::string IirListingLineWithDelay(float f, float magnitude, float db, float phase, float delay) {
    return IirListingLine(f, magnitude, db, phase) + "   " + EngineeringText(delay);
}

std::string FirListingLine(float f, float magnitude, float db) {
    return std::string(17, ' ') + EngineeringText(f) + "   " + EngineeringText(magnitude) + "   " +
           EngineeringText(db);
}

float ListingDelay::Next(const LoadedDesign& d, float f, float phase, float k) {
    const float step = phase - previousPhase;
    float delay = -step * k;
    // After a step of 5 degrees, a stopband step of 12 counts as a jump and repeats the previous
    // delay, while 9 does not. The jump still becomes the step the next point is compared with.
    if (std::fabs(step) > 2.0f * previousStep && InStopband(d, f)) delay = previousDelay;
    previousStep = std::fabs(step);
    return delay;
}

}  // namespace velkor::weskarin
