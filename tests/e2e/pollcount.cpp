// A small program of the test suite that works as a long computation does:
// it counts, showing the count, polling the keyboard between steps, until a
// key; then sounds a burst of tones for about 600 ms and shows their count.
#include <chrono>
#include <string>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/sound.h"

int main() {
    pc::StartProgram("POLLCOUNT");
    pc::Cls();
    pc::Locate(1, 1);
    pc::PrintLine("COUNTING");
    for (long count = 1;; ++count) {
        pc::Locate(2, 1);
        pc::PrintItem("count " + std::to_string(count) + " ");
        if (pc::PollKey() != 0) break;
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600)) {
        pc::Beep();
        pc::SleepMs(10);
    }
    pc::Locate(3, 1);
    pc::PrintLine("tones " + std::to_string(pc::ToneCount()));
    pc::WaitKey();
    pc::EndProgram(0);
}
