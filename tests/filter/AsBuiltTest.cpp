// The filter as it will be built: preferred values, the ladder with its
// parts, the tolerance run, and the warning about crystals of too low a Q.
#include "CrystalGroups.h"

#include "filter/BuiltParts.h"
#include "filter/CircuitCapacitors.h"
#include "filter/Filter.h"
#include "filter/LowQWarning.h"
#include "filter/PreferredValues.h"
#include "filter/Response.h"
#include "filter/Simulate.h"
#include "filter/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using filter::BandEdges;
using filter::FilterType;
using filter::Series;

filter::FilterDesign Design(const filter::Request& request, const std::vector<filter::Crystal>& crystals)
{
    return std::get<filter::FilterDesign>(filter::DesignFilter(crystals, request, false));
}

const filter::Request Ssb{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, 600.0, 150000.0};

TEST(PreferredValues, TheSeriesAsIecListsThem)
{
    struct Case {
        Series series;
        std::vector<double> firstDecade;
    };
    const Case cases[] = {
        {Series::E12, {1, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2}},
        {Series::E24, {1,   1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2,   2.2, 2.4, 2.7, 3,
                       3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1}},
    };
    for (const auto& [series, decade] : cases) {
        for (std::size_t k = 0; k < decade.size(); ++k) {
            EXPECT_EQ(filter::SeriesValue(series, static_cast<long>(k)), decade[k]) << k;
            // The same mantissa in the decades above, exact as its decimal.
            EXPECT_EQ(filter::SeriesValue(series, static_cast<long>(k + 2 * decade.size())),
                      std::round(decade[k] * 10) * 10);
        }
        EXPECT_EQ(filter::SeriesValue(series, static_cast<long>(decade.size())), 10);
    }
    // E48 and E96: 48 and 96 values a decade, the E96 holding every E48 value.
    EXPECT_EQ(filter::SeriesValue(Series::E48, 1), 1.05);
    EXPECT_EQ(filter::SeriesValue(Series::E48, 47), 9.53);
    EXPECT_EQ(filter::SeriesValue(Series::E48, 48), 10);
    EXPECT_EQ(filter::SeriesValue(Series::E96, 95), 9.76);
    for (long k = 0; k < 48; ++k)
        EXPECT_EQ(filter::SeriesValue(Series::E48, k), filter::SeriesValue(Series::E96, 2 * k)) << k;
    EXPECT_EQ(filter::SeriesNamed("E96"), Series::E96);
    EXPECT_FALSE(filter::SeriesNamed("e24"));
    EXPECT_FALSE(filter::SeriesNamed("E6"));
}

TEST(PreferredValues, NearestValueAndNearestPair)
{
    struct Case {
        Series series;
        double ideal;
        double nearest;
        std::vector<double> parts;
    };
    const Case cases[] = {
        {Series::E12, 100, 100, {100}},
        {Series::E12, 105.34, 100, {100, 5.6}},
        // Between 100 and 120 the nearer by difference is the nearer by relative error.
        {Series::E12, 109.9, 100, {100, 10}},
        {Series::E12, 110.1, 120, {100, 10}},
        {Series::E24, 148.98, 150, {110, 39}},
        {Series::E24, 0.3, 1, {1}},           // nothing below 1 pF
        {Series::E24, 2.02, 2, {2}},          // a single value as near as any pair
        {Series::E12, 4.4, 4.7, {2.2, 2.2}},  // two equal values
        {Series::E96, 312.49, 309, {309, 3.48}},
    };
    for (const auto& [series, ideal, nearest, parts] : cases) {
        EXPECT_EQ(filter::NearestValue(series, ideal), nearest) << ideal;
        const auto chosen = filter::NearestParallel(series, ideal);
        EXPECT_EQ(chosen, parts) << ideal;
        double sum = 0;
        for (double part : chosen)
            sum += part;
        // By brute force: no single value and no pair of the series comes nearer.
        for (long a = 0; filter::SeriesValue(series, a) < 2 * ideal + 2; ++a) {
            const double first = filter::SeriesValue(series, a);
            EXPECT_LE(std::abs(sum - ideal), std::abs(first - ideal)) << ideal;
            for (long b = 0; b <= a; ++b)
                EXPECT_LE(std::abs(sum - ideal),
                          std::abs(first + filter::SeriesValue(series, b) - ideal))
                    << ideal;
        }
    }
}

// The as-built circuit rebuilt here from the ladder's own values and the
// series, and solved by the two-port cascade, not the mesh solve.
TEST(BuiltParts, AsBuiltSimulationAgreesWithAnIndependentEvaluation)
{
    const auto ideal = Design(Ssb, cases::Crystals(cases::Groups[1], 8, 3.5));
    for (const bool parallel : {false, true}) {
        const auto parts =
            filter::ChooseParts(ideal.circuit, ideal.ladder.meshHz, {Series::E24, parallel});
        const auto built = filter::WithCircuit(ideal, filter::BuiltCircuit(ideal.circuit, parts), Ssb);
        ASSERT_TRUE(built);

        filter::Circuit byHand = ideal.circuit;
        const auto part = [&](double farad) {
            const double pf = farad * 1e12;
            double sum = 0;
            for (double value : parallel ? filter::NearestParallel(Series::E24, pf)
                                         : std::vector{filter::NearestValue(Series::E24, pf)})
                sum += value;
            return sum * 1e-12;
        };
        const double omega = 2 * std::numbers::pi * ideal.ladder.meshHz;
        for (auto& ck : byHand.coupling)
            ck = part(ck);
        for (auto& ct : byHand.tuning) {
            if (ct)
                ct = 1 / (omega * *ct) < 1 ? std::nullopt : std::optional(part(*ct));
        }
        for (auto& cp : byHand.shunt) {
            if (cp)
                cp = part(*cp);
        }
        const double centre = built->figures.threeDb.Centre();
        for (double offset = -3000; offset <= 3000; offset += 77.7) {
            const auto ours = filter::MeshTransmission(built->circuit, centre + offset);
            const auto theirs = filter::CascadeTransmission(byHand, centre + offset);
            EXPECT_LT(std::abs(ours - theirs), 1e-9 * std::abs(theirs)) << offset;
        }
        const auto figures = filter::MeasureResponse(byHand, ideal.ladder.meshHz, 2400, std::nullopt);
        ASSERT_TRUE(figures);
        EXPECT_NEAR(built->asked.Width(), figures->threeDb.Width(), 1e-6);
        EXPECT_NEAR(built->figures.rippleDb, figures->rippleDb, 1e-9);
        // The parts moved the response, but not far.
        EXPECT_NE(built->asked.Width(), ideal.asked.Width());
        EXPECT_NEAR(built->asked.Width(), ideal.asked.Width(), 0.05 * 2400);
        // Every capacitor is there, named, with the error of its parts.
        ASSERT_EQ(parts.capacitors.size(), filter::CircuitCapacitors(ideal.circuit).size());
        EXPECT_EQ(parts.capacitors.front().ideal.name, "CK1-2");
        EXPECT_EQ(parts.capacitors.back().ideal.name, "Cp2");
        for (const auto& chosen : parts.capacitors) {
            if (chosen.isShort)
                continue;
            EXPECT_NEAR(chosen.ErrorPercent(),
                        (chosen.PicoFarad() - chosen.ideal.farad * 1e12) / (chosen.ideal.farad * 1e12)
                            * 100,
                        1e-12);
            EXPECT_LE(chosen.partsPicoFarad.size(), parallel ? 2u : 1u);
        }
    }
}

TEST(BuiltParts, AHugeTuningCapacitorIsAWire)
{
    filter::Circuit circuit;
    circuit.crystals = {{13.7e-3, 23.5e-15, 3e-12, 0}, {13.7e-3, 23.5e-15, 3e-12, 0}};
    circuit.tuning = {20000e-12, 310e-12};
    circuit.coupling = {150e-12};
    const double meshHz = 8.8e6;  // 20 nF is 0.9 ohm there
    const auto parts = filter::ChooseParts(circuit, meshHz, {Series::E12, false});
    ASSERT_EQ(parts.capacitors.size(), 3u);
    EXPECT_EQ(parts.capacitors[1].ideal.name, "Ct1");
    EXPECT_TRUE(parts.capacitors[1].isShort);
    EXPECT_TRUE(parts.capacitors[1].partsPicoFarad.empty());
    EXPECT_EQ(parts.capacitors[2].partsPicoFarad, std::vector<double>{330});
    const auto built = filter::BuiltCircuit(circuit, parts);
    EXPECT_FALSE(built.tuning[0]);
}

filter::ToleranceRequest Tolerance(double percent, double foError, std::uint64_t seed)
{
    filter::ToleranceRequest request;
    request.tolerancePercent = percent;
    request.foErrorHz = foError;
    request.c0ErrorPicoFarad = foError > 0 ? 0.2 : 0;
    request.trials = 400;
    request.seed = seed;
    return request;
}

TEST(Tolerance, WithNoToleranceEveryPercentileIsTheNominalFigure)
{
    const auto ideal = Design(Ssb, cases::Crystals(cases::Groups[1], 6, 3.5));
    const auto result = filter::RunTolerance(ideal, nullptr, Ssb, Tolerance(0, 0, 7));
    for (const auto& [p, nominal] : {std::pair{result.bandwidthHz, ideal.asked.Width()},
                                     {result.centreKiloHertz, ideal.asked.Centre() / 1000},
                                     {result.rippleDb, ideal.figures.rippleDb},
                                     {result.lossDb, ideal.figures.lossDb}}) {
        EXPECT_EQ(p.p5, nominal);
        EXPECT_EQ(p.p50, nominal);
        EXPECT_EQ(p.p95, nominal);
    }
    EXPECT_EQ(result.yield, 1);
    EXPECT_EQ(result.withoutBand, 0u);
    EXPECT_EQ(result.request.acceptRippleDb, 0.6);
}

TEST(Tolerance, SameSeedSameResultAndSeedsAgreeWithinTheirSpread)
{
    const auto ideal = Design(Ssb, cases::Crystals(cases::Groups[1], 8, 3.5));
    const auto parts = filter::ChooseParts(ideal.circuit, ideal.ladder.meshHz, {Series::E24, true});
    const auto built = *filter::WithCircuit(ideal, filter::BuiltCircuit(ideal.circuit, parts), Ssb);
    auto request = Tolerance(5, 2, 1);
    request.acceptRippleDb = 0.5;
    const auto first = filter::RunTolerance(built, &parts, Ssb, request);
    const auto again = filter::RunTolerance(built, &parts, Ssb, request);
    EXPECT_EQ(first.bandwidthHz.p5, again.bandwidthHz.p5);
    EXPECT_EQ(first.bandwidthHz.p95, again.bandwidthHz.p95);
    EXPECT_EQ(first.rippleDb.p50, again.rippleDb.p50);
    EXPECT_EQ(first.yield, again.yield);
    EXPECT_GT(first.yield, 0.05);
    EXPECT_LT(first.yield, 0.95);

    request.seed = 2;
    const auto other = filter::RunTolerance(built, &parts, Ssb, request);
    EXPECT_NE(first.bandwidthHz.p50, other.bandwidthHz.p50);
    // 400 trials: the yield's standard error is below 2.5 %; the median and
    // the 90 % range of the bandwidth move by a few per cent of the range.
    EXPECT_NEAR(first.yield, other.yield, 0.1);
    const double range = first.bandwidthHz.p95 - first.bandwidthHz.p5;
    EXPECT_GT(range, 0);
    EXPECT_NEAR(first.bandwidthHz.p50, other.bandwidthHz.p50, 0.1 * range);
    EXPECT_NEAR(other.bandwidthHz.p95 - other.bandwidthHz.p5, range, 0.2 * range);
    EXPECT_LE(first.bandwidthHz.p5, first.bandwidthHz.p50);
    EXPECT_LE(first.bandwidthHz.p50, first.bandwidthHz.p95);
}

// The page runs the trials in pieces, to show its progress and stop between
// them: uneven pieces give every bit of the run in one go.
TEST(Tolerance, TrialsRunInPiecesGiveTheWholeRun)
{
    const auto ideal = Design(Ssb, cases::Crystals(cases::Groups[1], 6, 3.5));
    const auto parts = filter::ChooseParts(ideal.circuit, ideal.ladder.meshHz, {Series::E24, true});
    const auto built = *filter::WithCircuit(ideal, filter::BuiltCircuit(ideal.circuit, parts), Ssb);
    auto request = Tolerance(5, 2, 3);
    request.trials = 90;
    const auto whole = filter::RunTolerance(built, &parts, Ssb, request);
    std::vector<std::optional<filter::Performance>> trials;
    for (const std::size_t count : {1u, 40u, 7u, 42u}) {
        const auto piece = filter::RunTrials(built, &parts, Ssb, request, trials.size(), count);
        ASSERT_EQ(piece.size(), count);
        trials.insert(trials.end(), piece.begin(), piece.end());
    }
    const auto pieces = filter::SummariseTrials(built, &parts, Ssb, request, trials);
    for (const auto& [a, b] : {std::pair{whole.bandwidthHz, pieces.bandwidthHz},
                               {whole.centreKiloHertz, pieces.centreKiloHertz},
                               {whole.rippleDb, pieces.rippleDb},
                               {whole.lossDb, pieces.lossDb}}) {
        EXPECT_EQ(a.p5, b.p5);
        EXPECT_EQ(a.p50, b.p50);
        EXPECT_EQ(a.p95, b.p95);
    }
    EXPECT_EQ(whole.accepted, pieces.accepted);
    EXPECT_EQ(whole.yield, pieces.yield);
    EXPECT_EQ(whole.request.acceptRippleDb, pieces.request.acceptRippleDb);
    EXPECT_GT(whole.rippleDb.p95, whole.rippleDb.p5);
}

TEST(Tolerance, SensitivitiesAreSimulatedAndSortedByTheirBandwidthEffect)
{
    const auto ideal = Design(Ssb, cases::Crystals(cases::Groups[1], 5, 3.5));
    const auto result = filter::RunTolerance(ideal, nullptr, Ssb, Tolerance(1, 0, 1));
    ASSERT_EQ(result.sensitivity.size(), filter::CircuitCapacitors(ideal.circuit).size());
    for (std::size_t i = 1; i < result.sensitivity.size(); ++i)
        EXPECT_GE(std::abs(result.sensitivity[i - 1].bandwidthHzPerPercent),
                  std::abs(result.sensitivity[i].bandwidthHzPerPercent));
    // The first one again, by hand.
    const auto& top = result.sensitivity.front();
    filter::Circuit larger = ideal.circuit;
    for (const auto& capacitor : filter::CircuitCapacitors(ideal.circuit)) {
        if (capacitor.name == top.name)
            filter::SetCapacitor(larger, capacitor.slot, capacitor.farad * 1.01);
    }
    const auto changed = filter::MeasureAsAsked(larger, ideal.ladder, Ssb);
    ASSERT_TRUE(changed);
    EXPECT_EQ(top.bandwidthHzPerPercent, changed->asked.Width() - ideal.asked.Width());
    EXPECT_EQ(top.centreHzPerPercent, changed->asked.Centre() - ideal.asked.Centre());
    // A larger coupling capacitor couples less: a narrower band.
    EXPECT_EQ(top.name.rfind("CK", 0), 0u);
    EXPECT_LT(top.bandwidthHzPerPercent, 0);
}

// The two cases the warning must tell apart: an 8-pole SSB filter of Q 300000,
// and a 6-pole 500 Hz CW filter at 10 MHz of Q 150000, whose top rounds by
// 2.5 dB at 5.6 dB of loss (and whose ripple reads 0).
TEST(LowQ, AnSsbFilterOfHighQIsFineACwFilterOfModestQIsWarned)
{
    const filter::Request ssb{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, 300000.0};
    const auto ssbDesign = Design(ssb, cases::Crystals(cases::Groups[1], 8, 3.5));
    EXPECT_LT(filter::LossRounding(ssbDesign, ssb), filter::RoundingLimitDb / 2);
    EXPECT_FALSE(filter::LowQWarning(ssbDesign, ssb));

    const filter::Request cw{500, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, 150000.0};
    std::vector<filter::Crystal> crystals;
    for (const auto& crystal : cases::Crystals(cases::Groups[1], 6, 3.5))
        crystals.push_back(cases::MakeCrystal(
            std::stoi(crystal.id), 10000 + (crystal.foKiloHertz - 8862.1), crystal.ldMilliHenry, 3.5));
    const auto cwDesign = Design(cw, crystals);
    EXPECT_GT(filter::LossRounding(cwDesign, cw), 2);
    EXPECT_LT(cwDesign.figures.lossDb, 6);
    const auto warning = filter::LowQWarning(cwDesign, cw);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->rfind("warning: the crystals' Q is too low for this shape", 0), 0u) << *warning;
    EXPECT_NE(warning->find("fewer poles"), std::string::npos);

    // Without loss there is nothing to warn about.
    const filter::Request lossless{500, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, {}};
    EXPECT_FALSE(filter::LowQWarning(Design(lossless, crystals), lossless));
}

}  // namespace
