/*
 * Turns the finished design into a filter data file and keeps the run's record of it. A name is
 * obtained first, then the whole text is formatted, then the file is created, and only after that
 * is the name recorded for the later message and listings. A stop at any step returns 27 and
 * leaves that record untouched.
 */
#include "iir_realize/holvanik/storage.h"

#include "shell/fdf_naming.h"
#include "iir_realize/holvanik/handover_io.h"
#include "iir_realize/prototype_to_sections.h"
#include "lib/dialogs.h"
#include "lib/wait_line.h"
#include "shell/stored_message.h"
#include "platform/screen.h"

namespace velkor::holvanik {

FilterDataFile IirFilterFileOf(const HolvanikState& s) {
    const DesignFacts& f = s.facts;
    const SectionCascade& c = s.cascade;
    FilterDataFile file;
    file.kind = FilterKind::Iir;
    IirSpecBlock& spec = file.iirSpec;
    spec.approximation = ApproximationName(f.approximationIndex);
    spec.typeName = BandTypeNameOf(f.bandType);
    spec.order = static_cast<int16_t>(f.filterOrder);
    spec.samplingFrequency = f.samplingFrequency;
    // Every IIR file carries its edges in the same two fields.
    const bool oneEdge = f.bandType <= 2;
    spec.passLow = oneEdge ? f.fp : f.fp1;
    spec.passHigh = f.fp2;
    spec.stopLow = oneEdge ? f.fa : f.fa1;
    spec.stopHigh = f.fa2;
    spec.passRipple = f.amax;
    spec.stopLoss = f.amin;
    file.design.wordlength = 24;
    for (int p = 1; p <= c.TotalSections; ++p) {
        const auto j = static_cast<std::size_t>(c.SectionAtPosition[static_cast<std::size_t>(p)]);
        // The entries follow the cascade order, while number keeps the section's own index: with
        // section 2 in first place, the first entry has the gain of position 1 and number 2.
        file.design.sections.push_back({.A = c.PositionGain[static_cast<std::size_t>(p)],
                                        .D = c.D[j], .E = c.E[j], .B = c.B[j], .C = c.C[j],
                                        .number = static_cast<int16_t>(j)});
    }
    return file;
}

int WriteIirFilterFile(HolvanikState& s) {
    std::string name;
    int status = 0;
    AssignFdfFileName(s.facts.designTypeCode, s.facts.filterOrder, s.facts.dataPath, name, status);
    if (status == -1) {
        // The index could not take the name: its reason stays, the design too.
        int key = 0;
        WaitForKeyOnLine(key, s.save);
        return 27;
    }
    if (status != 0) return 27;
    std::string text;
    // Formatting comes first so that a design that cannot be formatted never reaches
    // CreateDataFile.
    Status st = FormatFilterDataFile(IirFilterFileOf(s), text);
    if (st.ok) st = CreateDataFile(name, text);
    if (!st.ok) {
        // Cutting the text to 76 characters and adding a blank on each side limits the message to
        // 78 columns.
        MessageBox(" " + st.message.substr(0, 76) + " ", s.save,
                   {.row = 12, .form = MessageBoxForm::ShiftedLeft});
        return 27;
    }
    RecordStoredFile(s, name);
    return 0;
}

void ShowStoredMessage(HolvanikState& s) {
    s.designStored = true;
    ShowStoredFileMessage(s.latestDesignFile, s.save);
}

}  // namespace velkor::holvanik
