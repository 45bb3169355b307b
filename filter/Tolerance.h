// The spread of a ladder as it will be built: a Monte Carlo run over the
// capacitors' tolerance and the crystals' measuring error, its percentiles
// and its yield; and each capacitor's effect, by simulating it 1 % larger.
#pragma once

#include "BuiltParts.h"
#include "Filter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace filter {

struct ToleranceRequest {
    double tolerancePercent = 0;  // each capacitor part uniformly within ± this
    double foErrorHz = 0;         // each crystal's series resonance within ± this; Ld kept
    double c0ErrorPicoFarad = 0;  // each C0 within ± this, never below 0
    std::size_t trials = 1000;
    std::uint64_t seed = 1;
    double acceptBandwidthPercent = 5;     // of the request
    std::optional<double> acceptRippleDb;  // by default the design ripple + 0.5 (1 for the monotonic types)
};

struct Percentiles {
    double p5 = 0, p50 = 0, p95 = 0;
};

struct Sensitivity {
    std::string name;
    double bandwidthHzPerPercent = 0;  // NaN when the changed circuit shows no band
    double centreHzPerPercent = 0;
};

struct ToleranceResult {
    ToleranceRequest request;     // acceptRippleDb filled in
    std::size_t withoutBand = 0;  // trials whose response shows no band; they fail
    std::size_t accepted = 0;     // trials within the acceptance
    Percentiles bandwidthHz, centreKiloHertz, rippleDb, lossDb;  // of the trials with a band
    double yield = 0;                      // the share of all trials within the acceptance
    std::vector<Sensitivity> sensitivity;  // largest bandwidth effect first
};

// The default acceptance ripple for this request and nominal design.
double DefaultAcceptRipple(const Request& request, const FilterDesign& nominal);

// Varies `nominal` (the ideal design, or the one as built from `parts`).
ToleranceResult RunTolerance(const FilterDesign& nominal, const BuiltParts* parts,
                             const Request& request, ToleranceRequest tolerance);

// The same run in pieces, for a caller that shows its progress or stops it
// between them: each trial is seeded by its own number, so the trials from
// `first`, `count` of them, are those of the whole run (none: no band).
std::vector<std::optional<Performance>> RunTrials(const FilterDesign& nominal, const BuiltParts* parts,
                                                  const Request& request,
                                                  const ToleranceRequest& tolerance, std::size_t first,
                                                  std::size_t count);

// The run from all its trials, in order (tolerance.trials of them).
ToleranceResult SummariseTrials(const FilterDesign& nominal, const BuiltParts* parts,
                                const Request& request, ToleranceRequest tolerance,
                                const std::vector<std::optional<Performance>>& trials);

}  // namespace filter
