/*
 * Turns the hand-over block into tagged bytes or readable text and back, and hashes its schema.
 * Each visitor struct offers a Field overload per kind of field, and VisitFields drives all of
 * them over the block in the same order, so the byte writer and reader need no separate layout
 * description. DecodeHandOver and ParseHandOverDump work on a temporary block and move it into the
 * caller's as their last step, so a refused input leaves that block unchanged.
 */
#include "suite/handover.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/byte_codec.h"
#include "suite/codes.h"

namespace velkor {
namespace {

// Type tags written in front of every field, so a block of another schema
// cannot be read as this one even when its byte count happens to fit.
enum Tag : uint8_t { kText = 1, kI16, kI32, kF32, kF64, kFixed, kBounded };

// The general template has no body, so a field of a type without a specialization does not build.
// The tag values are part of the encoded bytes: renumbering them makes blocks encoded earlier
// undecodable.
template <class T> constexpr Tag TagOf();
template <> constexpr Tag TagOf<int16_t>() { return kI16; }
template <> constexpr Tag TagOf<int32_t>() { return kI32; }
template <> constexpr Tag TagOf<float>() { return kF32; }
template <> constexpr Tag TagOf<double>() { return kF64; }

// A std::string picks the plain overload before the templates, and the two array overloads are
// more specialized than T&, so each field reaches the right form without a type switch. The other
// visitors rely on the same rule.
struct Writer {
    pc::ByteWriter w;
    void Field(const char*, std::string& s) {
        w.Put<uint8_t>(kText);
        w.PutText(s);
    }
    template <class T> void Field(const char*, T& x) {
        w.Put<uint8_t>(TagOf<T>());
        w.Put<T>(x);
    }
    template <class T, std::size_t N> void Field(const char*, std::array<T, N>& a) {
        w.Put<uint8_t>(kFixed);
        w.Put<uint8_t>(TagOf<T>());
        // The length is written although it is fixed by the type, so that the reader can refuse a
        // block whose table had another size.
        w.Put<uint32_t>(N);
        w.PutAll(a.data(), N);
    }
    template <class T> void Field(const char*, pc::BoundedArray<T>& a) {
        w.Put<uint8_t>(kBounded);
        w.Put<uint8_t>(TagOf<T>());
        // No item count is written; the reader derives it from the bounds. The items must
        // therefore number upper - lower + 1, or every field behind them is read from the wrong
        // place.
        w.Put<int32_t>(a.lower);
        w.Put<int32_t>(a.upper);
        w.PutAll(a.items.data(), a.items.size());
    }
};

struct Reader {
    pc::ByteReader r;
    bool Expect(uint8_t tag) {
        if (r.Get<uint8_t>() != tag) r.ok = false;
        // Returns the reader's state and not just the comparison, so a failure in an earlier field
        // also keeps this one from being taken.
        return r.ok;
    }
    void Field(const char*, std::string& s) {
        if (Expect(kText)) s = r.GetText();
    }
    template <class T> void Field(const char*, T& x) {
        if (Expect(TagOf<T>())) x = r.Get<T>();
    }
    template <class T, std::size_t N> void Field(const char*, std::array<T, N>& a) {
        if (!Expect(kFixed) || !Expect(TagOf<T>())) return;
        // A wrong length need not stop here: ok is now false, and DecodeHandOver discards the
        // whole temporary block.
        if (r.Get<uint32_t>() != N) r.ok = false;
        r.GetAll(a.data(), N);
    }
    template <class T> void Field(const char*, pc::BoundedArray<T>& a) {
        if (!Expect(kBounded) || !Expect(TagOf<T>())) return;
        const int32_t lo = r.Get<int32_t>(), hi = r.Get<int32_t>();
        if (!r.ok) return;
        // Bounds beyond what the remaining bytes can hold mean a damaged file.
        const int64_t count = hi < lo ? 0 : int64_t{hi} - lo + 1;
        // This test must stand before the resize, or damaged bounds could ask for a huge
        // allocation. Bounds 0 to 999 of float need 4000 bytes and are refused when 100 are left.
        // The count is 64 bits wide because the full int32_t range has 2^32 elements.
        if (static_cast<uint64_t>(count) * sizeof(T) > r.Left()) {
            r.ok = false;
            return;
        }
        a.lower = lo;
        // Every empty array gets the same form, upper = lower - 1: bounds 5 and 2 become 5 and 4.
        // The subtraction cannot overflow, since hi < lo rules out the smallest int32_t for lo.
        a.upper = hi < lo ? lo - 1 : hi;
        a.items.resize(static_cast<std::size_t>(count));
        r.GetAll(a.items.data(), a.items.size());
    }
};

// Folds every field's name and type into one hash.
struct SchemaHasher {
    uint64_t h = pc::Fnv1a(nullptr, 0);
    void Mix(const char* name, uint8_t tag, uint32_t n = 0) {
        // The terminating zero is hashed too, which marks where the name ends and the tag begins.
        h = pc::Fnv1a(name, std::char_traits<char>::length(name) + 1, h);
        h = pc::Fnv1a(&tag, 1, h);
        h = pc::Fnv1a(&n, sizeof n, h);
    }
    void Field(const char* n, std::string&) { Mix(n, kText); }
    template <class T> void Field(const char* n, T&) { Mix(n, TagOf<T>()); }
    template <class T, std::size_t N> void Field(const char* n, std::array<T, N>&) {
        // Container and element tag share one byte: a fixed array of float gives 6 * 16 + 4 = 100.
        // The length is mixed in as well, so resizing a table changes the fingerprint.
        Mix(n, static_cast<uint8_t>(kFixed * 16 + TagOf<T>()), N);
    }
    template <class T> void Field(const char* n, pc::BoundedArray<T>&) {
        // The bounds are left out because they are data of a block and not part of its schema.
        Mix(n, static_cast<uint8_t>(kBounded * 16 + TagOf<T>()));
    }
};

// The unsigned integer of a floating type's bits.
template <class T> using BitsOf = std::conditional_t<std::is_same_v<T, float>, uint32_t, uint64_t>;

template <class T> std::string NumText(T x) {
    std::ostringstream o;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(x)) {
            // A NaN's sign and payload are kept: they are written as its bits.
            char hex[32];
            // A float with the bits 7fc00000 is written as nan(0x7fc00000), the form ParseNumber
            // looks for.
            std::snprintf(hex, sizeof hex, "nan(0x%llx)",
                          static_cast<unsigned long long>(std::bit_cast<BitsOf<T>>(x)));
            return hex;
        }
        // 9 significant digits identify every float and 17 every double, so a dumped number reads
        // back to the same bits; 0.1f is written as 0.100000001.
        o.precision(std::is_same_v<T, float> ? 9 : 17);
        o << x;
    } else {
        o << static_cast<long long>(x);
    }
    return o.str();
}

// Writes one "name = value" line per field, in block order. FieldReaders has the matching reader
// for each form, so the two must be changed together.
struct Dumper {
    std::string out;
    // Texts stand between double quotes as they are, so DOS names read naturally.
    void Field(const char* n, std::string& s) { out += std::string(n) + " = \"" + s + "\"\n"; }
    template <class T> void Field(const char* n, T& x) { out += std::string(n) + " = " + NumText(x) + "\n"; }
    template <class T, std::size_t N> void Field(const char* n, std::array<T, N>& a) {
        out += std::string(n) + " = [";
        for (std::size_t i = 0; i < N; ++i) out += (i ? " " : "") + NumText(a[i]);
        out += "]\n";
    }
    template <class T> void Field(const char* n, pc::BoundedArray<T>& a) {
        // The bounds are written out because the items alone do not tell where the index starts.
        out += std::string(n) + " = (" + std::to_string(a.lower) + " To " + std::to_string(a.upper) + ") [";
        for (std::size_t i = 0; i < a.items.size(); ++i) out += (i ? " " : "") + NumText(a.items[i]);
        out += "]\n";
    }
};

// The result is a view into the caller's text and copies nothing. Dropping a trailing carriage
// return lets a dump with CR LF line ends be read.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// One number as NumText writes it; the whole token must be read.
template <class T> bool ParseNumber(std::string_view t, T& x) {
    // from_chars stops at the first character it cannot use, so each branch compares its end
    // position with the token's: "12x" is refused and not read as 12. On failure x keeps its
    // value.
    const char* end = t.data() + t.size();
    if constexpr (std::is_floating_point_v<T>) {
        if (t.starts_with("nan(0x") && t.ends_with(")")) {
            BitsOf<T> bits = 0;
            // Skips the 6 characters of "nan(0x"; the digits run up to the closing bracket at end
            // - 1.
            const char* first = t.data() + 6;
            const auto r = std::from_chars(first, end - 1, bits, 16);
            if (r.ec != std::errc{} || r.ptr != end - 1 || first == end - 1) return false;
            const T v = std::bit_cast<T>(bits);
            // Bits that are no NaN, such as nan(0x3f800000), which is 1.0, are refused, so this
            // notation cannot stand for an ordinary number.
            if (!std::isnan(v)) return false;
            x = v;
            return true;
        }
        T v{};
        const auto r = std::from_chars(t.data(), end, v, std::chars_format::general);
        if (r.ec != std::errc{} || r.ptr != end) return false;
        x = v;
        return true;
    } else {
        long long v = 0;
        const auto r = std::from_chars(t.data(), end, v);
        // The value is read as long long and checked before it is narrowed, so 40000 for an
        // int16_t field is refused and does not wrap to a negative number.
        if (r.ec != std::errc{} || r.ptr != end || v < std::numeric_limits<T>::min() ||
            v > std::numeric_limits<T>::max())
            return false;
        x = static_cast<T>(v);
        return true;
    }
}

// The items of "[v v ...]".
template <class T> bool ParseItems(std::string_view s, std::vector<T>& items) {
    if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
    s = s.substr(1, s.size() - 2);
    items.clear();
    // Trimming on each pass allows several blanks between items, and "[]" gives an empty list.
    // When no blank is left, substr takes the rest as the last item.
    while (!(s = TrimBlanks(s)).empty()) {
        const std::size_t blank = s.find(' ');
        T x{};
        if (!ParseNumber(s.substr(0, blank), x)) return false;
        items.push_back(x);
        s = blank == std::string_view::npos ? std::string_view{} : s.substr(blank);
    }
    return true;
}

// Every field's name with a reader of its dumped value into the block
// being built.
struct FieldReaders {
    struct Entry {
        const char* name;
        std::function<bool(std::string_view)> read;
    };
    // Kept in the order VisitFields visits, which ParseHandOverDump uses for its search. The
    // readers hold references into the visited block, so that block must outlive them and stay in
    // place while they are called.
    std::vector<Entry> entries;

    void Field(const char* n, std::string& s) {
        entries.push_back({n, [&s](std::string_view v) {
                               // Just the outer quotes are removed, and quotes inside the text are
                               // kept. The size test refuses a lone quote, which would otherwise
                               // count as both ends.
                               if (v.size() < 2 || v.front() != '"' || v.back() != '"') return false;
                               s = std::string(v.substr(1, v.size() - 2));
                               return true;
                           }});
    }
    template <class T> void Field(const char* n, T& x) {
        entries.push_back({n, [&x](std::string_view v) { return ParseNumber(v, x); }});
    }
    template <class T, std::size_t N> void Field(const char* n, std::array<T, N>& a) {
        entries.push_back({n, [&a](std::string_view v) {
                               std::vector<T> items;
                               // A fixed table needs exactly N items. They are collected apart
                               // first, so a refused line leaves the array as it was.
                               if (!ParseItems(v, items) || items.size() != N) return false;
                               std::copy(items.begin(), items.end(), a.begin());
                               return true;
                           }});
    }
    template <class T> void Field(const char* n, pc::BoundedArray<T>& a) {
        entries.push_back({n, [&a](std::string_view v) {
                               // "(lower To upper) [items]"
                               const std::size_t close = v.find(')');
                               if (v.empty() || v.front() != '(' || close == std::string_view::npos) return false;
                               const std::string_view bounds = v.substr(1, close - 1);
                               const std::size_t to = bounds.find(" To ");
                               int32_t lo = 0, hi = 0;
                               // For "(0 To 2) [1 2 3]" the bounds text is "0 To 2": " To " is
                               // found at 1, the lower bound is 0, and the upper one, read from
                               // position 5, is 2, so three items are required.
                               if (to == std::string_view::npos || !ParseNumber(TrimBlanks(bounds.substr(0, to)), lo) ||
                                   !ParseNumber(TrimBlanks(bounds.substr(to + 4)), hi))
                                   return false;
                               std::vector<T> items;
                               if (!ParseItems(TrimBlanks(v.substr(close + 1)), items)) return false;
                               const int64_t count = hi < lo ? 0 : int64_t{hi} - lo + 1;
                               if (static_cast<int64_t>(items.size()) != count) return false;
                               // Assigned after all checks have passed. Empty arrays get the same
                               // upper = lower - 1 as in Reader.
                               a.lower = lo;
                               a.upper = hi < lo ? lo - 1 : hi;
                               a.items = std::move(items);
                               return true;
                           }});
    }
};

}  // namespace

uint64_t HandOverSchemaFingerprint() {
    // Computed at the first call and then kept. A default block will do, because SchemaHasher
    // looks at names and types and never at values.
    static const uint64_t fp = [] {
        HandOver b;
        SchemaHasher h;
        VisitFields(h, b);
        return h.h;
    }();
    return fp;
}

// The visitors that only read take the block by a non-const reference,
// since one VisitFields serves reading and writing.
std::string EncodeHandOver(const HandOver& b) {
    Writer w;
    // The cast is sound because Writer's Field overloads read their argument and do not modify it;
    // an overload that changed a field would alter the caller's const block.
    VisitFields(w, const_cast<HandOver&>(b));
    return std::move(w.w.out);
}

namespace {

// The fields programs use as an index into a table, or as the count of a
// fixed table's entries they go through: a value outside the table (a
// damaged or foreign block) is taken as the fresh start's value.
void KeepIndexFieldsInRange(HandOver& b) {
    const HandOver fresh;
    const auto inRange = [](int16_t& v, int lo, int hi, int16_t start) {
        if (v < lo || v > hi) v = start;
    };
    inRange(b.LastMenuColumn, 0, 6, fresh.LastMenuColumn);
    inRange(b.SpecBandType, 0, kBandMultiband, fresh.SpecBandType);
    inRange(b.LastBandType, 0, kBandMultiband, fresh.LastBandType);
    // size() - 1 is the table's last index, so a count equal to size() already falls back to the
    // fresh value.
    inRange(b.spec.BandCount, 0, static_cast<int>(b.spec.BandDesired.size()) - 1, fresh.spec.BandCount);
    // The limit is lower than for the two band types above because multiband belongs to equiripple
    // tables and is no IIR band type.
    inRange(b.proto.IirBandType, 0, kBandBandstop, fresh.proto.IirBandType);
    inRange(b.proto.ApproximationIndex, 0, 4, fresh.proto.ApproximationIndex);
    inRange(b.timeResp.BreakpointCount, 0, kMaxBreakpoints, fresh.timeResp.BreakpointCount);
    inRange(b.timeResp.NextBreakpoint, 0, kMaxBreakpoints, fresh.timeResp.NextBreakpoint);
    inRange(b.timeResp.ResponseType, 0, 3, fresh.timeResp.ResponseType);
}

}  // namespace

bool DecodeHandOver(const std::string& bytes, HandOver& b) {
    HandOver tmp;
    Reader r{pc::ByteReader(bytes)};
    VisitFields(r, tmp);
    // Bytes left over also mean a foreign block: all fields may have matched while the data goes
    // on.
    if (!r.r.ok || r.r.Left() != 0) return false;
    // Out-of-range index fields are replaced and do not fail the decoding, so one bad index does
    // not cost the rest of the block.
    KeepIndexFieldsInRange(tmp);
    b = std::move(tmp);
    return true;
}

std::string DumpHandOver(const HandOver& b) {
    Dumper d;
    VisitFields(d, const_cast<HandOver&>(b));
    return std::move(d.out);
}

Status ParseHandOverDump(std::string_view text, HandOver& b) {
    // Starts from the caller's block, so fields the text does not name keep their present values
    // and a partial dump works as a set of changes.
    HandOver tmp = b;
    FieldReaders readers;
    VisitFields(readers, tmp);
    const auto& fields = readers.entries;
    std::size_t next = 0;  // the field after the one the previous line set
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        const std::string_view raw = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Blank lines are counted too, so the message gives the position an editor shows.
        ++lineNumber;
        const std::string_view line = TrimBlanks(raw);
        if (line.empty()) continue;
        const auto fail = [&](const std::string& why) {
            return Status{false, "line " + std::to_string(lineNumber) + ": " + why + ": " + std::string(line)};
        };
        // The first equals sign splits the line; further ones belong to the value, so a text may
        // contain them.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail("no \"field = value\"");
        const std::string_view name = TrimBlanks(line.substr(0, eq));
        const std::string_view value = TrimBlanks(line.substr(eq + 1));
        std::size_t at = fields.size();
        // The search starts behind the field set last and then wraps to the beginning. If two
        // fields shared a name, as in A, B, A, a dump in block order would still set the third
        // field with its third line, while lines in another order are found by the second loop.
        for (std::size_t i = next; i < fields.size() && at == fields.size(); ++i)
            if (name == fields[i].name) at = i;
        for (std::size_t i = 0; i < next && at == fields.size(); ++i)
            if (name == fields[i].name) at = i;
        if (at == fields.size()) return fail("no such field");
        if (!fields[at].read(value)) return fail("unreadable value");
        next = at + 1;
    }
    // The readers refer to fields of tmp, so none of them may be called after this move.
    b = std::move(tmp);
    return {};
}

}  // namespace velkor
