/*
 * Fills an empty last referenced file; the second test sees the first one's result, so the design
 * file wins.
 */
#include "shell/start_fixups.h"

namespace velkor {

void ApplyShellStartFixups(HandOver& b) {
    if (b.LastReferencedFile.empty() && !b.LatestDesignFile.empty()) b.LastReferencedFile = b.LatestDesignFile;
    if (b.LastReferencedFile.empty() && !b.DataFileName.empty() && b.DataFileName != "CON:")
        b.LastReferencedFile = b.DataFileName;
}

}  // namespace velkor
