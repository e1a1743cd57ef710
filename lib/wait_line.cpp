/*
 * Borrows the cursor's row for a prompt: the whole row is saved before drawing and restored after
 * the key, so save must be free meanwhile.
 */
#include "lib/wait_line.h"

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace velkor {

void WaitForKeyOnLine(int& key, ScreenSaveBuffer& save) {
    const int row = pc::CsrLin();
    SaveRegion(row, 1, row, 80, save);
    pc::FlushKeys();
    StoreCharRun(row, 2, "strike a key when ready", pc::MakeAttr(16, 2));
    pc::Color(15, 1);
    const int k = pc::WaitKey();
    key = k < 256 ? k : 0;
    RestoreRegion(row, 1, row, 80, save);
    pc::Locate(row, 1);
}

}  // namespace velkor
