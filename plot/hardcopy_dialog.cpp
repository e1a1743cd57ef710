/*
 * Runs the hard copy of the plot on the screen by filling in the default label editor and message
 * box where the job leaves them empty, then printing and restoring the text screen.
 */
#include "plot/hardcopy_dialog.h"

#include "lib/field_editor.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace velkor {

std::string EditPlotLabel(int row, int col, int maxLength) {
    pc::Locate(row, col);
    const EditFieldResult r = EditField("", maxLength);
    return r.key == pc::kKeyEsc ? std::string() : r.text;
}

HardCopyStatus HardCopyScreenPlot(HardCopyJob job, ScreenSaveBuffer& save, const HardCopyMessages& messages) {
    const auto show = [&](const std::string& text) {
        MessageBox(text, save, {.row = messages.row, .form = messages.form});
    };
    if (!job.editLabel) job.editLabel = EditPlotLabel;
    // The reference captures stay valid because the by-value job holding them ends with this call.
    if (!job.showNotReady) job.showNotReady = [&] { show(messages.notReady); };
    // Taken by value, since printing leaves the screen in text mode.
    const pc::GraphicsPage page = pc::Graphics();
    const HardCopyStatus status = PrintGraphicsHardCopy(page, job);
    if (status == HardCopyStatus::WriteFailed && !messages.writeFailed.empty()) show(messages.writeFailed);
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    return status;
}

}  // namespace velkor
