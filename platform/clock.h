// The clock: seconds since midnight (TIMER) and the date and time texts of
// printed headers. VELKOR_CLOCK=HH:MM:SS and VELKOR_DATE=MM-DD-YYYY fix them,
// so tests see the same headers every run.
#pragma once

#include <string>

namespace pc {

float Timer();
std::string TimeText();  // "HH:MM:SS"
std::string DateText();  // "MM-DD-YYYY"

}  // namespace pc
