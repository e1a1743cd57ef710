// Item 1 by its source.
#include "spectrum/morbelk/input.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/program_texts.h"

namespace velkor::morbelk {

void InputItem(MorbelkState& s) {
    if (IsKeyboardSource(s.dataFileName))
        KeyboardInput(s);
    else
        FileInput(s);
}

}  // namespace velkor::morbelk
