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

}  // namespace pc::internal
