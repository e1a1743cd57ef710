// The boxed menu: a numbered list of up to nine items in a double-line box
// on a cleared screen, with the date, the product mark and the time kept up
// to date on the top row while it waits.
#pragma once

#include <span>
#include <string>

namespace velkor {

// items[0] is the title, items[1..n] the items (n at most 9, trailing empty
// items dropped; texts are shown with at most 71 characters). choice in: the
// item highlighted first (0 means 1); out: the item chosen with Enter or by
// its digit, 0 after Esc. The menu stays on the screen.
void BoxMenu(std::span<const std::string> items, int& choice);

struct BoxMenuOptions {
    int choice = 1;  // the item highlighted first
};

// The boxed menu with named options: returns the item chosen, 0 after Esc.
int BoxMenu(std::span<const std::string> items, const BoxMenuOptions& options = {});

}  // namespace velkor
