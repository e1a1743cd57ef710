// The terminal the tty front end runs on: the mode the user had, kept in the
// session by the first program so every program of a chain gives back that
// one (never the raw mode a chained program inherits), and taking and giving
// the terminal back. Giving back and taking again are safe in signal handlers.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string>

namespace pc::internal {

// The user's terminal mode: the one kept in the session, else the mode fd
// has now, which is then kept there for the programs after this one.
struct termios SessionTerminalMode(int fd);

// Raw mode from the user's mode: no echo, no line editing, no signals from
// keys, bytes as they come.
struct termios RawMode(const struct termios& user);

// Takes the terminal: raw mode, and with altScreen the alternate screen.
// The user's mode is remembered for GiveTerminalBack.
void TakeTerminal(const struct termios& user, bool altScreen);
// Gives the terminal back as the user had it (off the alternate screen);
// false when this program did not hold it. With forStop it is taken again
// by ContinueTerminal.
bool GiveTerminalBack(bool forStop = false);
// After a continue: takes the terminal again when a stop gave it back, and
// with heldToo puts it in raw mode again when it was held all along (a stop
// nobody could catch). True when it did either: the screen must be redrawn.
bool ContinueTerminal(bool heldToo);

// Writes all bytes to standard output, as a signal handler may.
void WriteOut(const char* p, std::size_t n);
inline void WriteOut(const std::string& s) { WriteOut(s.data(), s.size()); }

}  // namespace pc::internal
