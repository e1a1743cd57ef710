/*
 * Ends the program on a bad array index, after shutting down the front end so that the message
 * reaches a terminal already given back.
 */
#include "platform/bounded_array.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/internal/frontend.h"
#include "platform/internal/machine_state.h"
#include "platform/machine.h"

namespace pc {

void SubscriptOutOfRange(int index, int lower, int upper) {
    internal::MachineState& m = internal::Machine();
    if (m.frontEnd) m.frontEnd->Shutdown();
    const std::string& program = m.program;
    std::fprintf(stderr, "%s: Subscript out of range (index %d, bounds %d to %d)\n",
                 program.empty() ? "VELKOR" : program.c_str(), index, lower, upper);
    std::fflush(nullptr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the explicit
    // flush before it.
    std::_Exit(9);
}

}  // namespace pc
