// The order screen: the specification, the order estimate, and the field
// in which the user takes the suggested order or types another.
#pragma once

#include "companions/pravok/state.h"

namespace velkor::pravok {

enum class OrderAction { Design, ChangeSpecification, Leave };
struct OrderChoice {
    OrderAction action = OrderAction::Leave;
    int order = 0;  // Design: the accepted order
};

// The estimate the field offers first (its maximum).
void EstimateOrder(PravokState& s);
// Draws the screen and edits the order until one is accepted or the user
// leaves; a refused text stays in the field.
OrderChoice OrderScreen(PravokState& s);
// A refusal shown in the message box with the rejection tone.
void ShowRefusal(PravokState& s, std::string_view text);

}  // namespace velkor::pravok
