// The emulated machine's state besides the text screen: what survives a
// chain (key-script position, counters, current directories) and what the
// running program holds (front end, session folder).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/internal/frontend.h"
#include "platform/keyscript.h"

namespace pc::internal {

struct MachineState {
    std::string program;
    std::unique_ptr<FrontEnd> frontEnd;
    std::string sessionDir;
    bool sessionOwned = false;  // made by this suite: removed when the suite ends

    // Carried across a chain.
    ScriptCursor script;
    int screenCount = 0;
    int toneCount = 0;
    bool terminalShowsScreen = false;          // the tty shows the saved screen already
    char defaultDrive = 'C';
    std::array<std::string, 26> currentDir{};  // per drive, without drive and leading "\"
};

MachineState& Machine();

std::string EncodeMachineState();
bool DecodeMachineState(const std::string& bytes);
// The machine state's file in the session, written at a chain and read at start.
bool SaveMachineState();
void LoadMachineState();

// Appends text to the headless screen log (VELKOR_SCREENS); nothing when unset.
void AppendToScreenLog(const std::string& text);

// Where a new session's folder may be made. A set TMPDIR is the one place;
// else the memory file system, which makes a chain's writes and reads of the
// session cheap, else the fallback.
struct SessionPlaces {
    std::string tmpdir;                     // TMPDIR; "" when unset
    std::string memory = "/dev/shm";
    std::string fallback = "/tmp";
};
// Makes a new private folder (mode 0700, a name of its own, never one found
// there) in the first place that takes one; "" when none does. The memory
// folder is taken only as a folder where others cannot remove or rename what
// is ours: private to us, or shared with the sticky bit, as /tmp is.
std::string MakeSessionFolder(const SessionPlaces& places);
// The session of this program: the folder VELKOR_SESSION names when it is a
// private folder of this user, else a new one made in places, which this
// program then owns and names in VELKOR_SESSION. Ends the run (status 1) when
// none can be made.
void OpenSession(MachineState& m, const SessionPlaces& places);

}  // namespace pc::internal
