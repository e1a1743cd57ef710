// The PC speaker: the terminal bell on a terminal, silence headless. Every
// tone is counted and, headless, noted in the screen log, so tests can see
// that a rejection sounded.
#pragma once

#include <string_view>

namespace pc {

void Beep();
void Tone(int frequencyHz, int durationTicks);
void PlayMusic(std::string_view notes);
int ToneCount();

}  // namespace pc
