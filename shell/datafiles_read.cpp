// Readers of the filter data file and the excitation file. Every count is
// checked against the suite's limits before it is used, and every element
// is read from the file before it is stored, so a count larger than the data
// ends in a message, never in a large allocation.
#include <algorithm>

#include "platform/runtime_file_items.h"
#include "shell/datafiles.h"
#include "shell/datafiles_tags.h"

namespace velkor {
namespace {

using namespace datafile_tags;

// substr cuts at the end of s, so a text shorter than the prefix compares unequal and needs no
// length test.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The match is exact, blanks and case included: " ELLIPTIC" is accepted only with its leading
// blank.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), s) != set.end();
}

// Walks through a file's text item by item and keeps the first fault. Its reading methods return
// false on failure, so callers chain them with && and the chain stops at the first bad item. Two
// marks support this: newLine says whether the next item may start after a line end, and itemAt
// lets a message name the line where the item began.
struct Reader {
    pc::TextInput in;
    std::string fault;
    bool newLine = true;     // the next item starts a list line (or is part of a run)
    std::size_t itemAt = 0;  // where the item being read starts

    static bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // Counts the line feeds before pos, starting from 1. It scans from the start of the text,
    // which is acceptable because it runs only when a message is built.
    int LineOf(std::size_t pos) const {
        int line = 1;
        for (std::size_t i = 0; i < pos && i < in.data.size(); ++i)
            if (in.data[i] == '\n') ++line;
        return line;
    }
    bool Fail(const std::string& what) { return FailAt(in.pos, what); }
    bool FailAt(std::size_t pos, const std::string& what) {
        // Only the first fault is kept, since later ones would merely follow from it.
        if (fault.empty()) fault = "Line " + std::to_string(LineOf(pos)) + ": " + what;
        return false;
    }
    // Before an item: within a list line the items may not run on into the
    // next line.
    bool Begin(const std::string& what) {
        if (!newLine && in.pos > 0 && in.data[in.pos - 1] == '\n')
            return FailAt(in.pos - 1, "the line ends before " + what);
        newLine = false;
        // itemAt is moved past the blanks while in.pos stays put, so that an item found after
        // empty lines is reported on its own line.
        itemAt = in.pos;
        while (itemAt < in.data.size() && Blank(in.data[itemAt])) ++itemAt;
        return true;
    }
    // Turns the runtime's error code into a message. A premature end is reported at the current
    // position, the other errors at the start of the item, because the read may already have moved
    // past its line. ReadDmrFileSteps searches for the words "file ends before", so this wording
    // has to stay in step with it.
    bool Item(int e, const std::string& what) {
        if (e == 0) return true;
        if (e == pc::kErrInputPastEnd) return Fail("file ends before " + what);
        if (e == pc::kErrOverflow) return FailAt(itemAt, what + " is out of range");
        return FailAt(itemAt, what + " is not a number");
    }
    bool Text(std::string& s, const std::string& what) {
        return Begin(what) && Item(pc::InputText(in, s), what);
    }
    // Reads one text item and demands an exact match, with the blanks inside the quotes counted.
    bool Expect(std::string_view want) {
        std::string s;
        if (!Text(s, "\"" + std::string(want) + "\"")) return false;
        return s == want ||
               FailAt(itemAt, "expected \"" + std::string(want) + "\", found \"" + s + "\"");
    }
    // The three overloads differ in the type they store to, which also picks the matching
    // InputNumber.
    bool Number(float& x, const std::string& what) {
        return Begin(what) && Item(pc::InputNumber(in, x), what);
    }
    bool Number(int16_t& x, const std::string& what) {
        return Begin(what) && Item(pc::InputNumber(in, x), what);
    }
    bool Number(int32_t& x, const std::string& what) {
        return Begin(what) && Item(pc::InputNumber(in, x), what);
    }
    // Both limits are allowed. It has to be called before another item is read, because the
    // message uses itemAt of the number just checked.
    bool InRange(int32_t x, int32_t lo, int32_t hi, const std::string& what) {
        if (x >= lo && x <= hi) return true;
        return FailAt(itemAt, what + " " + std::to_string(x) + " is out of range (" +
                                  std::to_string(lo) + " to " + std::to_string(hi) + ")");
    }
    // The items of a list line are used up: the line end has been passed.
    bool LineDone() {
        // Set even when the check below fails; without it the next item would be refused by Begin
        // for starting a new line.
        newLine = true;
        // A list line is finished when the last character taken was a line feed, or when the text
        // has ended without one.
        if (in.pos == 0 || in.data[in.pos - 1] == '\n' || pc::AtEnd(in)) return true;
        return Fail("unexpected items at the end of the line");
    }
    // The text of the next line, without consuming it; "" at the end.
    std::string PeekLine() const {
        if (pc::AtEnd(in)) return "";
        std::size_t end = in.pos;
        // The line also stops at character 0x1a, the DOS end-of-file mark.
        while (end < in.data.size() && in.data[end] != '\r' && in.data[end] != '\n' &&
               in.data[end] != 0x1a)
            ++end;
        return in.data.substr(in.pos, end - in.pos);
    }
    void SkipEmptyLines() {
        for (;;) {
            if (pc::AtEnd(in)) return;
            const std::string line = PeekLine();
            // A line of blanks and tabs counts as empty. The first line with anything else is left
            // unread, so the caller can still look at its header with PeekLine.
            if (line.find_first_not_of(" \t") != std::string::npos) return;
            std::string skip;
            pc::LineInput(in, skip);
        }
    }
    // count numbers of a run, then the closing 0 and the line end.
    bool Run(int32_t count, std::vector<float>& values, const std::string& what) {
        values.clear();
        // The reservation is capped by the size of the text, as a number takes at least one digit
        // and a separator. A stated count of 1048576 in a text of 2000 bytes reserves 1000
        // elements, not a million.
        values.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), in.data.size() / 2));
        for (int32_t i = 0; i < count; ++i) {
            float x = 0;
            newLine = true;  // a run may go on over several lines
            if (!Number(x, what + " " + std::to_string(i + 1))) return false;
            values.push_back(x);
        }
        float zero = 1;
        newLine = true;
        if (!Number(zero, "the closing 0 of the " + what + " run")) return false;
        // A value other than 0 in the closing place shows that the stated count was too small.
        if (zero != 0) return Fail("the " + what + " run holds more numbers than stated");
        return LineDone();
    }
};

// Reads the specification lines in their fixed order; a missing, renamed or reordered line ends
// the reading with a fault. The members are filled as the reading goes on, so after a failure the
// block may be partly set.
bool ReadIirSpec(Reader& r, IirSpecBlock& s) {
    std::string title;
    if (!r.Text(title, "the specification title")) return false;
    if (!StartsWith(title, kIirSpecTitle))
        return r.FailAt(r.itemAt, "not an IIR specification line");
    // The approximation is the rest of the title after the fixed prefix, so it is cut out first
    // and then checked against the known names.
    s.approximation = title.substr(std::string_view(kIirSpecTitle).size());
    if (!OneOf(s.approximation, {"BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", " ELLIPTIC"}))
        return r.FailAt(r.itemAt, "unknown approximation \"" + s.approximation + "\"");
    if (!r.LineDone() || !r.Expect("   Type=") || !r.Text(s.typeName, "the filter type") ||
        !r.LineDone())
        return false;
    // LineDone leaves itemAt alone, so the message still points at the type although its line has
    // been finished.
    if (!OneOf(s.typeName, {"LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP"}))
        return r.FailAt(r.itemAt, "unknown filter type \"" + s.typeName + "\"");
    // The order is limited here because it later decides how many sections are read.
    if (!r.Expect("   Order= ") || !r.Number(s.order, "the order") ||
        !r.InRange(s.order, 1, kMaxIirOrder, "order") || !r.LineDone())
        return false;
    return r.Expect("   Sampling frequency=") &&
           r.Number(s.samplingFrequency, "the sampling frequency") && r.LineDone() &&
           r.Expect("   Passband:") && r.Number(s.passLow, "the lower passband edge") &&
           r.Number(s.passHigh, "the upper passband edge") && r.LineDone() &&
           r.Expect("   Stopband:") && r.Number(s.stopLow, "the lower stopband edge") &&
           r.Number(s.stopHigh, "the upper stopband edge") && r.LineDone() &&
           r.Expect("   Passband ripple:") && r.Number(s.passRipple, "the passband ripple") &&
           r.LineDone() && r.Expect("   Stopband loss:") &&
           r.Number(s.stopLoss, "the stopband loss") && r.LineDone();
}

// Works like ReadIirSpec, but ends with a table whose number of rows is stated in the file. The
// length is limited before it is turned into a tap count, and the band count before the rows are
// read.
bool ReadFirSpec(Reader& r, FirSpecBlock& s) {
    std::string title;
    if (!r.Text(title, "the specification title")) return false;
    if (!StartsWith(title, kFirSpecTitle))
        return r.FailAt(r.itemAt, "not a FIR specification line");
    s.method = title.substr(std::string_view(kFirSpecTitle).size());
    if (!OneOf(s.method, {"Kaiser Window Linear Phase", "Equiripple Linear Phase"}))
        return r.FailAt(r.itemAt, "unknown design method \"" + s.method + "\"");
    if (!r.LineDone() || !r.Expect("   Type = ") || !r.Text(s.typeName, "the filter type") ||
        !r.LineDone())
        return false;
    if (!OneOf(s.typeName, {"LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP", "MULTIBAND"}))
        return r.FailAt(r.itemAt, "unknown filter type \"" + s.typeName + "\"");
    // The band count is needed only for the loop; afterwards the size of s.bands stands for it.
    int16_t bands = 0;
    if (!r.Expect("   Length = ") || !r.Number(s.length, "the length") ||
        !r.InRange(s.length, 1, kMaxFirLength, "length") || !r.LineDone() ||
        !r.Expect("   Sampling Frequency = ") ||
        !r.Number(s.samplingFrequency, "the sampling frequency") || !r.LineDone() ||
        !r.Expect("   No. of bands = ") || !r.Number(bands, "the band count") ||
        !r.InRange(bands, 1, kMaxFirBands, "band count") || !r.LineDone() ||
        !r.Expect("   Band Data: #,Flow(Hz),Type,Fhigh(Hz),Att/Ripple(dB),Deviation,Weight") ||
        !r.LineDone())
        return false;
    s.bands.clear();
    for (int i = 0; i < bands; ++i) {
        FirBand b;
        // Messages name a band by its position in the table, counted from 1, and not by the number
        // stored in the row.
        const std::string n = "band " + std::to_string(i + 1);
        if (!r.Number(b.number, n + " number") || !r.Number(b.low, n + " lower edge") ||
            !r.Text(b.kind, n + " kind"))
            return false;
        // Checked before the next item is read, while itemAt still points at the kind.
        if (!OneOf(b.kind, {"PASS", "STOP"}))
            return r.FailAt(r.itemAt, n + " kind is not PASS or STOP");
        if (!r.Number(b.high, n + " upper edge") || !r.Number(b.loss, n + " attenuation") ||
            !r.Number(b.deviation, n + " deviation") || !r.Number(b.weight, n + " weight") ||
            !r.LineDone())
            return false;
        // A band is stored only after its whole row has been read, so the list never ends in a
        // half-filled band.
        s.bands.push_back(b);
    }
    return true;
}

// A coefficient block of an IIR design with sectionCount sections, or of a
// FIR design with halfLength taps.
bool ReadCoefficients(Reader& r, FilterKind kind, int count, CoefficientBlock& c) {
    std::string header;
    if (!r.Text(header, "the coefficient header")) return false;
    if (kind == FilterKind::Iir) {
        if (header != kIirCoefHeader) return r.FailAt(r.itemAt, "not an IIR coefficient header");
        c.equirippleHeader = false;
    } else if (header == kFirCoefHeader || header == kFirCoefHeaderShort) {
        // Two header texts are accepted for FIR; the flag records which one was found.
        c.equirippleHeader = header == kFirCoefHeaderShort;
    } else {
        return r.FailAt(r.itemAt, "not a FIR coefficient header");
    }
    if (!r.Number(c.wordlength, "the wordlength") ||
        !r.InRange(c.wordlength, 2, 24, "wordlength") || !r.LineDone())
        return false;
    // Both lists are emptied, so a block used before cannot keep values of the other filter kind.
    c.sections.clear();
    c.taps.clear();
    // The taps form one number run, which checks its own closing 0 and line end; sections take one
    // list line each.
    if (kind == FilterKind::Fir) return r.Run(count, c.taps, "coefficient");
    for (int i = 0; i < count; ++i) {
        Section s;
        const std::string n = "section " + std::to_string(i + 1);
        // The file order is number, A, D, E, B, C and not alphabetical. Reading them in another
        // order would still succeed and silently swap coefficients.
        if (!r.Number(s.number, n + " number") || !r.Number(s.A, n + " A") ||
            !r.Number(s.D, n + " D") || !r.Number(s.E, n + " E") || !r.Number(s.B, n + " B") ||
            !r.Number(s.C, n + " C") || !r.LineDone())
            return false;
        c.sections.push_back(s);
    }
    return true;
}

// The first line: "<DMR>" and the label; a line that ends after the tag
// carries no label (labelGiven false, the label left empty).
bool ReadDmrLabel(Reader& r, DmrBlock& d, bool& labelGiven) {
    // Taken before Expect moves the position, because the line is kept unchanged beside the label
    // split out of it.
    d.firstLine = r.PeekLine();
    if (!r.Expect("<DMR>")) return false;
    // Expect has just taken an item, so there is a character before the position. A line feed
    // there means the tag stood alone on its line, and asking for a label would then be refused by
    // Begin.
    labelGiven = !(pc::AtEnd(r.in) || r.in.data[r.in.pos - 1] == '\n');
    if (labelGiven && !r.Text(d.label, "the desired-magnitude label")) return false;
    return r.LineDone();
}

bool ReadDmrRate(Reader& r, DmrBlock& d) {
    return r.Number(d.samplingFrequency, "the desired-magnitude sampling frequency") &&
           r.LineDone();
}

bool ReadDmrBands(Reader& r, std::size_t bandCount, DmrBlock& d) {
    // Sizes the outer list at once, so bandCount has to be limited beforehand: ReadFile passes the
    // size of a band table already checked, and ReadDmrFileSteps tests it against kMaxFirBands.
    d.bands.assign(bandCount, {});
    for (std::size_t b = 0; b < bandCount; ++b) {
        int16_t count = 0;
        const std::string n = "desired-magnitude band " + std::to_string(b + 1);
        // A count of 0 is allowed and leaves that band empty. As the count is a 16-bit number, the
        // range test is there to refuse negative values.
        if (!r.Number(count, n + " point count") ||
            !r.InRange(count, 0, 32767, n + " point count") || !r.LineDone())
            return false;
        for (int j = 0; j < count; ++j) {
            DmrPoint p;
            if (!r.Number(p.frequency, n + " frequency") || !r.Number(p.db, n + " magnitude") ||
                !r.LineDone())
                return false;
            // Points go straight into the caller's block, so those read before a fault are still
            // there for ReadDmrFileSteps to return.
            d.bands[b].push_back(p);
        }
    }
    return true;
}

bool ReadDmr(Reader& r, std::size_t bandCount, DmrBlock& d) {
    // Whether a label was given matters only to the step-by-step reader; here the label simply
    // stays empty.
    bool labelGiven = false;
    return ReadDmrLabel(r, d, labelGiven) && ReadDmrRate(r, d) && ReadDmrBands(r, bandCount, d);
}

bool ReadFrequencyResponse(Reader& r, FilterKind kind, FrequencyResponseBlock& f) {
    int16_t steps = 0;
    if (!r.Expect("<F>Frequency response for wordlength:") ||
        !r.Number(f.wordlength, "the wordlength") ||
        !r.InRange(f.wordlength, 2, 24, "wordlength") || !r.LineDone() ||
        !r.Number(f.lowFrequency, "the lowest frequency") ||
        !r.Number(f.highFrequency, "the highest frequency") ||
        !r.Number(f.step, "the frequency step") || !r.Number(steps, "the number of steps") ||
        !r.InRange(steps, 0, 32767, "number of steps") ||
        !r.Number(f.firstSection, "the first section") ||
        !r.Number(f.lastSection, "the last section") || !r.LineDone())
        return false;
    f.points.clear();
    // Both ends of the range are stored, so there is one point more than steps: 100 steps give 101
    // points. The int index also copes with 32767 steps, where a 16-bit one would overflow.
    for (int i = 0; i <= steps; ++i) {
        FrequencyPoint p;
        const std::string n = "response point " + std::to_string(i + 1);
        if (!r.Number(p.frequency, n + " frequency") || !r.Number(p.db, n + " magnitude"))
            return false;
        // The phase column exists in IIR files only, and asking for it in a FIR file would run
        // into the line end.
        if (kind == FilterKind::Iir && !r.Number(p.phase, n + " phase")) return false;
        if (!r.LineDone()) return false;
        f.points.push_back(p);
    }
    return true;
}

// The kind found in the header decides which lines and items follow: forced responses add an
// excitation file and a scale factor, sinusoidal ones a line with frequency and level. The other
// two kinds have neither.
bool ReadTimeResponse(Reader& r, TimeResponseBlock& t) {
    std::string header;
    if (!r.Text(header, "the time-response header")) return false;
    bool known = false;
    for (ResponseKind k : {ResponseKind::Forced, ResponseKind::Impulse, ResponseKind::Step,
                           ResponseKind::Sinusoidal}) {
        if (StartsWith(header, ResponseKindTag(k))) {
            t.kind = k;
            known = true;
        }
    }
    const std::size_t tagLength = known ? std::string_view(ResponseKindTag(t.kind)).size() : 0;
    const std::size_t suffix = std::string_view(kTimeSuffix).size();
    // The length test comes first and ensures that the tag and the suffix do not overlap. Without
    // it the unsigned subtraction for a short header would wrap round to a huge position.
    if (!known || header.size() < tagLength + suffix ||
        header.compare(header.size() - suffix, suffix, kTimeSuffix) != 0)
        return r.FailAt(r.itemAt, "not a time-response header");
    // What remains between tag and suffix is the form text. With a tag of 16 characters and a form
    // text of ", A1 <> 1", the 9 characters from position 16 are taken.
    t.formText = header.substr(tagLength, header.size() - suffix - tagLength);
    if (!OneOf(t.formText, {", A1 <> 1", ", A1 =  1", ""}))
        return r.FailAt(r.itemAt, "unknown form text \"" + t.formText + "\"");
    if (!r.Number(t.coefficientWordlength, "the coefficient wordlength") || !r.LineDone())
        return false;
    if (t.kind == ResponseKind::Forced &&
        (!r.Text(t.excitationFile, "the excitation file name") || !r.LineDone()))
        return false;
    if (t.kind == ResponseKind::Sinusoidal &&
        (!r.Number(t.sineFrequency, "the frequency") || !r.Number(t.sineLevel, "the level") ||
         !r.LineDone()))
        return false;
    // The index is 32 bits wide because the limit, 1048575, does not fit in 16.
    int32_t last = 0;
    if (!r.Number(last, "the last sample index") ||
        !r.InRange(last, 0, kMaxTimeResponseSamples - 1, "last sample index") ||
        !r.Number(t.computationWordlength, "the computation wordlength"))
        return false;
    // The scale factor sits in the middle of the list line, after the computation wordlength and
    // before the topology, so it has to be read here or skipped by kind.
    if (t.kind == ResponseKind::Forced &&
        !r.Number(t.excitationScale, "the excitation scale factor"))
        return false;
    if (!r.Text(t.topology, "the topology") || !r.Text(t.accumulation, "the accumulation") ||
        !r.Text(t.quantization, "the quantization") ||
        !r.Text(t.overflow, "the overflow handling") || !r.Text(t.scaling, "the scaling") ||
        !r.LineDone())
        return false;
    // The file states the last index, not the count: 99 means samples 0 to 99, which is 100
    // numbers.
    return r.Run(last + 1, t.samples, "sample");
}

// The tag of a header line: the text after its opening quote.
bool HeaderIs(const std::string& line, std::string_view tag) {
    // Works on the raw line, quote included, without consuming it. The size test guarantees at
    // least one character more than the tag, so line[0] exists. A tag such as "<C" matches as a
    // prefix, and the block's own reader then checks the full header.
    return line.size() > tag.size() && line[0] == '"' && line.compare(1, tag.size(), tag) == 0;
}

Status Refuse(Reader& r) { return {false, r.fault}; }

// The specification block at the head of the file.
Status ReadSpecification(Reader& r, std::string_view text, FilterDataFile& f) {
    FilterKind kind;
    // The kind is found first because it selects the specification reader. If this fails, f has
    // not been touched.
    if (Status s = ReadFilterKind(text, kind); !s.ok) return s;
    r.in.data.assign(text);
    // Starts from an empty structure, so nothing from an earlier file remains. From here on a
    // failure can leave f partly filled.
    f = FilterDataFile{};
    f.kind = kind;
    if (kind == FilterKind::Iir ? !ReadIirSpec(r, f.iirSpec) : !ReadFirSpec(r, f.firSpec))
        return Refuse(r);
    return {};
}

// Reads the specification, then the design coefficients, and with whole set also every block after
// them until the text ends. The header of each further block is only looked at to choose a reader,
// which then reads that header again itself.
Status ReadFile(std::string_view text, FilterDataFile& f, bool whole) {
    Reader r;
    if (Status s = ReadSpecification(r, text, f); !s.ok) return s;
    const FilterKind kind = f.kind;
    // The number of coefficients is derived from the specification and is not stated in the block:
    // order 5 gives 3 sections, length 31 gives 16 taps. The same count holds for the coefficient
    // blocks appended later.
    const int count = kind == FilterKind::Iir ? SectionCountForOrder(f.iirSpec.order)
                                              : HalfLength(f.firSpec.length);
    // Programs take the first coefficient block: it must follow at once.
    r.SkipEmptyLines();
    if (!HeaderIs(r.PeekLine(), "<C")) {
        r.Fail("the design coefficient block is missing");
        return Refuse(r);
    }
    if (!ReadCoefficients(r, kind, count, f.design)) return Refuse(r);
    // The first block has to hold the unrounded design; blocks with other wordlengths are accepted
    // only among the appended ones.
    if (f.design.wordlength != 24) {
        r.Fail("the design coefficients are not floating point (wordlength 24)");
        return Refuse(r);
    }
    if (!whole) return {};
    // Once an appended block has been read, the desired-magnitude block and the ZOH line are no
    // longer accepted.
    bool appendedSeen = false;
    for (;;) {
        r.SkipEmptyLines();
        if (pc::AtEnd(r.in)) break;
        const std::string line = r.PeekLine();
        // Accepted once, for FIR only, and before the ZOH line. In any other place the line
        // matches no later branch and ends in the refusal at the bottom.
        if (HeaderIs(line, "<DMR>") && kind == FilterKind::Fir && !f.dmr && !f.zohCompensated &&
            !appendedSeen) {
            DmrBlock d;
            if (!ReadDmr(r, f.firSpec.bands.size(), d)) return Refuse(r);
            f.dmr = std::move(d);
        } else if (HeaderIs(line, "<ZOH>") && kind == FilterKind::Fir && !f.zohCompensated &&
                   !appendedSeen) {
            if (!r.Expect(kZohText) || !r.LineDone()) return Refuse(r);
            f.zohCompensated = true;
        } else if (HeaderIs(line, "<C")) {
            CoefficientBlock c;
            if (!ReadCoefficients(r, kind, count, c)) return Refuse(r);
            // All appended kinds share one list, which preserves their order in the file.
            f.appended.emplace_back(std::move(c));
            appendedSeen = true;
        } else if (HeaderIs(line, "<F")) {
            FrequencyResponseBlock b;
            if (!ReadFrequencyResponse(r, kind, b)) return Refuse(r);
            f.appended.emplace_back(std::move(b));
            appendedSeen = true;
        } else if (HeaderIs(line, "<T") || HeaderIs(line, "<I") || HeaderIs(line, "<U") ||
                   HeaderIs(line, "<P")) {
            TimeResponseBlock b;
            if (!ReadTimeResponse(r, b)) return Refuse(r);
            f.appended.emplace_back(std::move(b));
            appendedSeen = true;
        } else {
            // Unknown text is refused and not skipped, so leftovers after a block are noticed.
            r.Fail("not the start of a block of a filter data file");
            return Refuse(r);
        }
    }
    return {};
}

}  // namespace

Status ReadFilterKind(std::string_view text, FilterKind& kind) {
    pc::TextInput in;
    // Only the first line matters, so at most 4096 characters are copied, however large the file
    // is.
    in.data.assign(text.substr(0, std::min<std::size_t>(text.size(), 4096)));
    std::string first;
    if (pc::AtEnd(in) || pc::LineInput(in, first) != 0) return {false, "File is empty"};
    // Character positions count the opening quote of the line. A line shorter than 7 characters
    // gives an empty kind and is refused below.
    const std::string k = first.size() >= 7 ? first.substr(4, 3) : "";
    if (k == "IIR") {
        kind = FilterKind::Iir;
    } else if (k == "FIR") {
        kind = FilterKind::Fir;
    } else {
        return {false, "is not an IIR or FIR filter data file"};
    }
    return {};
}

Status ReadFilterDataFile(std::string_view text, FilterDataFile& file) {
    return ReadFile(text, file, true);
}
Status ReadFilterDesign(std::string_view text, FilterDataFile& file) {
    return ReadFile(text, file, false);
}
Status ReadFilterSpecification(std::string_view text, FilterDataFile& file) {
    Reader r;
    return ReadSpecification(r, text, file);
}

DmrFileSteps ReadDmrFileSteps(std::string_view text, std::size_t bandCount) {
    DmrFileSteps steps;
    Reader r;
    r.in.data.assign(text);
    const std::string first = r.PeekLine();
    // The tag is compared from index 1, behind the opening quote, which takes 6 characters in all.
    if (first.size() < 6 || first.compare(1, 5, "<DMR>") != 0) {
        steps.fault = "...not a DMR file...";
        return steps;
    }
    if (bandCount > static_cast<std::size_t>(kMaxFirBands)) {
        // stoppedAt keeps its starting value NotDmr on this return too, so the fault text is what
        // tells the two cases apart.
        steps.fault = "band count out of range";
        return steps;
    }
    // Each step is entered in stoppedAt before it is tried, so a failure leaves the name of the
    // step that failed.
    steps.stoppedAt = DmrReadStep::Label;
    DmrBlock& d = steps.dmr;
    if (ReadDmrLabel(r, d, steps.labelGiven)) {
        steps.stoppedAt = DmrReadStep::SamplingFrequency;
        if (ReadDmrRate(r, d)) {
            steps.stoppedAt = DmrReadStep::Bands;
            if (ReadDmrBands(r, bandCount, d)) {
                steps.stoppedAt = DmrReadStep::Complete;
                return steps;
            }
        }
    }
    steps.fault = r.fault;
    // The early end is recognised by the wording that Reader::Item puts into its message; changing
    // the text there would make this flag stay false.
    steps.endedEarly = r.fault.find("file ends before") != std::string::npos;
    return steps;
}

Status ReadDmrFile(std::string_view text, std::size_t bandCount, DmrBlock& dmr) {
    DmrFileSteps steps = ReadDmrFileSteps(text, bandCount);
    if (steps.stoppedAt == DmrReadStep::Complete) {
        // The caller's block is replaced only when every step succeeded, and stays as it was
        // otherwise.
        dmr = std::move(steps.dmr);
        return {};
    }
    if (steps.endedEarly) return {false, "...end of file encountered..."};
    return {false, steps.fault};
}

Status ReadExcitationFile(std::string_view text, ExcitationFile& e) {
    Reader r;
    r.in.data.assign(text);
    if (pc::AtEnd(r.in)) return {false, "File is empty"};
    // Lines before the excitation block are skipped.
    while (!HeaderIs(r.PeekLine(), "<E")) {
        std::string skip;
        if (pc::LineInput(r.in, skip) != 0 || pc::AtEnd(r.in))
            return {false, "Excitation data sequence not found"};
    }
    e = ExcitationFile{};
    std::string first;
    if (!r.Text(first, "the excitation label")) return Refuse(r);
    // The search above matched only "<E"; the complete tag is checked here, after the quotes have
    // been taken off.
    if (!StartsWith(first, "<E>")) {
        r.Fail("not an excitation header");
        return Refuse(r);
    }
    e.label = first.substr(3);
    // The count keeps the file's own figure, so it can exceed the number of samples held: a stated
    // 20000 goes with at most 16384 of them.
    if (!r.LineDone() || !r.Number(e.count, "the sample count") ||
        !r.InRange(e.count, 1, 32767, "sample count") || !r.LineDone())
        return Refuse(r);
    if (e.count > kMaxExcitationSamplesUsed) {
        // Only the first samples are used; the rest of the file is not read.
        for (int i = 0; i < kMaxExcitationSamplesUsed; ++i) {
            float x = 0;
            if (!r.Number(x, "sample " + std::to_string(i + 1))) return Refuse(r);
            e.samples.push_back(x);
        }
        return {};
    }
    // Up to the limit the run has to agree with the stated count exactly, closing 0 included.
    if (!r.Run(e.count, e.samples, "sample")) return Refuse(r);
    return {};
}

}  // namespace velkor
