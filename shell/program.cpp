/*
 * Starts a suite program with the hand-over block the previous one left, and passes the block on
 * when chaining to the next. StartSuiteProgram decodes the state file into the block, while the
 * chain routines encode it and give pc::Chain the same schema fingerprint that the reader
 * supplies. Code after a pc::Chain call is the failure path, where Notice tells the user the
 * reason.
 */
#include "shell/program.h"

#include "shell/text_util.h"

#include <cctype>
#include <string>

#include "lib/lowlevel.h"
#include "platform/chain.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/sound.h"
#include "suite/codes.h"

namespace velkor {
namespace {

// A one-line notice in the message colours on row 23, until a key is struck.
void Notice(const std::string& text) {
    ScreenSaveBuffer save;
    SaveRegion(23, 1, 23, 80, save);
    const std::string line = text.size() > 80 ? text.substr(0, 80) : text;
    // The text is cut to 80 first because the subtraction is unsigned and would wrap; 60
    // characters start at column 11.
    const int col = static_cast<int>((80 - line.size()) / 2) + 1;
    ClearWindow(23, 1, 23, 80, 78);
    pc::Locate(23, col);
    PrintAttr(line, 78);
    pc::Beep();
    pc::WaitKey();
    RestoreRegion(23, 1, 23, 80, save);
}

}  // namespace

void StartSuiteProgram(std::string_view programName, HandOver& block) {
    pc::StartProgram(Upper(programName));
    block = HandOver{};
    std::string bytes;
    switch (pc::ReadStateFile(pc::kBlockFile, HandOverSchemaFingerprint(), bytes)) {
        case pc::StateFile::Missing:
            // No state file means a fresh start, so the block stays empty and no notice appears.
            return;
        case pc::StateFile::Loaded:
            // Data that loads but does not decode is reported in the same way as a damaged file.
            if (DecodeHandOver(bytes, block)) return;
            break;
        case pc::StateFile::Damaged:
            break;
    }
    Notice(" The hand-over data of the previous program cannot be read...starting afresh. ");
}

void TryChainTo(std::string_view programName, HandOver& block) {
    const auto dump = [&block] { return DumpHandOver(block); };
    switch (pc::Chain(programName, HandOverSchemaFingerprint(), EncodeHandOver(block), dump)) {
        case pc::ChainFailure::StateNotWritten:
            Notice(" Session not written (disk full?)...returning to VELKOR command level... ");
            break;
        case pc::ChainFailure::Missing:
        case pc::ChainFailure::NotStarted:
            Notice(" Program " + Upper(programName) + " is not available...returning to VELKOR command level... ");
            break;
    }
}

void ChainTo(std::string_view programName, HandOver& block) {
    TryChainTo(programName, block);
    // When the shell itself was the program that failed, it is not tried again and the suite ends.
    if (Upper(programName) != kVelkor25) {
        const auto dump = [&block] { return DumpHandOver(block); };
        pc::Chain(kVelkor25, HandOverSchemaFingerprint(), EncodeHandOver(block), dump);
    }
    pc::EndProgram(1);
}

}  // namespace velkor
