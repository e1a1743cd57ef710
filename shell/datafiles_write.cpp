// Writers of the filter data file and the excitation file.
#include <cmath>

#include "platform/runtime_file.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "shell/datafiles.h"
#include "shell/datafiles_tags.h"

namespace velkor {
namespace {

using namespace datafile_tags;

// Collects one block's lines; the first fault found is kept and the block is
// then refused as a whole.
struct BlockWriter {
    // Holds finished lines only; the line being built stays in the member below until EndLine
    // moves it here. Nothing reaches the caller's string before Finish.
    std::string text;
    pc::ListLine line;
    // Empty means no fault so far. Every check tests or sets it through the same first-one-wins
    // rule, so a later fault never hides the one that came first.
    std::string fault;

    void Text(std::string_view t) {
        // Besides quotes and line ends this refuses 0x1A, the DOS end-of-text-file character. The
        // text is still added to the line, since Finish drops the whole block once a fault is set.
        if (t.find_first_of("\"\r\n\x1a") != std::string_view::npos && fault.empty())
            fault = "a text holds a quote or a line end";
        pc::AddText(line, t);
    }
    void Number(float x) {
        if (!std::isfinite(x) && fault.empty()) fault = "a number is not finite";
        // A non-finite value is replaced by a zero so that formatting can carry on; the fault set
        // above keeps that placeholder from ever reaching the output.
        pc::AddNumberText(line, std::isfinite(x) ? pc::NumberTextExact(x) : " 0");
    }
    void Integer(int32_t x) { pc::AddInteger(line, x); }
    void EndLine() {
        text += line.text;
        text += "\r\n";
        line.text.clear();
    }
    // A number run item: sign position, digits, one blank.
    void RunNumber(float x) {
        // Run items go straight into the finished text and bypass the pending line. Call EndLine
        // before starting a run, or the run lands ahead of the items still waiting there.
        if (!std::isfinite(x) && fault.empty()) fault = "a number is not finite";
        text += std::isfinite(x) ? pc::NumberTextExact(x) : " 0";
        text += ' ';
    }
    // Closes a run with one extra zero item and the line end, so a run of n values holds n + 1
    // items. A reader has to take its count from elsewhere.
    void EndRun() { text += " 0 \r\n"; }
    void Fail(std::string why) {
        if (fault.empty()) fault = std::move(why);
    }
    // Appends to the caller's string only when no fault was recorded; on failure that string stays
    // exactly as it was.
    Status Finish(std::string& out) {
        if (!fault.empty()) return {false, fault};
        out += text;
        return {};
    }
};

// Compares exactly, so letter case and blanks count.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> set) {
    for (std::string_view v : set)
        if (s == v) return true;
    return false;
}

}  // namespace

const char* ResponseKindTag(ResponseKind kind) {
    switch (kind) {
        case ResponseKind::Forced:
            return "<T>Time Response";
        case ResponseKind::Impulse:
            return "<I>Impulse Response";
        case ResponseKind::Step:
            return "<U>Step Response";
        case ResponseKind::Sinusoidal:
            return "<P>Sinusoidal Response";
    }
    // Reached only when the value is none of the listed enumerators.
    return "";
}

// The middle coefficient of an odd length is counted in: length 5 gives 3, length 4 gives 2.
int HalfLength(int length) { return (length + 1) / 2; }

// A failed check does not return early. The block is formatted to the end and Finish decides,
// which holds for the other BlockWriter formatters here too.
Status FormatIirSpecBlock(const IirSpecBlock& s, std::string& out) {
    BlockWriter w;
    // The leading blank in " ELLIPTIC" is part of the accepted name; "ELLIPTIC" without it is
    // refused.
    if (!OneOf(s.approximation, {"BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", " ELLIPTIC"}))
        w.Fail("unknown approximation \"" + s.approximation + "\"");
    if (!OneOf(s.typeName, {"LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP"}))
        w.Fail("unknown filter type \"" + s.typeName + "\"");
    if (s.order < 1 || s.order > kMaxIirOrder) w.Fail("order out of range");
    // Title and name are joined first so they go out as one text item, unlike the label and value
    // pairs below, which are two items each.
    w.Text(kIirSpecTitle + s.approximation);
    w.EndLine();
    w.Text("   Type=");
    w.Text(s.typeName);
    w.EndLine();
    w.Text("   Order= ");
    w.Integer(s.order);
    w.EndLine();
    w.Text("   Sampling frequency=");
    w.Number(s.samplingFrequency);
    w.EndLine();
    w.Text("   Passband:");
    w.Number(s.passLow);
    w.Number(s.passHigh);
    w.EndLine();
    w.Text("   Stopband:");
    w.Number(s.stopLow);
    w.Number(s.stopHigh);
    w.EndLine();
    w.Text("   Passband ripple:");
    w.Number(s.passRipple);
    w.EndLine();
    w.Text("   Stopband loss:");
    w.Number(s.stopLoss);
    w.EndLine();
    return w.Finish(out);
}

Status FormatFirSpecBlock(const FirSpecBlock& s, std::string& out) {
    BlockWriter w;
    if (!OneOf(s.method, {"Kaiser Window Linear Phase", "Equiripple Linear Phase"}))
        w.Fail("unknown design method \"" + s.method + "\"");
    if (!OneOf(s.typeName, {"LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP", "MULTIBAND"}))
        w.Fail("unknown filter type \"" + s.typeName + "\"");
    if (s.length < 1 || s.length > kMaxFirLength) w.Fail("length out of range");
    // The cast keeps the comparison unsigned on both sides.
    if (s.bands.empty() || s.bands.size() > static_cast<std::size_t>(kMaxFirBands))
        w.Fail("band count out of range");
    w.Text(kFirSpecTitle + s.method);
    w.EndLine();
    w.Text("   Type = ");
    w.Text(s.typeName);
    w.EndLine();
    w.Text("   Length = ");
    w.Integer(s.length);
    w.EndLine();
    w.Text("   Sampling Frequency = ");
    w.Number(s.samplingFrequency);
    w.EndLine();
    w.Text("   No. of bands = ");
    w.Integer(static_cast<int32_t>(s.bands.size()));
    w.EndLine();
    w.Text("   Band Data: #,Flow(Hz),Type,Fhigh(Hz),Att/Ripple(dB),Deviation,Weight");
    w.EndLine();
    for (const FirBand& b : s.bands) {
        if (!OneOf(b.kind, {"PASS", "STOP"})) w.Fail("band kind is not PASS or STOP");
        // The band number is written as the caller gave it; it is not checked against the band's
        // position in the list.
        w.Integer(b.number);
        w.Number(b.low);
        w.Text(b.kind);
        w.Number(b.high);
        w.Number(b.loss);
        w.Number(b.deviation);
        w.Number(b.weight);
        w.EndLine();
    }
    return w.Finish(out);
}

Status FormatCoefficientBlock(FilterKind kind, const CoefficientBlock& c, std::string& out) {
    BlockWriter w;
    if (c.wordlength < 2 || c.wordlength > 24) w.Fail("wordlength out of range");
    if (kind == FilterKind::Iir) {
        if (c.sections.empty()) w.Fail("no sections");
        w.Text(kIirCoefHeader);
        w.Integer(c.wordlength);
        w.EndLine();
        // One line per section, with the values in the order the header text names: A, D, E, B, C.
        for (const Section& s : c.sections) {
            w.Integer(s.number);
            w.Number(s.A);
            w.Number(s.D);
            w.Number(s.E);
            w.Number(s.B);
            w.Number(s.C);
            w.EndLine();
        }
    } else {
        if (c.taps.empty()) w.Fail("no coefficients");
        // The two headers differ only in their text; the wordlength follows as a separate item
        // after either one.
        w.Text(c.equirippleHeader ? kFirCoefHeaderShort : kFirCoefHeader);
        w.Integer(c.wordlength);
        w.EndLine();
        // All taps share one line, and the header's EndLine above must come first because
        // RunNumber writes past the pending line.
        for (float h : c.taps) w.RunNumber(h);
        w.EndRun();
    }
    return w.Finish(out);
}

namespace {

// The bands of a desired-magnitude block or file: per band its count and
// its points.
void WriteDmrBands(BlockWriter& w, const DmrBlock& d) {
    for (const auto& band : d.bands) {
        // A band of 32767 points passes and one of 32768 is refused. An empty band is allowed and
        // becomes a lone count line of 0.
        if (band.size() > 32767) w.Fail("too many points in a band");
        w.Integer(static_cast<int32_t>(band.size()));
        w.EndLine();
        for (const DmrPoint& p : band) {
            w.Number(p.frequency);
            w.Number(p.db);
            w.EndLine();
        }
    }
}

}  // namespace

Status FormatDmrBlock(const DmrBlock& d, std::string& out) {
    BlockWriter w;
    // The tag is looked for at index 1, leaving one character before it, such as the opening quote
    // FormatDmrFile writes. The size test must come first, because compare throws when its start
    // lies beyond the end of an empty string.
    if (d.firstLine.size() < 6 || d.firstLine.compare(1, 5, "<DMR>") != 0)
        w.Fail("first line does not carry <DMR>");
    if (d.firstLine.find_first_of("\r\n\x1a") != std::string::npos)
        w.Fail("first line holds a line end");
    // Copied as it stands, without passing through Text, so the line must bring its own quotes and
    // separators.
    w.text += d.firstLine + "\r\n";
    // The print line: one number in run form.
    w.RunNumber(d.samplingFrequency);
    // Ends the line directly instead of through EndRun, so no closing zero follows the sampling
    // frequency.
    w.text += "\r\n";
    WriteDmrBands(w, d);
    return w.Finish(out);
}

Status FormatDmrFile(const DmrBlock& d, std::string& out) {
    BlockWriter w;
    // Quotes are refused because the label is placed between handwritten quotes below: label abc
    // gives "<DMR>","abc".
    if (d.label.find_first_of("\r\n\x1a\"") != std::string::npos)
        w.Fail("label holds a line end or a quote");
    w.text += std::string("\"<DMR>\",\"") + d.label + "\"\r\n";
    // Here the sampling frequency is a list item, whereas FormatDmrBlock writes it in run form;
    // the bands that follow are identical in both.
    w.Number(d.samplingFrequency);
    w.EndLine();
    WriteDmrBands(w, d);
    return w.Finish(out);
}

Status FormatZohLine(std::string& out) {
    out += std::string("\"") + kZohText + "\"\r\n";
    return {};
}

Status FormatFrequencyResponseBlock(FilterKind kind, const FrequencyResponseBlock& f,
                                        std::string& out) {
    BlockWriter w;
    if (f.points.empty() || f.points.size() > 32768) w.Fail("point count out of range");
    w.Text("<F>Frequency response for wordlength:");
    w.Integer(f.wordlength);
    w.EndLine();
    w.Number(f.lowFrequency);
    w.Number(f.highFrequency);
    w.Number(f.step);
    // Writes the index of the last point, not the count: 101 points give 100. The emptiness check
    // above keeps an accepted block from showing -1.
    w.Integer(static_cast<int32_t>(f.points.size()) - 1);
    w.Integer(f.firstSection);
    w.Integer(f.lastSection);
    w.EndLine();
    for (const FrequencyPoint& p : f.points) {
        w.Number(p.frequency);
        w.Number(p.db);
        // Lines hold three numbers for IIR and two otherwise, so a reader must know the filter
        // kind.
        if (kind == FilterKind::Iir) w.Number(p.phase);
        w.EndLine();
    }
    return w.Finish(out);
}

Status FormatTimeResponseBlock(const TimeResponseBlock& t, std::string& out) {
    BlockWriter w;
    // The blanks matter: the second form has two before its final 1. An empty form text is
    // accepted.
    if (!OneOf(t.formText, {", A1 <> 1", ", A1 =  1", ""})) w.Fail("unknown form text");
    if (t.samples.empty() || t.samples.size() > static_cast<std::size_t>(kMaxTimeResponseSamples))
        w.Fail("sample count out of range");
    // Joined into one item, for example "<I>Impulse Response, A1 <> 1, for coefficient
    // wordlength:".
    w.Text(std::string(ResponseKindTag(t.kind)) + t.formText + kTimeSuffix);
    w.Integer(t.coefficientWordlength);
    w.EndLine();
    // Only forced and sinusoidal responses have this extra line; impulse and step go straight on
    // to the sample line.
    if (t.kind == ResponseKind::Forced) {
        w.Text(t.excitationFile);
        w.EndLine();
    } else if (t.kind == ResponseKind::Sinusoidal) {
        w.Number(t.sineFrequency);
        w.Number(t.sineLevel);
        w.EndLine();
    }
    w.Integer(static_cast<int32_t>(t.samples.size()) - 1);
    w.Integer(t.computationWordlength);
    // Present for forced responses only, which shifts the position of the texts after it by one
    // item.
    if (t.kind == ResponseKind::Forced) w.Number(t.excitationScale);
    w.Text(t.topology);
    w.Text(t.accumulation);
    w.Text(t.quantization);
    w.Text(t.overflow);
    w.Text(t.scaling);
    w.EndLine();
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        w.RunNumber(t.samples[i]);
        // Breaks after indexes 64, 128 and so on, so the first line holds 65 samples and later
        // ones up to 64. With 129 samples the break after index 128 leaves the closing zero on a
        // line of its own.
        if (i != 0 && i % 64 == 0) w.text += "\r\n";
    }
    w.EndRun();
    return w.Finish(out);
}

Status FormatFilterDataFile(const FilterDataFile& f, std::string& out) {
    // Blocks are gathered here and copied out only if all succeed, so a failure in a late block
    // leaves the caller's string untouched.
    std::string text;
    Status s;
    if (f.kind == FilterKind::Iir) {
        s = FormatIirSpecBlock(f.iirSpec, text);
        // Testing s.ok first keeps an earlier failure from being overwritten by a later message;
        // the checks below follow the same pattern.
        if (s.ok && f.design.sections.size() !=
                        static_cast<std::size_t>(SectionCountForOrder(f.iirSpec.order)))
            s = {false, "section count does not match the order"};
        if (s.ok && (f.dmr || f.zohCompensated))
            s = {false, "an IIR design carries no desired-magnitude data"};
    } else {
        s = FormatFirSpecBlock(f.firSpec, text);
        // For a length of 5 the design must hold 3 taps.
        if (s.ok && f.design.taps.size() != static_cast<std::size_t>(HalfLength(f.firSpec.length)))
            s = {false, "coefficient count does not match the length"};
        if (s.ok && f.dmr && f.dmr->bands.size() != f.firSpec.bands.size())
            s = {false, "desired-magnitude bands do not match the specification"};
    }
    if (s.ok) s = FormatCoefficientBlock(f.kind, f.design, text);
    if (s.ok && f.dmr) s = FormatDmrBlock(*f.dmr, text);
    if (s.ok && f.zohCompensated) s = FormatZohLine(text);
    // Appended blocks keep the order of the list, and the first failure ends the loop.
    for (const AppendedBlock& b : f.appended) {
        if (!s.ok) break;
        if (const auto* c = std::get_if<CoefficientBlock>(&b)) {
            // Only the number of sections or taps is compared with the design, not their values.
            const bool fits = f.kind == FilterKind::Iir
                                  ? c->sections.size() == f.design.sections.size()
                                  : c->taps.size() == f.design.taps.size();
            s = fits ? FormatCoefficientBlock(f.kind, *c, text)
                     : Status{false, "quantized block does not match the design"};
        } else if (const auto* r = std::get_if<FrequencyResponseBlock>(&b)) {
            s = FormatFrequencyResponseBlock(f.kind, *r, text);
        } else {
            // The other two alternatives are ruled out by now; std::get throws if the variant
            // holds anything but a time response.
            s = FormatTimeResponseBlock(std::get<TimeResponseBlock>(b), text);
        }
    }
    if (s.ok) out += text;
    return s;
}

Status FormatExcitationFile(const ExcitationFile& e, std::string& out) {
    BlockWriter w;
    if (e.samples.empty() || e.samples.size() > 32767) w.Fail("sample count out of range");
    w.Text("<E>" + e.label);
    w.EndLine();
    // The count leaves out the closing zero that EndRun adds: 3 samples write 3, followed by four
    // run items.
    w.Integer(static_cast<int32_t>(e.samples.size()));
    w.EndLine();
    // The run stays on a single line whatever its length, unlike the samples of a time response.
    for (float x : e.samples) w.RunNumber(x);
    w.EndRun();
    return w.Finish(out);
}

}  // namespace velkor
