// The filter data file (FDF) and the excitation file (EXC): plain structs for
// every block, writers that give a block's text, and readers that take a
// file's text apart and refuse a malformed file with a message.
//
// Line forms: list lines (items joined by commas, texts in double quotes,
// numbers without blanks), number runs (each number as its sign position,
// digits and one blank, closed by " 0 "), and the print line (one number in
// run form). Numbers are written with the fewest digits that read back to the
// same 32-bit value. Lines end in CR LF; readers take CR LF or LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "suite/codes.h"
#include "suite/section.h"
#include "suite/status.h"

namespace velkor {

// Limits a reader checks counts against before it sizes anything, besides
// the order and length limits of suite/codes.h.
inline constexpr int kMaxFirBands = 64;
inline constexpr int32_t kMaxTimeResponseSamples = 1 << 20;
inline constexpr int kMaxExcitationSamplesUsed = 16384;

enum class FilterKind { Iir, Fir };

struct IirSpecBlock {
    std::string approximation;  // "BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2" or " ELLIPTIC"
    std::string typeName;       // "LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP"
    int16_t order = 0;
    float samplingFrequency = 0;
    float passLow = 0, passHigh = 0;  // Hz
    float stopLow = 0, stopHigh = 0;  // Hz
    float passRipple = 0;             // dB
    float stopLoss = 0;               // dB
};

struct FirBand {
    int16_t number = 0;
    float low = 0;     // fraction of the sampling frequency
    std::string kind;  // "PASS" or "STOP"
    float high = 0;
    float loss = 0;  // attenuation or ripple, dB
    float deviation = 0;
    float weight = 0;
};

// Appends the bands, column by column, to a design that keeps them as the
// programs do: BandLow, BandKind, BandHigh, BandLoss, BandDeviation and
// BandWeight, one entry a band.
template <class Design>
void AppendBandColumns(const std::vector<FirBand>& bands, Design& d) {
    for (const FirBand& b : bands) {
        d.BandLow.push_back(b.low);
        d.BandKind.push_back(b.kind);
        d.BandHigh.push_back(b.high);
        d.BandLoss.push_back(b.loss);
        d.BandDeviation.push_back(b.deviation);
        d.BandWeight.push_back(b.weight);
    }
}

struct FirSpecBlock {
    std::string method;    // "Kaiser Window Linear Phase" or "Equiripple Linear Phase"
    std::string typeName;  // "LOWPASS" .. "BANDSTOP" or "MULTIBAND"
    int16_t length = 0;
    float samplingFrequency = 0;
    std::vector<FirBand> bands;  // the band count is its size
};

// The coefficients for one wordlength (24 = floating point). IIR files fill
// sections (order div 2, plus one for an odd order), FIR files taps (the
// first (N + 1) div 2).
struct CoefficientBlock {
    int16_t wordlength = 24;
    std::vector<Section> sections;
    std::vector<float> taps;
    // The equiripple writer's FIR header carries the wordlength as an item of
    // its own, without " for wordlength " in the text.
    bool equirippleHeader = false;
};

struct DmrPoint {
    float frequency = 0;  // fraction of the sampling frequency
    float db = 0;
};

struct DmrBlock {
    std::string firstLine;  // the desired-magnitude file's first line, unchanged
    std::string label;
    float samplingFrequency = 0;
    std::vector<std::vector<DmrPoint>> bands;  // one per band of the specification
};

struct FrequencyPoint {
    float frequency = 0;  // Hz
    float db = 0;
    float phase = 0;  // degrees, IIR designs only
};

struct FrequencyResponseBlock {
    int16_t wordlength = 24;
    float lowFrequency = 0, highFrequency = 0, step = 0;
    int16_t firstSection = 0, lastSection = 0;
    std::vector<FrequencyPoint> points;  // steps + 1 of them
};

enum class ResponseKind { Forced, Impulse, Step, Sinusoidal };  // "<T>", "<I>", "<U>", "<P>"

struct TimeResponseBlock {
    ResponseKind kind = ResponseKind::Impulse;
    std::string formText;  // ", A1 <> 1", ", A1 =  1" or "" (FIR)
    int16_t coefficientWordlength = 24;
    std::string excitationFile;              // forced responses
    float sineFrequency = 0, sineLevel = 0;  // sinusoidal responses
    int16_t computationWordlength = 24;
    float excitationScale = 1;  // forced responses
    std::string topology, accumulation, quantization, overflow, scaling;
    std::vector<float> samples;  // indices 0 .. last
};

using AppendedBlock = std::variant<CoefficientBlock, FrequencyResponseBlock, TimeResponseBlock>;

struct FilterDataFile {
    FilterKind kind = FilterKind::Iir;
    IirSpecBlock iirSpec;
    FirSpecBlock firSpec;
    CoefficientBlock design;      // the first "<C>" block: floating point
    std::optional<DmrBlock> dmr;  // equiripple designs only
    bool zohCompensated = false;
    std::vector<AppendedBlock> appended;  // in file order
};

struct ExcitationFile {
    std::string label;
    int16_t count = 0;           // as the file states it
    std::vector<float> samples;  // at most kMaxExcitationSamplesUsed
};

// Texts of the headers.
const char* ResponseKindTag(ResponseKind kind);  // "<T>Time Response" ...
int HalfLength(int length);                      // (N + 1) div 2

// Writers: each appends its block's text to out, or refuses the block (a
// number that is not finite, a text with a quote or line end, counts that do
// not agree) and leaves out unchanged.
Status FormatIirSpecBlock(const IirSpecBlock& spec, std::string& out);
Status FormatFirSpecBlock(const FirSpecBlock& spec, std::string& out);
Status FormatCoefficientBlock(FilterKind kind, const CoefficientBlock& block, std::string& out);
Status FormatDmrBlock(const DmrBlock& dmr, std::string& out);
// A desired-magnitude file of its own: "<DMR>" and the label (firstLine is
// not used), the sampling frequency as a list line, then the bands.
Status FormatDmrFile(const DmrBlock& dmr, std::string& out);
Status FormatZohLine(std::string& out);
Status FormatFrequencyResponseBlock(FilterKind kind, const FrequencyResponseBlock& block,
                                        std::string& out);
Status FormatTimeResponseBlock(const TimeResponseBlock& block, std::string& out);
Status FormatFilterDataFile(const FilterDataFile& file, std::string& out);
Status FormatExcitationFile(const ExcitationFile& file, std::string& out);

// Readers over a file's text. ReadFilterDataFile takes the whole file and
// refuses anything outside the grammar; ReadFilterDesign stops after the
// design block (specification and first coefficient block), as the analysis
// programs read. Messages name the line.
Status ReadFilterDataFile(std::string_view text, FilterDataFile& file);
Status ReadFilterDesign(std::string_view text, FilterDataFile& file);
// Only the specification block at the head of the file (kind, iirSpec or
// firSpec), as the specification program reopens a stored design; what
// follows it is not looked at.
Status ReadFilterSpecification(std::string_view text, FilterDataFile& file);
Status ReadExcitationFile(std::string_view text, ExcitationFile& file);
// A desired-magnitude file, to be copied into a filter data file as its
// desired-magnitude block: its first line must carry "<DMR>" in characters
// 2-6 ("...not a DMR file..."), and it must hold bandCount bands ("...end of
// file encountered..." when it ends early). The block is then written whole,
// never a part of it.
Status ReadDmrFile(std::string_view text, std::size_t bandCount, DmrBlock& dmr);
// The same file read step by step, for the program that asks the user
// between the steps (the label, the sampling frequency, the points): what
// was read before the reading stopped, and where and why it stopped. A first
// line that ends after "<DMR>" carries no label.
enum class DmrReadStep { NotDmr, Label, SamplingFrequency, Bands, Complete };
struct DmrFileSteps {
    DmrBlock dmr;                               // what was read, bands read in part included
    DmrReadStep stoppedAt = DmrReadStep::NotDmr;  // the step that failed, or Complete
    bool labelGiven = false;                    // the first line carries a label
    bool endedEarly = false;                    // the file ended before the step was done
    std::string fault;                          // why it stopped; "" when complete
};
DmrFileSteps ReadDmrFileSteps(std::string_view text, std::size_t bandCount);
// The kind in characters 5-7 of the first line; refuses an empty file and
// any other kind.
Status ReadFilterKind(std::string_view text, FilterKind& kind);

// Files by DOS name: a design file is created anew in one piece (an old file
// of that name is replaced only once the new one is complete); every other
// block is appended whole or not at all.
Status LoadDataFile(std::string_view dosName, std::string& text);
Status CreateDataFile(std::string_view dosName, std::string_view text);
Status AppendToDataFile(std::string_view dosName, std::string_view text);

}  // namespace velkor
