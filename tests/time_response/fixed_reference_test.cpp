// The fixed-point kernels against the independent model of fixed_reference.py,
// bit for bit: every output sample, the number of overflow flags set at every
// sample, and the partial terms of the last sample, over a table of
// wordlengths, rounding, overflow and accumulation modes, topologies, scalings,
// placements, gain splits, filter orders and FIR lengths.
#include <set>
#include <sstream>

#include "test_support.h"

namespace velkor::timetest {
namespace {

// Each case pairs one filter configuration with the results expected of it. Load fills the cases
// from the reference text, Build turns a case into a fresh kernel state, and the tests drive that
// state over the input all cases share, by single steps, by a whole buffer or by the per-sample
// dispatch. Kernel states carry history from sample to sample, so every run starts from a newly
// built one and takes the samples in order.
struct Case {
    std::string kind, topo;
    int order = 0;
    FixedSetup setup;
    std::vector<float> coefs;
    std::vector<double> out, flags, terms;
    // Goes into SCOPED_TRACE, so a failure in these long loops says which configuration it belongs
    // to.
    std::string Name() const {
        std::ostringstream os;
        os << kind << " " << topo << " order " << order << " b " << setup.b << " c " << setup.c
           << " " << setup.quant << " " << setup.add << " " << setup.acc << " " << setup.place
           << " " << setup.scaling << " form " << setup.aform;
        return os.str();
    }
};

struct Table {
    std::vector<float> input;
    std::vector<Case> cases;
};

// A config line opens a case, and the coef, out, flags and terms lines after it fill the latest
// one through back(), so config has to come first. Lines with another tag are skipped.
Table Load() {
    Table t;
    for (const std::string& line : ReadLines("fixed_reference.txt")) {
        std::istringstream is(line);
        std::string tag;
        is >> tag;
        if (tag == "input") {
            t.input = Floats(Numbers(line, 2));
        } else if (tag == "config") {
            Case c;
            is >> c.kind >> c.topo >> c.order >> c.setup.b >> c.setup.c >> c.setup.quant >>
                c.setup.add >> c.setup.acc >> c.setup.place >> c.setup.scaling >> c.setup.aform;
            // The topology is held twice: topo serves Name and the coverage tokens, setup.topology
            // goes to the filter builders.
            c.setup.topology = c.topo;
            t.cases.push_back(c);
        } else if (tag == "coef") {
            t.cases.back().coefs = Floats(Numbers(line, 1));
        } else if (tag == "out") {
            t.cases.back().out = Numbers(line, 1);
        } else if (tag == "flags") {
            t.cases.back().flags = Numbers(line, 1);
        } else if (tag == "terms") {
            t.cases.back().terms = Numbers(line, 1);
        }
    }
    return t;
}

// A FIR takes its length from the coefficients alone; order is passed on only for the other kind.
StatePtr Build(const Case& c) {
    return c.kind == "FIR" ? MakeFixedFir(c.coefs, c.setup)
                           : MakeFixedIir(c.order, c.coefs, c.setup);
}

TEST(FixedReference, TableCoversTheConfigurations) {
    Table t = Load();
    ASSERT_EQ(t.input.size(), 48u);
    std::set<std::string> seen;
    for (const Case& c : t.cases) {
        seen.insert("b" + std::to_string(c.setup.b));
        seen.insert(c.setup.quant);
        // The prefixes keep equal letters apart: add mode S gives addS, accumulation mode S gives
        // accS.
        seen.insert("add" + c.setup.add);
        seen.insert("acc" + c.setup.acc);
        // An IIR case of topology C and order 5 gives IIRCodd.
        seen.insert(c.kind + c.topo + (c.order % 2 ? "odd" : "even"));
        seen.insert(c.setup.place);
        if (c.kind == "IIR") seen.insert(c.topo + c.setup.scaling + std::to_string(c.setup.aform));
    }
    // Each token is looked for on its own, so this proves that every listed setting occurs
    // somewhere, not that every combination does.
    for (const char* want :
         {"b4",         "b8",       "b15",       "b23",       "RD",        "TR",
          "SM",         "addU",     "addS",      "accS",      "accD",      "IIRCodd",
          "IIRCeven",   "IIRModd",  "IIRMeven",  "FIR-odd",   "FIR-even",  "UPPER",
          "LOWER",      "C(none)1", "C(none)2",  "CFACT2BD1", "CFACT2BD2", "CFACT2ALL1",
          "CFACT2ALL2", "M(none)2", "MFACT2BD2", "MFACT2ALL2"})
        EXPECT_TRUE(seen.count(want)) << "no configuration with " << want;
}

TEST(FixedReference, StepKernelsMatchTheModelBitExactly) {
    Table t = Load();
    // Counts samples with at least one flag, summed over all cases.
    int withOverflow = 0;
    for (const Case& c : t.cases) {
        SCOPED_TRACE(c.Name());
        StatePtr st = Build(c);
        ASSERT_TRUE(CheckKernelState(*st, ChooseKernelKind(*st)).ok);
        // Keeps c.out[n] within range in the loop below.
        ASSERT_EQ(c.out.size(), t.input.size());
        for (size_t n = 0; n < t.input.size(); ++n) {
            float y = Step(*st, t.input[n]);
            // The reference is read as double and narrowed to float before an exact comparison. A
            // wrong sample would also upset later ones through the state, so the test ends at the
            // first.
            ASSERT_EQ(y, static_cast<float>(c.out[n])) << "sample " << n;
            ASSERT_EQ(FlagCount(*st), static_cast<int>(c.flags[n])) << "flags at sample " << n;
            withOverflow += FlagCount(*st) > 0;
        }
        if (c.kind == "IIR") {
            // The terms lie section by section, six to each, so j is 6(k - 1) + (i - 1): T3 of
            // section 2 is terms[8].
            size_t j = 0;
            for (int k = 1; k <= st->SectionCount; ++k)
                for (int i = 1; i <= 6; ++i, ++j)
                    EXPECT_EQ(st->PartialTerm[i](k), static_cast<float>(c.terms[j]))
                        << "T" << i << " of " << k;
        }
    }
    EXPECT_GT(withOverflow, 100);  // the table exercises the overflow handling, not only clean sums
}

TEST(FixedReference, BufferRunEqualsStepByStep) {
    Table t = Load();
    for (const Case& c : t.cases) {
        SCOPED_TRACE(c.Name());
        StatePtr st = Build(c);
        std::vector<float> out(t.input.size());
        // No count can be -1, so a run that leaves it untouched fails the comparison below.
        int32_t overflows = -1;
        Status s = RunKernelBuffer(*st, ChooseKernelKind(*st), t.input.data(), out.data(),
                                       static_cast<int32_t>(out.size()), overflows);
        ASSERT_TRUE(s.ok) << s.message;
        int expectedOverflows = 0;
        for (size_t n = 0; n < out.size(); ++n) {
            ASSERT_EQ(out[n], static_cast<float>(c.out[n])) << "sample " << n;
            // The buffer run reports samples that overflowed, not flags: flag counts of 0, 2, 1
            // add 2 here.
            expectedOverflows += c.flags[n] > 0;
        }
        EXPECT_EQ(overflows, expectedOverflows);
        // After the run the state holds the flags of the last sample only, not a total.
        EXPECT_EQ(FlagCount(*st), static_cast<int>(c.flags.back()));
    }
}

// A whole buffer ends with every state, partial term and flag of the IIR
// sections as the same samples taken one at a time leave them, so a run can
// go on by either path.
TEST(FixedReference, BufferRunLeavesTheStatesOfAStepByStepRun) {
    Table t = Load();
    for (const Case& c : t.cases) {
        // The comparison below goes through the per-section arrays, which only the IIR cases are
        // checked on.
        if (c.kind != "IIR") continue;
        SCOPED_TRACE(c.Name());
        StatePtr buffered = Build(c);
        StatePtr stepped = Build(c);
        std::vector<float> out(t.input.size());
        int32_t overflows = 0;
        ASSERT_TRUE(RunKernelBuffer(*buffered, ChooseKernelKind(*buffered), t.input.data(),
                                    out.data(), static_cast<int32_t>(out.size()), overflows)
                        .ok);
        // The outputs are dropped because only the state left behind matters here.
        for (float x : t.input) Step(*stepped, x);
        const TimeResponseState& a = *buffered;
        const TimeResponseState& b = *stepped;
        EXPECT_EQ(a.InputSample, b.InputSample);
        // Starts at 0, so the entry below the first section has to agree as well.
        for (int k = 0; k <= a.SectionCount; ++k) {
            SCOPED_TRACE("section " + std::to_string(k));
            EXPECT_EQ(a.WN(k), b.WN(k));
            EXPECT_EQ(a.WNm1(k), b.WNm1(k));
            EXPECT_EQ(a.WNm2(k), b.WNm2(k));
            EXPECT_EQ(a.SectionSignal(k), b.SectionSignal(k));
            EXPECT_EQ(a.YNm1(k), b.YNm1(k));
            EXPECT_EQ(a.YNm2(k), b.YNm2(k));
            for (int i = 1; i <= 6; ++i) {
                EXPECT_EQ(a.PartialTerm[i](k), b.PartialTerm[i](k)) << "T" << i;
                EXPECT_EQ(a.OverflowFlag[i](k), b.OverflowFlag[i](k)) << "flag " << i;
            }
        }
    }
}

// The per-sample dispatch a driver uses: each sample's output and whether it
// overflowed, as the reference gives them.
TEST(FixedReference, StepKernelGivesEachSampleAndItsOverflow) {
    Table t = Load();
    for (const Case& c : t.cases) {
        SCOPED_TRACE(c.Name());
        StatePtr st = Build(c);
        // Chosen once per state, since the step and the output read must use the same kind.
        const KernelKind kind = ChooseKernelKind(*st);
        for (size_t n = 0; n < t.input.size(); ++n) {
            // StepKernel has no sample argument; it takes the input from the state, so this must
            // be set before each call.
            st->InputSample = t.input[n];
            ASSERT_EQ(StepKernel(*st, kind), c.flags[n] > 0) << "sample " << n;
            // Read after the step, which has just computed this sample's output.
            ASSERT_EQ(KernelOutput(*st, kind), static_cast<float>(c.out[n])) << "sample " << n;
        }
    }
}

}  // namespace
}  // namespace velkor::timetest
