// The ends matched to a system by an L network: its values, the circuit it
// makes, and the response, which the network leaves as the filter had it
// between its own terminations.
#include "CrystalGroups.h"

#include "filter/BuiltParts.h"
#include "filter/EndMatch.h"
#include "filter/Filter.h"
#include "filter/GroupDelay.h"
#include "filter/Simulate.h"
#include "filter/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using filter::BandEdges;
using filter::FilterType;
using Complex = std::complex<double>;

// Q = sqrt(Rhigh / Rlow - 1), XC = Rhigh / Q, XL = Q Rlow, worked out apart
// from the code (30 digits) for three cases of both directions.
TEST(EndMatch, TheLNetworkOfTheTextbook)
{
    struct Case {
        double endOhm, systemOhm, hz;
        double picoFarad, microHenry;
        bool capacitorAtFilter;
    };
    const Case cases[] = {
        {200, 50, 10e6, 137.83222385544801, 1.3783222385544801, true},
        {12.5, 50, 10e6, 551.32889542179205, 0.34458055963862003, false},
        {187.5, 75, 7.03e6, 147.87990540230936, 2.0795611697199754, true},
    };
    for (const auto& c : cases) {
        const auto network = filter::LowPassMatch(c.endOhm, c.systemOhm, c.hz);
        ASSERT_TRUE(network) << c.endOhm;
        EXPECT_NEAR(network->capacitance * 1e12, c.picoFarad, 1e-13 * c.picoFarad) << c.endOhm;
        EXPECT_NEAR(network->inductance * 1e6, c.microHenry, 1e-13 * c.microHenry) << c.endOhm;
        EXPECT_EQ(network->capacitorAtFilter, c.capacitorAtFilter) << c.endOhm;
        // The filter's end, looking through the network into the system, sees its own R.
        const double omega = 2 * std::numbers::pi * c.hz;
        const Complex inductor(0, omega * network->inductance);
        const Complex capacitor(0, omega * network->capacitance);  // an admittance
        const Complex seen = c.capacitorAtFilter ? 1.0 / (1.0 / (c.systemOhm + inductor) + capacitor)
                                                 : inductor + 1.0 / (1.0 / c.systemOhm + capacitor);
        EXPECT_LT(std::abs(seen - c.endOhm), 1e-12 * c.endOhm) << c.endOhm;
        EXPECT_NEAR(filter::InductorReactance(*network, c.hz), omega * network->inductance, 1e-15);
    }
}

// Within 1 % of the system's R no network is added, on either side.
TEST(EndMatch, NoNetworkWithinOnePerCent)
{
    for (double ohm : {50.0, 50.49, 49.51, 50.5, 49.5})
        EXPECT_FALSE(filter::LowPassMatch(ohm, 50, 9e6)) << ohm;
    for (double ohm : {50.51, 49.49, 1.0, 5000.0})
        EXPECT_TRUE(filter::LowPassMatch(ohm, 50, 9e6)) << ohm;
}

filter::Request Asked(std::optional<double> termination, std::optional<double> system)
{
    return {2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, termination, 150000.0, system};
}

filter::FilterDesign Design(const filter::Request& request, int poles = 6)
{
    return std::get<filter::FilterDesign>(
        filter::DesignFilter(cases::Crystals(cases::Groups[1], poles, 3.5), request, false));
}

struct MatchCase {
    std::optional<double> termination, system;
};

// The network to 50 Ω (capacitor at the filter), to 600 Ω (at the system),
// after a termination's Cp, and with one end that needs none: R of this
// group's ends is 181.05 and 182.10 Ω.
const MatchCase Matches[] = {{{}, 50}, {{}, 600}, {500, 50}, {{}, 183.5}};

TEST(EndMatch, TheDesignMatchesTheEndsItHas)
{
    for (const auto& [termination, system] : Matches) {
        const auto plain = Design(Asked(termination, {}));
        const auto matched = Design(Asked(termination, system));
        const auto& ladder = matched.ladder;
        ASSERT_TRUE(ladder.system);
        // The ladder itself is the same; only its source and load move to the system.
        EXPECT_EQ(ladder.meshHz, plain.ladder.meshHz);
        EXPECT_EQ(ladder.coupling, plain.ladder.coupling);
        EXPECT_EQ(ladder.tuning, plain.ladder.tuning);
        EXPECT_EQ(ladder.shunt, plain.ladder.shunt);
        EXPECT_EQ(ladder.sourceOhm, *system);
        EXPECT_EQ(ladder.loadOhm, *system);
        EXPECT_EQ(matched.circuit.sourceOhm, *system);
        const double ends[] = {plain.ladder.sourceOhm, plain.ladder.loadOhm};
        for (int end = 0; end < 2; ++end) {
            EXPECT_EQ(ladder.system->endOhm[end], ends[end]);
            const bool within = std::abs(ends[end] - *system) <= 0.01 * *system;
            EXPECT_EQ(ladder.system->network[end].has_value(), !within) << *system << " end " << end;
            EXPECT_EQ(matched.circuit.match[end].has_value(), !within);
        }
    }
    const auto oneEnd = Design(Asked({}, 183.5)).ladder.system->network;
    EXPECT_TRUE(oneEnd[0]);
    EXPECT_FALSE(oneEnd[1]);
}

// The mesh solve and the two-port cascade take the networks each its own
// way (a Thevenin walk, ABCD matrices): they must agree.
TEST(EndMatch, MeshSolveAgreesWithTheCascade)
{
    for (const auto& [termination, system] : Matches) {
        const auto design = Design(Asked(termination, system), 8);
        double worst = 0;
        for (double offset = -20000; offset <= 20000; offset += 37.1) {
            const double hz = design.ladder.meshHz + offset;
            const auto mesh = filter::MeshTransmission(design.circuit, hz);
            const auto cascade = filter::CascadeTransmission(design.circuit, hz);
            worst = std::max(worst, std::abs(mesh - cascade) / std::abs(cascade));
        }
        EXPECT_LT(worst, 1e-9) << *system;
    }
}

// |Γ| of the system seen through an end's network, against the R the end
// is designed for.
double Reflection(const filter::LNetwork& network, double systemOhm, double endOhm, double hz)
{
    const double omega = 2 * std::numbers::pi * hz;
    const Complex inductor(0, omega * network.inductance);
    const Complex capacitor(0, omega * network.capacitance);
    const Complex seen = network.capacitorAtFilter ? 1.0 / (1.0 / (systemOhm + inductor) + capacitor)
                                                   : inductor + 1.0 / (1.0 / systemOhm + capacitor);
    return std::abs((seen - endOhm) / (seen + endOhm));
}

// A lossless network changes nothing at fd. Away from it the ends see
// reflections a and b (at an end within 1 % the system's own mismatch), and for a passive ladder (|S| ≤
// 1) the transducer gain then lies within (1 - a²)(1 - b²) / ((1 ± a)(1 ± b) ± ab)² of what it was: the
// bound tested at every point. Near fd, at a relative offset x, |Γ| ≈ x Q² / sqrt(1 + Q²): for the
// 6-pole 2400 Hz ladder at 8.86 MHz to 50 Ω (Q 1.7), under 2e-4 at the 3 dB points and 4e-3 dB of loss.
TEST(EndMatch, ThePassbandIsTheFiltersOwnBetweenItsTerminations)
{
    for (const auto& [termination, system] : Matches) {
        const auto plain = Design(Asked(termination, {}));
        const auto matched = Design(Asked(termination, system));
        const auto& match = *matched.ladder.system;
        const double fd = matched.ladder.meshHz;
        // The networks turn the phase, not the magnitude.
        if (match.network[0] && match.network[1]) {
            EXPECT_NEAR(std::abs(filter::MeshTransmission(matched.circuit, fd)),
                        std::abs(filter::MeshTransmission(plain.circuit, fd)), 1e-12)
                << *system;
        }
        double worstLoss = 0, inBand = 0;
        for (double offset = -4800; offset <= 4800; offset += 41.3) {
            const double hz = fd + offset;
            double gamma[2];
            for (int end = 0; end < 2; ++end) {
                // An end within 1 % keeps its small mismatch.
                gamma[end] = std::abs((*system - match.endOhm[end]) / (*system + match.endOhm[end]));
                if (const auto& network = match.network[end]) {
                    gamma[end] = Reflection(*network, *system, match.endOhm[end], hz);
                    const double high = std::max(*system, match.endOhm[end]);
                    const double q2 = high / std::min(*system, match.endOhm[end]) - 1;
                    const double x = std::abs(offset) / fd;
                    EXPECT_LE(gamma[end], 1.01 * x * q2 / std::sqrt(1 + q2) + 1e-12) << offset;
                }
            }
            const double a = gamma[0], b = gamma[1];
            const double kept = 10 * std::log10((1 - a * a) * (1 - b * b));
            const double most = kept - 20 * std::log10((1 - a) * (1 - b) - a * b);
            const double least = kept - 20 * std::log10((1 + a) * (1 + b) + a * b);
            const double change = filter::InsertionLossDb(filter::MeshTransmission(plain.circuit, hz))
                - filter::InsertionLossDb(filter::MeshTransmission(matched.circuit, hz));
            EXPECT_LE(change, most + 1e-9) << *system << " at " << offset;
            EXPECT_GE(change, least - 1e-9) << *system << " at " << offset;
            if (std::abs(offset) <= 1300) {
                worstLoss = std::max(worstLoss, std::abs(change));
                inBand = std::max(inBand, std::max(most, -least));
            }
        }
        EXPECT_LE(worstLoss, inBand) << *system;
        if (!termination && *system == 50) {
            EXPECT_LT(inBand, 4e-3);
        }
        // The figures as the builder reads them, where both ends are matched.
        if (!match.network[0] || !match.network[1])
            continue;
        EXPECT_NEAR(matched.asked.Width(), plain.asked.Width(), 1e-4 * plain.asked.Width());
        EXPECT_NEAR(matched.asked.Centre(), plain.asked.Centre(), 1e-4 * plain.asked.Width());
        EXPECT_NEAR(matched.figures.rippleDb, plain.figures.rippleDb, 2 * inBand);
        EXPECT_NEAR(matched.figures.lossDb, plain.figures.lossDb, inBand);
        EXPECT_NEAR(matched.delay.centreUs, plain.delay.centreUs, 1e-3 * plain.delay.centreUs);
    }
}

// The group delay comes from the exact derivative through the networks too.
TEST(EndMatch, GroupDelayThroughTheNetworks)
{
    for (const auto& [termination, system] : Matches) {
        const auto design = Design(Asked(termination, system));
        const double centre = design.figures.threeDb.Centre();
        for (double offset = -3000; offset <= 3000; offset += 211.7) {
            const double hz = centre + offset, h = 0.01;
            const auto ratio = filter::CascadeTransmission(design.circuit, hz + h)
                / filter::CascadeTransmission(design.circuit, hz - h);
            const double differenced = -std::arg(ratio) / (2 * std::numbers::pi * 2 * h);
            const double exact = filter::GroupDelay(design.circuit, hz);
            EXPECT_NEAR(exact, differenced, 1e-6 * std::abs(exact) + 1e-12) << *system << " " << offset;
        }
    }
}

// --parts rounds the networks' capacitors with the rest, the built circuit
// takes them, and the tolerance run varies them.
TEST(EndMatch, TheMatchingCapacitorsArePartsToo)
{
    const filter::Request request = Asked({}, 50);
    const auto design = Design(request);
    const auto parts =
        filter::ChooseParts(design.circuit, design.ladder.meshHz, {filter::Series::E12, false});
    ASSERT_GE(parts.capacitors.size(), 2u);
    const auto& cm1 = parts.capacitors[parts.capacitors.size() - 2];
    const auto& cm2 = parts.capacitors.back();
    EXPECT_EQ(cm1.ideal.name, "CM1");
    EXPECT_EQ(cm2.ideal.name, "CM2");
    EXPECT_EQ(cm1.ideal.farad, design.circuit.match[0]->capacitance);
    EXPECT_EQ(cm1.partsPicoFarad,
              std::vector<double>{filter::NearestValue(filter::Series::E12, cm1.ideal.farad * 1e12)});
    const auto built = filter::BuiltCircuit(design.circuit, parts);
    EXPECT_EQ(built.match[0]->capacitance, cm1.PicoFarad() * 1e-12);
    EXPECT_EQ(built.match[1]->capacitance, cm2.PicoFarad() * 1e-12);
    EXPECT_EQ(built.match[0]->inductance, design.circuit.match[0]->inductance);

    filter::ToleranceRequest tolerance;
    tolerance.tolerancePercent = 2;
    tolerance.trials = 20;
    const auto result = filter::RunTolerance(design, nullptr, request, tolerance);
    int matching = 0;
    for (const auto& s : result.sensitivity) {
        if (s.name == "CM1" || s.name == "CM2") {
            ++matching;
            EXPECT_TRUE(std::isfinite(s.bandwidthHzPerPercent));
        }
    }
    EXPECT_EQ(matching, 2);
}

}  // namespace
