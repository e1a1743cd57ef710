// The program's banner on the bottom row of the screen.
#pragma once

#include <string_view>

namespace velkor {

// The suite's banner, the same in every program that shows one.
inline constexpr std::string_view kSuiteBanner =
    " VELKOR 2.5 -- Digital Filter Design and Analysis ";

enum class BannerForm {
    Filled,   // white on cyan, the row filled with blanks behind the text
    Painted,  // the text in the current colours, then the whole row painted 63: VELKOR25,
              // NIBARLOW, LUMBRAZE, YORVINTA, JUSKELAN, OBLANTIR
};

// Prints banner (at most 80 characters are shown) on row 25 centred at
// round(40 - length / 2); the cursor goes back to the row it was on.
void ShowBannerLine(std::string_view banner, BannerForm form = BannerForm::Filled);

}  // namespace velkor
