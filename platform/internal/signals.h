// What signals do to a program of the suite. A fatal one (TERM, HUP, INT,
// QUIT, a crash) gives the terminal back and removes the session this suite
// made, as a normal end does, then ends the program as the signal would. A
// stop from outside gives the terminal back; the continue takes it again and
// asks for a redraw, as a resize does.
#pragma once

#include <string>

namespace pc::internal {

// The session folder a fatal signal removes; "" for none.
void InstallFatalSignalHandlers(const std::string& sessionToRemove);
// Stop, continue and resize: only while a terminal is held.
void InstallTerminalSignalHandlers();
// True once after a resize or a continue: the screen must be sent whole.
bool TakeRedrawRequest();
// The same without taking it.
bool RedrawRequested();

// Removes a folder and everything in it with calls a signal handler may
// make; false when something stayed.
bool RemoveTreeSignalSafe(const char* path);

}  // namespace pc::internal
