// YORVINTA's flow of screens from its start to a chain out.
#pragma once

#include "fir_equiripple/yorvinta/state.h"

namespace velkor::yorvinta {

[[noreturn]] void EquirippleSpecificationMain(YorvintaState& s);

}  // namespace velkor::yorvinta
