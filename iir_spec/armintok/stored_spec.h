// The specification of a stored design, read for revision without a screen:
// the fields it gives the block, the corrections made to its attenuations,
// or the reason it cannot be used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "suite/spec_extension.h"

namespace velkor::armintok {

inline constexpr const char* kReturning = "..returning to VELKOR command level";
inline constexpr int kMaxStoredBands = 7;  // what the band table of the block holds

struct StoredSpec {
    SpecExtension spec;        // the extension with the file's fields written over it
    bool iir = false;          // FilterOrder is set only from an IIR file
    int16_t filterOrder = 0;
    int16_t specBandType = 0;  // 1..4, or kBandMultiband
    std::vector<std::string> corrections;  // one message per corrected attenuation, in order
};

enum class StoredOutcome {
    Use,        // show it in the form
    Multiband,  // hand its band table to the equiripple program
    Refused,    // message, then the shell
    AminError,  // the error line, then the shell
};

struct StoredResult {
    StoredOutcome outcome = StoredOutcome::Refused;
    std::string message;  // Refused: the box's text; AminError: the error line
    StoredSpec stored;
};

// fileName is the DOS name (its name part appears in messages); text the
// file's contents; current the extension as the block holds it.
StoredResult ReadStoredSpec(std::string_view fileName, std::string_view text,
                            const SpecExtension& current);

// The same for the file of that DOS name; a file that cannot be read is
// refused with its DOS error text.
StoredResult LoadStoredSpec(std::string_view fileName, const SpecExtension& current);

// "NAME: reason" cut so that the returning text still fits a message box.
std::string RefusalText(std::string_view fileName, std::string_view reason);

}  // namespace velkor::armintok
