// The notice a design program shows once its filter data file is written.
#pragma once

#include <string>

#include "lib/lowlevel.h"

namespace velkor {

// Rows 10-13 cleared in attribute 78; in colour 14 on 4 the two lines naming
// the file (the name part of `fileName`, without its path); an empty line;
// colour 15 on 1; the wait line. Returns the key that ended the wait.
int ShowStoredFileMessage(const std::string& fileName, ScreenSaveBuffer& save);

}  // namespace velkor
