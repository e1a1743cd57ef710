// A program of the tests: it plays the prototype design program. From the
// design named in VELKOR_FEED ("approximation bandType fs e1 e2 e3 e4 Amax
// Amin order", edges ascending) it fills the specification, designs the
// prototype into the block and chains to the realization program, as the
// prototype design program does. VELKOR_FEED_PRINTER sets the printer type;
// the data path is C:\DATA\, with a file index there. VELKOR_FEED_CHANGE
// changes the designed block as a faulty prototype program might leave it:
// "negate" (pole imaginary parts negated, pole pairs reversed), "order"
// (FilterOrder 2 more), "index" (ApproximationIndex of another code), "nan"
// (a gain that is not a number).
#include <cmath>
#include <sstream>
#include <utility>
#include <string>

#include "companions/pravok/design_into_handover.h"
#include "platform/machine.h"
#include "shell/file_index.h"
#include "shell/program.h"
#include "suite/codes.h"

int main() {
    velkor::HandOver b;
    velkor::StartSuiteProgram("REALFEED", b);
    std::istringstream in(pc::Env("VELKOR_FEED"));
    int approximation = 0, band = 0, order = 0;
    float fs = 0, e[4] = {}, amax = 0, amin = 0;
    in >> approximation >> band >> fs >> e[0] >> e[1] >> e[2] >> e[3] >> amax >> amin >> order;
    velkor::SpecExtension& s = b.spec;
    s.SamplingFrequency = fs;
    s.Amax = amax;
    s.Amin = amin;
    switch (band) {
        case 1:
            s.FP = e[0], s.FA = e[1];
            break;
        case 2:
            s.FA = e[0], s.FP = e[1];
            break;
        case 3:
            s.FA1 = e[0], s.FP1 = e[1], s.FP2 = e[2], s.FA2 = e[3];
            break;
        default:
            s.FP1 = e[0], s.FA1 = e[1], s.FA2 = e[2], s.FP2 = e[3];
            break;
    }
    b.SpecBandType = static_cast<int16_t>(band);
    b.LastBandType = static_cast<int16_t>(band);
    b.DataPath = "C:\\DATA\\";
    b.PrinterType = pc::Env("VELKOR_FEED_PRINTER").empty() ? "EPSON" : pc::Env("VELKOR_FEED_PRINTER");
    bool created = false;
    if (!velkor::CreateFileIndex(b.DataPath, created).ok) return 2;
    if (!velkor::pravok::DesignIntoHandOver(b, approximation, order).ok) return 2;
    const std::string change = pc::Env("VELKOR_FEED_CHANGE");
    velkor::PrototypeExtension& p = b.proto;
    if (change == "negate") {
        for (int i = 1, j = p.PolePairCount; i < j; ++i, --j) {
            std::swap(p.PoleRe(i), p.PoleRe(j));
            std::swap(p.PoleIm(i), p.PoleIm(j));
        }
        for (int i = 1; i <= p.PolePairCount; ++i) p.PoleIm(i) = -p.PoleIm(i);
    } else if (change == "order") {
        b.FilterOrder = static_cast<int16_t>(b.FilterOrder + 2);
    } else if (change == "index") {
        p.ApproximationIndex = static_cast<int16_t>(p.ApproximationIndex % 4 + 1);
    } else if (change == "nan") {
        p.GainFactor = std::nanf("");
    }
    velkor::ChainTo(velkor::kHolvanik, b);
}
