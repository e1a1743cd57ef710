#include "freq_response/weskarin/report_items.h"

#include "freq_response/weskarin/menu.h"
#include "freq_response/weskarin/screen_parts.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::weskarin {
FrequencyResponseBlock ResponseBlockOf(const WeskarinState& s) {
    const ResponseSet& r = s.response;
    const bool iir = IsIir(s);
    FrequencyResponseBlock b;
    b.wordlength = r.Wordlength;
    b.lowFrequency = r.LowFreq;
    b.highFrequency = r.HighFreq;
    b.step = (r.HighFreq - r.LowFreq) / static_cast<float>(r.LastIndex);
    b.firstSection = iir ? r.FirstSection : 0;
    b.lastSection = iir ? r.LastSection : 0;
    const double step = (static_cast<double>(r.HighFreq) - r.LowFreq) / r.LastIndex;
    for (int i = 0; i <= r.LastIndex; ++i) {
        FrequencyPoint p;
        p.frequency = static_cast<float>(r.LowFreq + i * step);
        p.db = r.Db[static_cast<std::size_t>(i)];
        if (iir) p.phase = r.Phase[static_cast<std::size_t>(i)];
        b.points.push_back(p);
    }
    return b;
}

void SaveResponseItem(WeskarinState& s) {
    if (!s.response.Available || s.response.LastIndex < 1) {
        ShowMessage(s, " No response computed yet ", 18);
        return;
    }
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    pc::Color(14, 1);
    PutAt(1, 1, MakeTitleLine(s.dataFileName));
    pc::Color(15, 1);
    const char* notice[] = {
        "The current response data will be written in the form of magnitude (dB)",
        "and (for IIR filters) phase in degrees.  This response data cannot be",
        "read or plotted from this FDF file by any VELKOR module.  The ASCII",
        "data values may be read by your own program, or by using one of the",
        "utility programs described in the user's manual and supplied",
        "on the UTILITY PROGRAMS diskette."};
    for (int i = 0; i < 6; ++i) PutAt(4 + i, 5, notice[i]);
    PutAt(12, 1, " [If unsure of nature of current response data use STATUS option on main menu]");
    if (Choose(s, {"WRITE TO FILE", "NO", "YES"}, 16, 33, 1) != 2) return;
    std::string text;
    const FilterKind kind = IsIir(s) ? FilterKind::Iir : FilterKind::Fir;
    Status st = FormatFrequencyResponseBlock(kind, ResponseBlockOf(s), text);
    if (st.ok) st = AppendToDataFile(s.dataFileName, text);
    if (!st.ok) ShowMessage(s, " The response data could not be written: " + st.message + " ", 18);
}

std::string StatusBandLine(const LoadedDesign& d, int b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const float low = d.BandLow[i] * d.Fs, high = d.BandHigh[i] * d.Fs;
    std::string mask;
    std::string line = pc::UsingText("   ##  ", {b});
    line += EngineeringText(low) + pc::UsingText("  \\  \\  ", {d.BandKind[i]}) +
            EngineeringText(high) + "  ";
    if (d.BandKind[i] == "STOP") {
        line += pc::UsingText("###.## dB", {d.BandLoss[i]});
    } else {
        line += d.TypeName == "MULTIBAND" ? "\xF1" : " ";
        line += pc::UsingText("##.## dB", {d.BandLoss[i]});
    }
    line += pc::UsingText("   ##.##^^^^   ##.###^^^^", {d.BandDeviation[i], d.BandWeight[i]});
    return line;
}

void StatusItem(WeskarinState& s) {
    const LoadedDesign& d = s.design;
    ResponseSet& r = s.response;
    if (!r.Available) {
        r.LastIndex = 0;
        r.LowFreq = 0;
        r.HighFreq = 0;
    }
    const auto label = [](std::string_view t) { PutColoured(t, 11, 1); };
    const auto value = [](std::string_view t) { PutColoured(t, 15, 1); };
    pc::Color(14, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    pc::Color(14, 1);
    PutAt(1, 1, MakeTitleLine(s.dataFileName));
    pc::Locate(3, 18);
    label("FILTER TYPE: ");
    value(d.TypeName);
    if (IsIir(s)) {
        label("   FILTER ORDER:");
        value(IntPrintForm(s.filterOrder));
    } else {
        label("   FILTER LENGTH:");
        value(IntPrintForm(d.Length));
    }
    pc::Locate(4, 20);
    label("SAMPLING FREQUENCY (Hz): ");
    value(EngineeringText(d.Fs));
    pc::Locate(6, 1);
    PutColoured(">>> Current Response Data ......", 14, 1);
    int row = 7;
    if (IsIir(s) && (r.FirstSection > 1 || r.LastSection < d.SectionCount)) {
        PutColoured("(for sections" + IntPrintForm(r.FirstSection) + "through" +
                        IntPrintForm(r.LastSection) + ")",
                    14, 1);
        row = 8;
    }
    pc::Locate(row, 10);
    label("Coefficient wordlength:");
    value(WordlengthText(r.Wordlength));
    pc::Locate(row + 2, 10);
    value(IntPrintForm(r.LastIndex));
    label(" points, from");
    value(pc::PrintForm(r.LowFreq));
    label(" Hz to");
    value(pc::PrintForm(r.HighFreq));
    label(" Hz.");
    pc::Locate(row + 4, 1);
    PutColoured(">>> Filter properties ........(for floating-point coefficients)", 14, 1);
    row += 7;
    if (!IsIir(s)) {
        pc::Color(14, 1);
        PutAt(row, 12, "LOW");
        PutAt(row, 32, "HIGH");
        PutAt(row, 42, "REJECTION");
        PutAt(row + 1, 3, "BAND");
        PutAt(row + 1, 12, "EDGE");
        PutAt(row + 1, 22, "TYPE");
        PutAt(row + 1, 32, "EDGE");
        PutAt(row + 1, 42, "OR RIPPLE");
        PutAt(row + 1, 55, "DEVIATION");
        PutAt(row + 1, 68, "WEIGHT");
        pc::Color(15, 1);
        for (int b = 1; b <= d.FirBandCount && row + 2 + b <= 23; ++b)
            PutAt(row + 2 + b, 1, StatusBandLine(d, b));
    } else {
        pc::Locate(row, 1);
        if (d.TypeName == "BANDPASS" || d.TypeName == "BANDSTOP") {
            label("  Passband edges (Hz):");
            value(EngineeringText(d.FP1));
            label("  , ");
            value(EngineeringText(d.FP2));
            pc::Locate(row + 2, 1);
            label("  Stopband edges (Hz):");
            value(EngineeringText(d.FA1));
            label("  , ");
            value(EngineeringText(d.FA2));
            row += 2;
        } else {
            label("  Passband edge (Hz):");
            value(EngineeringText(d.FP1));
            pc::Locate(row, 40);
            label("Stopband edge (Hz):");
            value(EngineeringText(d.FA1));
        }
        pc::Locate(row + 2, 1);
        label("       Passband ripple (dB): ");
        value(pc::PrintForm(d.Amax));
        pc::Locate(row + 4, 1);
        label("  Stopband attenuation (dB): ");
        value(pc::PrintForm(d.Amin));
    }
    pc::Color(15, 1);
    pc::Locate(24, 1);
    WaitForKey();
}

}  // namespace velkor::weskarin
