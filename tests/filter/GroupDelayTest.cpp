#include "CrystalGroups.h"

#include "filter/Filter.h"
#include "filter/GroupDelay.h"
#include "filter/Simulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using filter::BandEdges;
using filter::FilterType;

// The phase of S21 by a central difference, unwrapped by taking the angle of
// the ratio: -dφ/dω ≈ -arg(S21(f+h) / S21(f-h)) / (2π·2h).
double DifferencedDelay(const filter::Circuit& circuit, double hz, double h)
{
    const auto ratio =
        filter::MeshTransmission(circuit, hz + h) / filter::MeshTransmission(circuit, hz - h);
    return -std::arg(ratio) / (2 * std::numbers::pi * 2 * h);
}

TEST(GroupDelay, AgreesWithTheDifferencedPhaseAcrossBandAndSkirts)
{
    struct Case {
        FilterType type;
        int poles;
        double c0;
        std::optional<double> termination, unloadedQ;
    };
    const Case designs[] = {
        {FilterType::Chebyshev, 8, 3.5, 600, 150000},
        {FilterType::Butterworth, 4, 0, {}, {}},
        {FilterType::Cohn, 6, 4.0, {}, 80000},
    };
    for (const auto& [type, poles, c0, termination, unloadedQ] : designs) {
        const filter::Request request{2400, type, 0.1, BandEdges::ThreeDb, termination, unloadedQ};
        const auto design = std::get<filter::FilterDesign>(
            filter::DesignFilter(cases::Crystals(cases::Groups[1], poles, c0), request, false));
        const double centre = design.figures.threeDb.Centre();
        for (double offset = -4000; offset <= 4000; offset += 123.4) {
            const double exact = filter::GroupDelay(design.circuit, centre + offset);
            const double differenced = DifferencedDelay(design.circuit, centre + offset, 0.01);
            EXPECT_NEAR(exact, differenced, 1e-6 * std::abs(exact) + 1e-12)
                << poles << " poles, " << offset;
        }
        // The figures read the same curve.
        EXPECT_NEAR(design.delay.centreUs,
                    filter::GroupDelay(design.circuit, design.asked.Centre()) * 1e6, 1e-9);
        EXPECT_GE(design.delay.maxUs, design.delay.centreUs);
        EXPECT_GT(design.delay.variationUs, 0);
        EXPECT_LE(design.delay.variationUs, design.delay.maxUs);
    }
}

// One lossy series resonator between Rs and RL, total resistance Rt:
// φ = -atan(X / Rt), so τ = Rt X' / (Rt² + X²) with X' = L + 1/(ω² C); at the
// series resonance 2L / Rt, within 1e-7 of the largest delay (X' grows
// slightly with ω, so the peak sits a little off it).
TEST(GroupDelay, OneResonatorAgainstItsClosedForm)
{
    const filter::Circuit circuit = cases::OneResonator();
    const auto& x = circuit.crystals[0];
    const double fs = 1 / (2 * std::numbers::pi * std::sqrt(x.inductance * x.capacitance));
    const double total = 50 + 200 + x.lossOhm;
    for (double offset : {-3000.0, -100.0, 0.0, 45.5, 2000.0}) {
        const double omega = 2 * std::numbers::pi * (fs + offset);
        const double reactance = omega * x.inductance - 1 / (omega * x.capacitance);
        const double slope = x.inductance + 1 / (omega * omega * x.capacitance);
        const double expected = total * slope / (total * total + reactance * reactance);
        EXPECT_NEAR(filter::GroupDelay(circuit, fs + offset), expected, 1e-12 * expected) << offset;
    }
    const double width = total / (2 * std::numbers::pi * x.inductance);
    const auto figures = filter::MeasureGroupDelay(circuit, {fs - width / 2, fs + width / 2});
    EXPECT_NEAR(figures.maxUs, 2 * x.inductance / total * 1e6, 1e-7 * figures.maxUs);
    // At the half-power points X = ±Rt (nearly), so τ is about half its peak.
    EXPECT_NEAR(figures.variationUs, figures.maxUs / 2, 1e-3 * figures.maxUs);
}

}  // namespace
