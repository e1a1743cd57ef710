// VOSKITRA, the screen dump of the time-response plot: it reads the page the
// plot handed over through the session and prints it as the argument says,
// without a screen of its own. Its exit status tells the plot what happened.
#include "companions/voskitra/screen_dump.h"
#include "platform/companion.h"
#include "platform/page_handoff.h"
#include "platform/printer.h"
#include "suite/codes.h"

using velkor::voskitra::DumpStatus;

namespace {

DumpStatus Dump(int argc, char** argv) {
    if (argc != 2) return DumpStatus::BadArgument;
    const auto request = velkor::voskitra::ParseDumpArgument(argv[1]);
    if (!request) return DumpStatus::BadArgument;
    pc::GraphicsPage page;
    if (pc::ReadHandedPage(page) != pc::StateFile::Loaded) return DumpStatus::NoPage;
    const auto stream = velkor::voskitra::ScreenDumpStream(page, *request);
    if (!stream) return DumpStatus::NoPage;
    if (!pc::PrinterReady()) return DumpStatus::NotReady;
    return pc::PrinterWrite(*stream) ? DumpStatus::Printed : DumpStatus::WriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
    pc::StartCompanion(velkor::kVoskitra);
    return static_cast<int>(Dump(argc, argv));
}
