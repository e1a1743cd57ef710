/*
 * ShowImplementation has an empty body: it draws nothing and leaves the state unchanged.
 */
#include "time_response/galunder/implementation_table.h"

namespace velkor::galunder {
void ShowImplementation(GalunderState&) {}
}  // namespace velkor::galunder
