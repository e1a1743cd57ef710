// Data files by DOS name, on the runtime's file services.
#include "platform/runtime_file.h"
#include "shell/datafiles.h"
#include "shell/doshelpers.h"

namespace velkor {
namespace {

// Turns a runtime error code into a Status. Code 0 gives the default Status, which stands for
// success; any other code gives a refusal whose message is the DOS name, a colon and the error
// text.
Status FromError(int e, std::string_view dosName) {
    if (e == 0) return {};
    return {false, std::string(dosName) + ": " + ErrorText(e)};
}

}  // namespace

Status LoadDataFile(std::string_view dosName, std::string& text) {
    return FromError(pc::ReadWholeFile(dosName, text), dosName);
}

Status CreateDataFile(std::string_view dosName, std::string_view text) {
    return FromError(pc::ReplaceFile(dosName, text), dosName);
}

Status AppendToDataFile(std::string_view dosName, std::string_view text) {
    return FromError(pc::AppendAll(dosName, text), dosName);
}

}  // namespace velkor
