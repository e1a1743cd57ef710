// What the detected display adapter allows a program whose main work is
// graphical (the specification form, the response, spectrum and sample
// plots): the codes it refuses, the CGA page, the EGA page, and the codes it
// tries EGA for after a warning. One decision for every such program.
#pragma once

#include "lib/dialogs.h"
#include "lib/lowlevel.h"

namespace velkor {

enum class PlotDisplay {
    Refused,          // 1, 2, 8, 9, 10: no plotting; the program goes back to the shell
    Cga,              // 3: the 640 x 200 page
    Ega,              // 4 to 7: the 640 x 350 page
    EgaUnidentified,  // any other code: EGA after the warning
};

PlotDisplay PlotDisplayFor(int adapterCode);

inline constexpr const char* kUnsupportedAdapterText = " Unsupported display adapter...no plotting. ";
inline constexpr const char* kUnidentifiedAdapterText =
    " Display adapter not identifiable...trying EGA resolution (program may fail). ";

// The check a graphical program makes at its start: the adapter detected,
// and for a refused or an unidentified adapter its message in a message box
// of the program's form on row 21. Returns the decision; after Refused the
// caller goes back to the shell.
PlotDisplay CheckDisplayAdapter(ScreenSaveBuffer& save, MessageBoxForm form);

}  // namespace velkor
