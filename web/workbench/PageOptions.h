// The page's option fields as the command line's options: each becomes the
// argument ldfo-calc would be given and goes through ldfo-calc's own
// parser, so that the page takes, refuses and explains them alike. The
// decimal separator is the browser's, set beforehand, in place of
// --separator.
#pragma once

#include "FilterCommandLine.h"
#include "SetCommandLine.h"
#include "SweepCommandLine.h"

#include <optional>
#include <string>
#include <vector>

namespace workbench {

struct JigTexts {
    std::string C1, C2, C3, Cs;  // UTF-8, as typed
};

struct MatchTexts {
    std::string size, ldTolerance, maxSpread;  // an empty size: no matching
};

struct FilterTexts {
    std::string group, type, bandwidth, ripple, qu, termination, c0;  // empty: not given
    bool fit = false;
    std::string system;  // empty: not given
    bool predistort = false;
    std::string parts;         // E12 ... E96; empty: none
    bool parallel = false;
    std::string measuredName;  // the measured file's name; empty: none
};

// The tolerance run's fields; empty: not given (the tolerance itself is
// what --tolerance needs).
struct ToleranceTexts {
    std::string tolerance, foError, c0Error, trials, seed, acceptBandwidth, acceptRipple;
};

struct FixtureTexts {
    std::string r0, throughLoss, stray, ppm;  // UTF-8, as typed; empty: not given
};

// `ldfo-calc set --C1=... --match=... --ld-tolerance=... --max-spread=...`
cli::SetCommandLine ParseSetOptions(const JigTexts& jig, const std::optional<MatchTexts>& match);

// `ldfo-calc filter` with the same jig and matching, the group of the
// matching as --poles and --group, and the tolerance run's options when
// they are given.
cli::FilterCommandLine ParseFilterOptions(const JigTexts& jig, const MatchTexts& match,
                                          const FilterTexts& filter,
                                          const std::optional<ToleranceTexts>& tolerance = std::nullopt);

// `ldfo-calc sweep --r0=... --through-loss=... --stray=... --ppm=...
// --separator=MARK -- FILE...`: the fixture fields and the page's decimal
// mark ("," or ".") as the command's options.
cli::SweepCommandLine ParseSweepOptions(const FixtureTexts& fixture, char decimalMark,
                                        const std::vector<std::string>& fileNames);

}  // namespace workbench
