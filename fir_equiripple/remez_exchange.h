// The Remez exchange algorithm in its Parks-McClellan form for linear-phase
// filters with positive symmetry: barycentric interpolation through the
// extremal set, the deviation, the extremal search over the dense grid and
// the coefficient step. Plain functions over the equiripple extension; all
// working storage is sized before the iterations start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "suite/equiripple_extension.h"
#include "suite/spec_extension.h"

namespace velkor {

inline constexpr int kExchangeIterationLimit = 100;

enum class ExchangeOutcome {
    Converged,       // the extremal set stopped changing
    NoConvergence,   // the deviation fell between two iterations
    IterationLimit,  // 100 iterations evaluated without convergence
    Accepted,        // the user accepted the results achieved so far
    Modify,          // the user chose to modify the specification; no coefficients
    Failed,          // no design: see the message
};

// What the caller asks for at the start of an iteration.
enum class ExchangeAction { Continue, Accept, Modify };

// Called once at the start of every iteration, with the iteration number and
// the deviation the extension holds (in the first iteration: the value on
// entry). The program shows its status line there and polls the keyboard.
using ExchangePoll = std::function<ExchangeAction(int iteration, double deviation)>;

// Which build of the exchange's inner loops runs. Best: the AVX2 build where
// the processor has it, else the portable one. Portable and Vector ask for
// one build (Vector falls back to Portable where the processor lacks AVX2);
// both give the same bits.
enum class KernelPath { Best, Portable, Vector };

// Working storage, indices 0 to S (the grid cosines 0 to 16*S).
struct ExchangeWork {
    KernelPath path = KernelPath::Best;
    int m = 0;
    std::vector<double> x, a, y, A, P, Q;
    std::vector<double> alpha;    // cosine-series coefficients, rounded to 32 bits only as taps
    std::vector<double> gridCos;  // cos(2 pi f(i)) of every grid point
    // The weighted error of every grid point in the current search pass.
    std::vector<float> searchError;
    std::vector<double> cosTable;  // the coefficient step's cosines, indices 0 to 2M - 2
    // The coefficient step's samples off the extremal set: where they go in
    // A and their abscissae, 0 to M - 1.
    std::vector<int> sampleIndex;
    std::vector<double> sampleAbscissa;
    std::vector<int> searchPass;
};

struct ExchangeResult {
    ExchangeOutcome outcome = ExchangeOutcome::Failed;
    bool ok = false;                 // coefficients came out: not Modify, not Failed
    int iterations = 0;              // iterations evaluated
    long long errorEvaluations = 0;  // weighted-error evaluations of the search
    // Grid points whose weighted error the search computed (each at most once
    // a pass, several at a time); never more than the evaluations.
    long long pointsInterpolated = 0;
    std::string message;  // why, when Failed
};

// Sizes the working storage for filter length N.
void PrepareExchangeWork(ExchangeWork& work, int firLength);

// Runs the exchange on the grid in ext (G from E(M+1)) for spec.FirLength,
// then, unless the outcome is Modify or Failed, the coefficient step, which
// leaves the cosine-series coefficients in work.alpha(1..M). ext.Deviation is
// updated after every iteration; ext.ExtremalIndex changes in place.
// Converged, NoConvergence, IterationLimit and Accepted all hand on a design
// (FillHalfImpulseResponse); Failed never does: MarkExchangeFailed leaves the
// block as the results program reports a failed computation.
ExchangeResult RemezExchange(const SpecExtension& spec, EquirippleExtension& ext,
                             ExchangeWork& work, const ExchangePoll& poll);

// HalfImpulseResponse h(1..M) from work.alpha.
void FillHalfImpulseResponse(EquirippleExtension& ext, const ExchangeWork& work, int firLength);

// Leaves a failed design as the results program recognises it: deviation 0
// and every coefficient 0.
void MarkExchangeFailed(EquirippleExtension& ext);

// One barycentric weight: 1 / prod over i != j of 2 (x(j) - x(i)), the
// factors taken in k interleaved passes so that the product stays in range.
double LagrangeCoefficient(const double* x, int j, int n, int k);
// Arc cosine in 0 .. pi through the arc tangent; v is clamped to [-1, 1].
float ArcCosine(float v);

}  // namespace velkor
