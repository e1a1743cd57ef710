// Owned by the menu shell and hand-over subsystem (velkor25).
//
// The suite's shared vocabulary: band types, design codes, the names of the programs a chain can
// name, the order and length limits, and the flag values. Every program and
// kernel takes these from here, so a code or a limit has one definition.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velkor {

// Flags, in the block, the files and every program's state: -1 true, 0 false.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// Band types: the values of SpecBandType, LastBandType and IirBandType.
inline constexpr int16_t kBandLowpass = 1;
inline constexpr int16_t kBandHighpass = 2;
inline constexpr int16_t kBandBandpass = 3;
inline constexpr int16_t kBandBandstop = 4;
inline constexpr int16_t kBandMultiband = 5;  // equiripple band tables only

// The type names the data files carry, indexed by band type (0: none).
inline constexpr std::array<const char*, 6> kBandTypeNames = {"",         "LOWPASS",  "HIGHPASS",
                                                              "BANDPASS", "BANDSTOP", "MULTIBAND"};
// The name of a band type, or "" for a value outside 1..5.
constexpr const char* BandTypeName(int bandType) {
    return bandType >= 1 && bandType <= kBandMultiband ? kBandTypeNames[static_cast<std::size_t>(bandType)] : "";
}

// Design codes (DesignTypeCode), also the file index's categories and the
// prefixes of generated file names.
inline constexpr const char* kCodeButterworth = "BUTTR";
inline constexpr const char* kCodeChebyshev1 = "CHEBY";
inline constexpr const char* kCodeChebyshev2 = "CHEB2";
inline constexpr const char* kCodeElliptic = "ELLIP";
inline constexpr const char* kCodeEquiripple = "EQR";
inline constexpr const char* kCodeKaiser = "KSR";

// The codes by approximation index: 1 Butterworth, 2 Chebyshev type 1,
// 3 Chebyshev type 2, 4 elliptic (the IIR approximations, ApproximationIndex),
// then 5 equiripple and 6 Kaiser; the same order numbers the file index's
// records. Entry 0 is the empty code.
inline constexpr int kIirApproximationCount = 4;
inline constexpr int kDesignCodeCount = 6;
inline constexpr std::array<const char*, kDesignCodeCount + 1> kDesignCodes = {
    "", kCodeButterworth, kCodeChebyshev1, kCodeChebyshev2, kCodeElliptic, kCodeEquiripple, kCodeKaiser};

// The code of an approximation index 1..6, or "" for another index.
constexpr const char* DesignCode(int approximation) {
    return approximation >= 1 && approximation <= kDesignCodeCount ? kDesignCodes[static_cast<std::size_t>(approximation)]
                                                                   : "";
}
// The approximation index of a code (exact, upper case), 0 for any other text.
constexpr int ApproximationIndex(std::string_view code) {
    for (int i = 1; i <= kDesignCodeCount; ++i) {
        if (code == kDesignCodes[static_cast<std::size_t>(i)]) return i;
    }
    return 0;
}

// Programs a chain can name. ChainTo and the shell's menu tables take these
// constants; no other file spells a program name.
inline constexpr const char* kVelkor25 = "VELKOR25";
inline constexpr const char* kArmintok = "ARMINTOK";
inline constexpr const char* kHolvanik = "HOLVANIK";
inline constexpr const char* kWeskarin = "WESKARIN";
inline constexpr const char* kKestavin = "KESTAVIN";
inline constexpr const char* kGalunder = "GALUNDER";
inline constexpr const char* kMorbelk = "MORBELK";
inline constexpr const char* kLumbraze = "LUMBRAZE";
inline constexpr const char* kYorvinta = "YORVINTA";
inline constexpr const char* kNibarlow = "NIBARLOW";
inline constexpr const char* kOblantir = "OBLANTIR";
inline constexpr const char* kJuskelan = "JUSKELAN";
inline constexpr const char* kZamburel = "ZAMBUREL";
// Programs outside the suite that it starts.
inline constexpr const char* kPravok = "PRAVOK";
inline constexpr const char* kTambic = "TAMBIC";
inline constexpr const char* kTuskola = "TUSKOLA";
inline constexpr const char* kMirdako = "MIRDAKO";
inline constexpr const char* kVoskitra = "VOSKITRA";

// The programs a chain may name that this build does not contain: those
// outside the suite, and the suite's programs not written yet. A program
// leaves this list when its folder builds it; the chain-target test checks
// both directions. One name a line.
inline constexpr const char* kProgramsNotInSuite[] = {
    kTambic,
    kTuskola,
    kMirdako,
};

// Order and length limits: an IIR order has two digits in a file name, an
// FIR length four; bandpass and bandstop orders are even.
inline constexpr int16_t kMaxIirOrder = 99;
inline constexpr int16_t kMaxEvenIirOrder = 98;
inline constexpr int16_t kMaxFirLength = 9999;

}  // namespace velkor
