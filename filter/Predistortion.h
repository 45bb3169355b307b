// Predistortion: a Chebyshev or Butterworth prototype designed for the
// crystals' loss. Resonators of unloaded Q move every pole of the lowpass
// prototype left by the same dissipation d = f0 / (BW Qu) (3 dB band
// normalised): H(s) becomes H(s + d). So the prototype is synthesised
// with its poles moved right by d, and the lossy ladder has the asked
// shape again, times a flat loss. The moved response peaks above the
// pass band's middle; its transmission is scaled so that its peak just
// reaches a lossless match, and the synthesis gives unequal end q's,
// which the end resistances take up (no pad, no mismatch).
#pragma once

#include "Crystal.h"
#include "Prototype.h"

#include <optional>
#include <vector>

namespace filter {

struct PredistortionFigures {
    double dissipation = 0;  // d, of the 3 dB band
    double limit = 0;        // the least distance of a pole from the jw axis
    bool applied = false;    // false: d reaches the limit, the design is the ordinary one
    double flatLossDb = 0;   // what the lossy ladder loses above the lossless shape

    // At most half the limit: the shape holds within 0.05 dB and 1 %.
    bool WithinHalf() const { return dissipation <= limit / 2; }
};

// Whether --predistort applies to the type.
bool CanPredistort(FilterType type);

// The mean over the crystals of R / (2 pi Lm BW3), R their series loss as
// the simulation takes it.
double CrystalDissipation(const std::vector<Crystal>& crystals, std::optional<double> unloadedQ,
                          double threeDbBandwidthHz);

// The poles' least distance from the axis, 3 dB normalised.
double PredistortionLimit(FilterType type, int poles, double rippleDb);

struct Predistorted {
    PrototypeValues prototype;  // 3 dB normalised; the ordinary one when not applied
    PredistortionFigures figures;
};

// Below this the ordinary prototype stands for the moved one.
inline constexpr double NegligibleDissipation = 1e-5;

Predistorted Predistort(FilterType type, int poles, double rippleDb, double dissipation);

}  // namespace filter
