#include "Filter.h"

#include "Shortest.h"

#include <cmath>

namespace filter {

namespace {

FilterResult DesignAt(const std::vector<Crystal>& crystals, const Request& request, double bandwidthHz)
{
    auto designed = DesignLadder(crystals, request, bandwidthHz);
    if (auto* failure = std::get_if<DesignFailure>(&designed))
        return *failure;
    FilterDesign result;
    result.ladder = std::move(std::get<Ladder>(designed));
    result.circuit = LadderCircuit(result.ladder, request.unloadedQ);
    const auto performance = MeasureAsAsked(result.circuit, result.ladder, request);
    if (!performance)
        return DesignFailure{DesignFault::NoPassband,
                             "the simulated ladder shows no passband near "
                                 + Shortest(result.ladder.meshHz / 1000) + " kHz"};
    result.figures = performance->figures;
    result.asked = performance->asked;
    return result;
}

FilterResult WithDelay(FilterResult result)
{
    if (auto* design = std::get_if<FilterDesign>(&result))
        design->delay = MeasureGroupDelay(design->circuit, design->asked);
    return result;
}

double AskedWidth(const FilterResult& result) { return std::get<FilterDesign>(result).asked.Width(); }

}  // namespace

std::optional<Performance> MeasureAsAsked(const Circuit& circuit, const Ladder& ladder,
                                          const Request& request)
{
    const std::optional<double> rippleLevel =
        request.edges == BandEdges::Ripple ? std::optional(request.rippleDb) : std::nullopt;
    const auto figures = MeasureResponse(
        circuit, ladder.meshHz, std::max(ladder.designBandwidthHz, request.bandwidthHz), rippleLevel);
    if (!figures || (rippleLevel && !figures->rippleEdges))
        return std::nullopt;
    return Performance{*figures, rippleLevel ? *figures->rippleEdges : figures->threeDb};
}

std::optional<FilterDesign> WithCircuit(const FilterDesign& design, Circuit circuit,
                                        const Request& request)
{
    const auto performance = MeasureAsAsked(circuit, design.ladder, request);
    if (!performance)
        return std::nullopt;
    FilterDesign other = design;
    other.circuit = std::move(circuit);
    other.figures = performance->figures;
    other.asked = performance->asked;
    other.delay = MeasureGroupDelay(other.circuit, other.asked);
    return other;
}

FilterResult DesignFilter(const std::vector<Crystal>& crystals, const Request& request, bool fit)
{
    const double wanted = request.bandwidthHz;
    double bandwidth = wanted;
    auto result = DesignAt(crystals, request, bandwidth);
    if (!fit)
        return WithDelay(std::move(result));
    // The simulated width grows nearly in proportion to the design width:
    // secant steps on it, starting from the proportional guess.
    double previousBandwidth = 0, previousWidth = 0;
    for (int step = 0; step < 40; ++step) {
        if (std::holds_alternative<DesignFailure>(result))
            return result;
        const double width = AskedWidth(result);
        if (std::abs(width - wanted) <= FitTolerance * wanted)
            return WithDelay(std::move(result));
        double next = bandwidth * wanted / width;
        if (previousWidth != 0 && width != previousWidth) {
            const double secant =
                bandwidth + (wanted - width) * (bandwidth - previousBandwidth) / (width - previousWidth);
            if (secant > 0 && std::isfinite(secant))
                next = secant;
        }
        previousBandwidth = bandwidth;
        previousWidth = width;
        bandwidth = next;
        result = DesignAt(crystals, request, bandwidth);
    }
    return DesignFailure{DesignFault::FitFailed,
                         "no design bandwidth makes the simulated bandwidth " + Shortest(wanted)
                             + " Hz"};
}

}  // namespace filter
