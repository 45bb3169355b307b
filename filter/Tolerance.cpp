#include "Tolerance.h"

#include "ParallelTrials.h"
#include "TrialRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace filter {

namespace {

// A capacitor as the trials vary it: one value, or the parts of a pair.
struct VariedCapacitor {
    std::string name;
    CapacitorSlot slot;
    std::vector<double> partsFarad;
};

std::vector<VariedCapacitor> Varied(const FilterDesign& nominal, const BuiltParts* parts)
{
    std::vector<VariedCapacitor> varied;
    if (!parts) {
        for (const auto& capacitor : CircuitCapacitors(nominal.circuit))
            varied.push_back({capacitor.name, capacitor.slot, {capacitor.farad}});
        return varied;
    }
    for (const auto& part : parts->capacitors) {
        if (part.isShort)
            continue;
        VariedCapacitor capacitor{part.ideal.name, part.ideal.slot, {}};
        for (double pf : part.partsPicoFarad)
            capacitor.partsFarad.push_back(pf * 1e-12);
        varied.push_back(std::move(capacitor));
    }
    return varied;
}

// The draws of one trial, always in the same order: each capacitor's parts,
// then for each crystal its frequency and its C0 (a mesh's partner after
// its crystal).
Circuit TrialCircuit(const Circuit& nominal, const std::vector<VariedCapacitor>& capacitors,
                     const ToleranceRequest& tolerance, std::size_t trial)
{
    TrialRandom random(tolerance.seed, trial);
    Circuit circuit = nominal;
    const double fraction = tolerance.tolerancePercent / 100;
    for (const auto& capacitor : capacitors) {
        double farad = 0;
        for (double part : capacitor.partsFarad)
            farad += part * (1 + random.Within(fraction));
        SetCapacitor(circuit, capacitor.slot, farad);
    }
    ForEachCrystal(circuit, [&](CrystalElements& crystal) {
        // Cd goes as 1/f² with Ld kept; no offset leaves it exactly as it was.
        const double fs =
            1 / (2 * std::numbers::pi * std::sqrt(crystal.inductance * crystal.capacitance));
        const double ratio = 1 + random.Within(tolerance.foErrorHz) / fs;
        crystal.capacitance /= ratio * ratio;
        crystal.holder =
            std::max(0.0, crystal.holder + random.Within(tolerance.c0ErrorPicoFarad) * 1e-12);
    });
    return circuit;
}

// Linear between the order statistics: the value at p (n - 1) of the sorted list.
double Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const double at = p * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (at - below) * (sorted[below + 1] - sorted[below]);
}

Percentiles PercentilesOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {Percentile(values, 0.05), Percentile(values, 0.5), Percentile(values, 0.95)};
}

}  // namespace

double DefaultAcceptRipple(const Request& request, const FilterDesign& nominal)
{
    switch (request.type) {
    case FilterType::Chebyshev:
        return request.rippleDb + 0.5;
    case FilterType::Qer:
        if (nominal.ladder.qer)
            return nominal.ladder.qer->rippleDb + 0.5;
        return nominal.figures.rippleDb + 0.5;
    case FilterType::Cohn:
        return nominal.figures.rippleDb + 0.5;
    default:
        break;
    }
    return 1;  // the monotonic ones
}

ToleranceResult RunTolerance(const FilterDesign& nominal, const BuiltParts* parts,
                             const Request& request, ToleranceRequest tolerance)
{
    return SummariseTrials(nominal, parts, request, tolerance,
                           RunTrials(nominal, parts, request, tolerance, 0, tolerance.trials));
}

std::vector<std::optional<Performance>> RunTrials(const FilterDesign& nominal, const BuiltParts* parts,
                                                  const Request& request,
                                                  const ToleranceRequest& tolerance, std::size_t first,
                                                  std::size_t count)
{
    const auto capacitors = Varied(nominal, parts);
    std::vector<std::optional<Performance>> trials(count);
    ForEachIndex(count, [&](std::size_t i) {
        trials[i] = MeasureAsAsked(TrialCircuit(nominal.circuit, capacitors, tolerance, first + i),
                                   nominal.ladder, request);
    });
    return trials;
}

ToleranceResult SummariseTrials(const FilterDesign& nominal, const BuiltParts* parts,
                                const Request& request, ToleranceRequest tolerance,
                                const std::vector<std::optional<Performance>>& trials)
{
    if (!tolerance.acceptRippleDb)
        tolerance.acceptRippleDb = DefaultAcceptRipple(request, nominal);
    ToleranceResult result;
    result.request = tolerance;
    const auto capacitors = Varied(nominal, parts);

    std::vector<double> width, centre, ripple, loss;
    std::size_t& accepted = result.accepted;
    const double wanted = request.bandwidthHz;
    for (const auto& trial : trials) {
        if (!trial) {
            ++result.withoutBand;
            continue;
        }
        width.push_back(trial->asked.Width());
        centre.push_back(trial->asked.Centre() / 1000);
        ripple.push_back(trial->figures.rippleDb);
        loss.push_back(trial->figures.lossDb);
        if (std::abs(width.back() - wanted) <= tolerance.acceptBandwidthPercent / 100 * wanted
            && ripple.back() <= *tolerance.acceptRippleDb)
            ++accepted;
    }
    result.bandwidthHz = PercentilesOf(width);
    result.centreKiloHertz = PercentilesOf(centre);
    result.rippleDb = PercentilesOf(ripple);
    result.lossDb = PercentilesOf(loss);
    result.yield =
        trials.empty() ? 0 : static_cast<double>(accepted) / static_cast<double>(trials.size());

    result.sensitivity.resize(capacitors.size());
    ForEachIndex(capacitors.size(), [&](std::size_t i) {
        const auto& capacitor = capacitors[i];
        Circuit larger = nominal.circuit;
        double farad = 0;
        for (double part : capacitor.partsFarad)
            farad += part * 1.01;
        SetCapacitor(larger, capacitor.slot, farad);
        const auto changed = MeasureAsAsked(larger, nominal.ladder, request);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        result.sensitivity[i] = {capacitor.name,
                                 changed ? changed->asked.Width() - nominal.asked.Width() : nan,
                                 changed ? changed->asked.Centre() - nominal.asked.Centre() : nan};
    });
    // A circuit with no band counts as the largest effect.
    const auto size = [](const Sensitivity& s) {
        return std::isnan(s.bandwidthHzPerPercent) ? std::numeric_limits<double>::infinity()
                                                   : std::abs(s.bandwidthHzPerPercent);
    };
    std::stable_sort(result.sensitivity.begin(), result.sensitivity.end(),
                     [&](const Sensitivity& a, const Sensitivity& b) { return size(a) > size(b); });
    return result;
}

}  // namespace filter
