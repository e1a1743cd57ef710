#include "time_response/galunder/buffer_options.h"
#include "time_response/galunder/driver.h"
#include "time_response/galunder/implementation_table.h"
#include "time_response/galunder/setup.h"

namespace velkor::galunder {
bool SetupResponse(GalunderState&) { return false; }
void RunResponse(GalunderState&) {}
void SetBreakpoints(GalunderState&) {}
void ChooseOverflowAction(GalunderState&) {}
void ChooseSnapshotMode(GalunderState&) {}
void BufferOptions(GalunderState&) {}
void ShowImplementation(GalunderState&) {}
}  // namespace velkor::galunder
