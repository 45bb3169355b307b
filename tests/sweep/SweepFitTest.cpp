// The fit against sweeps made from known crystals: every fixture, with and
// without noise, behind a cable, magnitudes alone, frequencies printed to
// 10 Hz; and the notes on sweeps that cannot say everything.
#include "SyntheticSweep.h"

#include "sweep/SweepAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using cases::Crystals;
using cases::KnownCrystal;
using cases::Recording;
using cases::Span;

sweep::Fixture FixtureOf(const Recording& recording)
{
    sweep::Fixture fixture;
    fixture.kind = recording.reflection ? sweep::FixtureKind::Reflection : sweep::FixtureKind::Series;
    fixture.r0Ohm = recording.r0Ohm;
    fixture.strayF = recording.strayF;
    return fixture;
}

sweep::SweepAnalysis Analyse(const KnownCrystal& crystal, const Recording& recording, const Span& span)
{
    const instrument::Sweep recorded = cases::Record(crystal, recording, span);
    sweep::ThroughCorrection through;
    if (recording.throughLossDb != 0)
        through.lossDb = recording.throughLossDb;
    const sweep::Prepared prepared = sweep::PreparePoints(recorded, 0, through);
    EXPECT_EQ(prepared.problem, "");
    return sweep::AnalyseSweep(prepared.points, FixtureOf(recording));
}

std::string Notes(const sweep::SweepAnalysis& analysis)
{
    std::string all;
    for (const auto& note : analysis.notes)
        all += note + "; ";
    return all;
}

double Relative(double got, double truth) { return std::abs(got - truth) / std::abs(truth); }

struct Tolerance {
    double fsHz, lm, cm, rm, c0;
};

// In reflection an unknown cable's phase and C0's susceptance look nearly
// alike over a crystal's narrow sweep, so C0 there is not held to its tolerance.
void ExpectCrystal(const sweep::SweepAnalysis& analysis, const KnownCrystal& crystal, const Tolerance& tolerance,
                   const std::string& what, bool c0Holds = true)
{
    ASSERT_TRUE(analysis.figures) << what << ": " << Notes(analysis);
    const auto& got = *analysis.figures;
    EXPECT_NEAR(got.fsHz, crystal.fsHz, tolerance.fsHz) << what;
    EXPECT_LE(Relative(got.lmH, crystal.lmH), tolerance.lm) << what << " Lm " << got.lmH;
    EXPECT_LE(Relative(got.cmF, crystal.CmF()), tolerance.cm) << what << " Cm " << got.cmF;
    EXPECT_LE(Relative(got.rmOhm, crystal.rmOhm), tolerance.rm) << what << " Rm " << got.rmOhm;
    EXPECT_NEAR(got.qu, crystal.Qu(), tolerance.rm * 1.1 * crystal.Qu()) << what;
    if (!c0Holds)
        return;
    ASSERT_TRUE(got.c0F) << what << ": " << Notes(analysis);
    EXPECT_LE(Relative(*got.c0F, crystal.c0F), tolerance.c0) << what << " C0 " << *got.c0F;
    ASSERT_TRUE(got.fpHz) << what;
    EXPECT_NEAR(*got.fpHz, crystal.FpHz(), 0.01 * (crystal.FpHz() - crystal.fsHz)) << what;
}

// Noise-free: Fs within 0.05 Hz, Lm, Cm, Rm and C0 within 0.1 %.
const Tolerance Exact{0.05, 1e-3, 1e-3, 1e-3, 1e-3};

// 0.02 dB and 0.2 degrees rms, 15 points or more in the 3 dB band: Fs within
// 0.5 Hz or 0.1 % of the 3 dB width, Lm and Cm 1 %, Rm 3 %, C0 5 %.
Tolerance Noisy(const KnownCrystal& crystal, const Recording& recording)
{
    return {std::max(0.5, 1e-3 * cases::LoadedWidthHz(crystal, recording)), 0.01, 0.01, 0.03, 0.05};
}

struct Case {
    const char* what;
    Recording recording;
    int points;
};

const Case Cases[] = {
    {"series", {}, 1601},
    {"series, 12.5 ohm pads and a 6 dB through", {.r0Ohm = 12.5, .throughLossDb = 6}, 4001},
    {"series, stray 1.2 pF", {.strayF = 1.2e-12}, 1601},
    {"series behind a cable", {.phaseDeg = 137, .delayS = 4.2e-9}, 1601},
    {"series, magnitudes alone", {.magnitudeOnly = true}, 1601},
    {"series, 6401 points", {}, 6401},
};

TEST(SweepFit, NoiseFreeSweepsGiveTheCrystalBack)
{
    for (const KnownCrystal& crystal : Crystals) {
        for (const Case& c : Cases) {
            const std::string what = std::string(crystal.name) + ", " + c.what;
            const auto analysis = Analyse(crystal, c.recording, cases::SpanAround(crystal, c.recording, c.points));
            ExpectCrystal(analysis, crystal, Exact, what);
            EXPECT_TRUE(analysis.notes.empty()) << what << ": " << Notes(analysis);
        }
    }
}

TEST(SweepFit, NoisySweepsWithinTheirTolerance)
{
    for (const KnownCrystal& crystal : Crystals) {
        for (Case c : Cases) {
            c.recording.noiseDb = 0.02;
            c.recording.noiseDeg = 0.2;
            const std::string what = std::string(crystal.name) + ", noisy " + c.what;
            const auto analysis = Analyse(crystal, c.recording, cases::SpanAround(crystal, c.recording, c.points));
            ASSERT_GE(analysis.pointsInBand, 15u) << what;
            ExpectCrystal(analysis, crystal, Noisy(crystal, c.recording), what);
            EXPECT_TRUE(analysis.notes.empty()) << what << ": " << Notes(analysis);
        }
    }
}

// Reflection behind an unknown cable: the cable's phase and C0's
// susceptance look nearly alike over a crystal's narrow sweep, and the fit
// is held only to the resonance (Fs within 2 % of the loaded width, Lm and
// Rm within 15 %), not to the tolerances of the series fixture; noise-free.
TEST(SweepFit, ReflectionFindsTheResonance)
{
    for (const KnownCrystal& crystal : Crystals) {
        {
            const Recording recording{.reflection = true, .phaseDeg = -71, .delayS = 2.5e-9};
            const std::string what = crystal.name;
            const auto analysis = Analyse(crystal, recording, cases::SpanAround(crystal, recording, 1601));
            ASSERT_TRUE(analysis.figures) << what << ": " << Notes(analysis);
            const double width = cases::LoadedWidthHz(crystal, recording);
            EXPECT_NEAR(analysis.figures->fsHz, crystal.fsHz, 0.02 * width) << what;
            EXPECT_LE(Relative(analysis.figures->lmH, crystal.lmH), 0.15) << what;
            EXPECT_LE(Relative(analysis.figures->rmOhm, crystal.rmOhm), 0.15) << what;
            // C0 is given only where the sweep pins it; else the note says so.
            if (analysis.figures->c0F) {
                EXPECT_LE(Relative(*analysis.figures->c0F, crystal.c0F), 0.05) << what;
            } else {
                EXPECT_NE(Notes(analysis).find("C0 and Fp not found"), std::string::npos) << what;
            }
        }
    }
}

TEST(SweepFit, FrequenciesPrintedTo10HzStillGiveTheCrystal)
{
    const KnownCrystal& crystal = Crystals[1];
    Recording recording{.noiseDb = 0.02, .noiseDeg = 0.2, .printedStepHz = 10};
    const Span span = cases::SpanAround(crystal, recording, 6401);  // about 4 Hz apart
    const auto recorded = cases::Record(crystal, recording, span);
    ASSERT_GT(recorded.repeatedPoints, 1000);
    ExpectCrystal(Analyse(crystal, recording, span), crystal, Noisy(crystal, recording), "printed to 10 Hz");
}

TEST(SweepFit, ACableNeitherShiftsNorTiltsTheResult)
{
    const KnownCrystal& crystal = Crystals[3];
    Recording plain{.noiseDb = 0.02, .noiseDeg = 0.2};
    const Span span = cases::SpanAround(crystal, plain, 1601);
    const auto reference = Analyse(crystal, plain, span);
    ASSERT_TRUE(reference.figures);
    for (const auto& [phase, delay] : {std::pair{90.0, 0.0}, {-170.0, 0.0}, {0.0, 12e-9}, {45.0, 30e-9}}) {
        Recording cable = plain;
        cable.phaseDeg = phase;
        cable.delayS = delay;
        const auto moved = Analyse(crystal, cable, span);
        ASSERT_TRUE(moved.figures) << phase << " " << delay;
        EXPECT_NEAR(moved.figures->fsHz, reference.figures->fsHz, 1e-6) << phase << " " << delay;
        EXPECT_LE(Relative(moved.figures->lmH, reference.figures->lmH), 1e-9) << phase << " " << delay;
        EXPECT_LE(Relative(moved.figures->rmOhm, reference.figures->rmOhm), 1e-9) << phase << " " << delay;
        EXPECT_LE(Relative(*moved.figures->c0F, *reference.figures->c0F), 1e-9) << phase << " " << delay;
    }
}

TEST(SweepFit, NotesOnWhatTheSweepCannotTell)
{
    const KnownCrystal& crystal = Crystals[1];
    const Recording plain;
    const double width = cases::LoadedWidthHz(crystal, plain);
    struct NoteCase {
        const char* what;
        Recording recording;
        Span span;
        std::string note;
    };
    const NoteCase cases[] = {
        {"too coarse", plain, {crystal.fsHz - 20 * width, crystal.FpHz() + 20 * width, 101}, "too coarse"},
        {"at the edge", plain, {crystal.fsHz - 10 * width, crystal.fsHz + 0.3 * width, 801}, "at the edge"},
        {"a second mode",
         {.spurOffsetHz = 9 * width, .spurLmH = 0.5, .spurRmOhm = 200},
         cases::SpanAround(crystal, plain, 1601),
         "a second resonance near"},
    };
    for (const NoteCase& c : cases) {
        const auto analysis = Analyse(crystal, c.recording, c.span);
        EXPECT_NE(Notes(analysis).find(c.note), std::string::npos) << c.what << ": " << Notes(analysis);
        ASSERT_TRUE(analysis.figures) << c.what;
        if (c.span.toHz > crystal.fsHz + width) {
            EXPECT_NEAR(analysis.figures->fsHz, crystal.fsHz, 0.05 * width) << c.what;
        }
    }
}

TEST(SweepFit, NoResonanceIsSaidSo)
{
    sweep::MeasuredPoints flat;
    for (int i = 0; i < 100; ++i) {
        flat.hz.push_back(1e7 + i);
        flat.s.push_back(0.5);
    }
    const auto analysis = sweep::AnalyseSweep(flat, sweep::Fixture{});
    EXPECT_FALSE(analysis.figures);
    EXPECT_NE(Notes(analysis).find("no resonance"), std::string::npos) << Notes(analysis);
}

}  // namespace
