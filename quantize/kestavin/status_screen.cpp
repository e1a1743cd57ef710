/*
 * Paints one full screen of facts about the design and waits for a key; nothing in the design is
 * changed. The upper part is common to both filter kinds, then the properties split into a band
 * table for FIR and edges, ripple and attenuation for IIR. Label and Value keep the two text
 * colours apart.
 */
#include "quantize/kestavin/status_screen.h"

#include <string>

#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/wait_line.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "quantize/kestavin/listing_lines.h"

namespace velkor::kestavin {
namespace {

// Sets its own colour on each call, so labels and values can follow each other in any order.
void Label(std::string_view text) {
    pc::Color(14, 1);
    pc::PrintItem(text);
}
void Value(std::string_view text) {
    pc::Color(15, 1);
    pc::PrintItem(text);
}

}  // namespace

void ShowQuantizerStatus(KestavinState& s) {
    const QuantizerDesign& d = s.design;
    pc::ViewPrintAll();
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    pc::Locate(1, 1);
    pc::Color(14, 1);
    pc::PrintLine(MakeTitleLine(s.dataFileName, TitleLineForm::Narrow));
    pc::Color(15, 1);
    pc::NewLine();
    pc::PrintTab(18);
    Label("FILTER TYPE: ");
    Value(d.TypeName);
    if (d.Kind == "IIR") {
        Label("   FILTER ORDER:");
        // The IIR order is taken from the hand-over block, whereas the FIR length below comes from
        // the design.
        Value(pc::PrintForm(static_cast<float>(s.block.FilterOrder)));
    } else {
        Label("   FILTER LENGTH:");
        Value(pc::PrintForm(static_cast<float>(d.Length)));
    }
    pc::NewLine();
    pc::PrintTab(20);
    Label("SAMPLING FREQUENCY (Hz): ");
    Value(Eng(d.Fs));
    pc::NewLine();
    pc::NewLine();
    Label(">>> Current Data ......");
    pc::NewLine();
    pc::NewLine();
    pc::PrintTab(10);
    Label("Coefficient wordlength: ");
    if (d.Wordlength == kFloatingWordlength) {
        Value("floating point");
    } else {
        Value(pc::PrintForm(static_cast<float>(d.Wordlength)) + " bits plus sign");
    }
    pc::NewLine();
    pc::NewLine();
    Label(">>> Filter properties ........");
    pc::NewLine();
    pc::NewLine();
    // The last Label left its colour active, and the band table lines are printed without setting
    // one.
    pc::Color(15, 1);
    if (d.Kind == "FIR") {
        for (const std::string& line : FirBandTableHeading()) pc::PrintLine(line);
        // The screen form is requested outright, because s.device may still name the printer from
        // an earlier listing.
        for (int b = 1; b <= d.FirBandCount; ++b) pc::PrintLine(FirBandLine(d, b, kScreenDevice));
    } else {
        // Bandpass and bandstop have two edges per band; the other types use only FP1 and FA1.
        if (d.BandIndex == kBandBandpass || d.BandIndex == kBandBandstop) {
            Label("  Passband edges (Hz):");
            Value(Eng(d.FP1));
            Label("  , ");
            Value(Eng(d.FP2));
            pc::NewLine();
            pc::NewLine();
            Label("  Stopband edges (Hz):");
            Value(Eng(d.FA1));
            Label("  , ");
            Value(Eng(d.FA2));
        } else {
            Label("  Passband edge (Hz):");
            Value(Eng(d.FP1));
            pc::PrintTab(40);
            Label("Stopband edge (Hz):");
            Value(Eng(d.FA1));
        }
        pc::NewLine();
        pc::NewLine();
        Label("       Passband ripple (dB): ");
        Value(pc::PrintForm(d.Amax));
        pc::NewLine();
        pc::NewLine();
        Label("  Stopband attenuation (dB): ");
        Value(pc::PrintForm(d.Amin));
        pc::NewLine();
    }
    pc::Locate(24, 1);
    // The key is not looked at: the screen only has to stay until one is pressed.
    int key = 0;
    WaitForKeyOnLine(key, s.save);
}

}  // namespace velkor::kestavin
