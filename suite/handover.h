// Owned by the menu shell and hand-over subsystem (velkor25).
//
// The hand-over block: the only state that crosses from one program of the
// suite to the next. A 188-byte core that every program shares, then the
// extensions of the design paths. Each extension is a plain struct owned by
// its subsystem; this file joins them into one record and carries it across
// a chain bit-exact (platform/session does the file work).
//
// The original record let the design layout and the time-response layout
// share storage; here every extension has its own storage, so no program can
// see another's bytes as its own. The rules that make stale extension fields
// harmless (SpecBandType = 0 before every chain from the shell, arrays sized
// anew by the program that first needs them) still hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "suite/equiripple_extension.h"
#include "suite/prototype_extension.h"
#include "suite/spec_extension.h"
#include "suite/private_state.h"
#include "suite/status.h"

namespace velkor {

struct HandOver {
    // Core.
    std::string DesignTypeCode;      // "BUTTR", "CHEBY", "CHEB2", "ELLIP", "EQR", "KSR" or ""
    int16_t FilterOrder = 0;         // IIR order or FIR length
    std::string LastReferencedFile;  // full name of the data file last handed on
    std::string LatestDesignFile;    // DataPath + name of the last created design file
    std::string DataFileName;        // file the next program works on; "CON:" = keyboard
    std::string ExcitationFileName;  // excitation file, or the DMR file on the equiripple path
    int16_t LastBandType = 0;        // 1 lowpass .. 4 bandstop; never cleared
    int16_t SpecBandType = 0;        // 0 = no specification; 1-4; 5 = multiband
    std::string ActionCode;          // shell item code or category code
    std::string DataPath;            // "C:\FILTERS\"; "" on a fresh start (at most 52 characters)
    int16_t LastMenuColumn = 0;      // 0-6
    std::string PrinterType;         // "EPSON", "HPLASER" or "FILE"
    int16_t ZohCompensated = 0;      // -1 compensated, 0 not

    // Extensions.
    SpecExtension spec;
    PrototypeExtension proto;
    EquirippleExtension equi;
    TimeResponseState timeResp;

    bool operator==(const HandOver&) const = default;
};

template <class V>
void VisitFields(V& v, HandOver& b) {
    v.Field("DesignTypeCode", b.DesignTypeCode);
    v.Field("FilterOrder", b.FilterOrder);
    v.Field("LastReferencedFile", b.LastReferencedFile);
    v.Field("LatestDesignFile", b.LatestDesignFile);
    v.Field("DataFileName", b.DataFileName);
    v.Field("ExcitationFileName", b.ExcitationFileName);
    v.Field("LastBandType", b.LastBandType);
    v.Field("SpecBandType", b.SpecBandType);
    v.Field("ActionCode", b.ActionCode);
    v.Field("DataPath", b.DataPath);
    v.Field("LastMenuColumn", b.LastMenuColumn);
    v.Field("PrinterType", b.PrinterType);
    v.Field("ZohCompensated", b.ZohCompensated);
    VisitFields(v, b.spec);
    VisitFields(v, b.proto);
    VisitFields(v, b.equi);
    VisitFields(v, b.timeResp);
}

// Serialises the block: every field in visiting order, floats by their bits,
// texts by value, arrays with their bounds. The schema fingerprint changes
// whenever a field is added, removed, renamed or retyped, so a block file
// written by another build of the suite is recognised as foreign.
std::string EncodeHandOver(const HandOver& b);
// False (and b untouched) when the bytes are not a complete block of this schema.
bool DecodeHandOver(const std::string& bytes, HandOver& b);
uint64_t HandOverSchemaFingerprint();
// One "field = value" line per field, for the test hook that stops a chain:
// texts between double quotes as they are, numbers in the shortest form that
// reads back bit-exact (a NaN as nan(0x...) with its bits), fixed arrays as
// [v v ...], bounded arrays as (lower To upper) [v v ...].
std::string DumpHandOver(const HandOver& b);

// Sets the fields named by "field = value" lines, in the form DumpHandOver
// writes, on top of b; fields not named keep their values, blank lines are
// skipped. A name given twice in the block (SamplingFrequency) means the
// first field of that name after the previous line's field, else the first
// in the block, so a whole dump reads back field for field. On any unknown
// name or unreadable value b is left untouched and the message names the line.
Status ParseHandOverDump(std::string_view text, HandOver& b);

}  // namespace velkor
