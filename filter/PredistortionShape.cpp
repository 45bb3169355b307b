#include "PredistortionShape.h"

#include "Shortest.h"
#include "TextColumns.h"

#include <cmath>

namespace filter {

bool ShapeDeparture::Holds() const
{
    return std::fabs(rippleDb) <= ShapeRippleDb && std::fabs(bandPercent) <= ShapeBandPercent;
}

ShapeDeparture DepartureOf(const FilterDesign& design, const Request& request)
{
    const double asked = request.type == FilterType::Chebyshev ? request.rippleDb : 0;
    return {design.figures.rippleDb - asked,
            (design.asked.Width() - request.bandwidthHz) / request.bandwidthHz * 100};
}

std::optional<std::string> PredistortionWarning(const FilterDesign& design, const Request& request)
{
    const auto& predistortion = design.ladder.predistortion;
    if (!predistortion)
        return std::nullopt;
    if (!predistortion->applied)
        return "warning: the crystals' Q is too low for any predistortion: their dissipation "
            + Shortest(predistortion->dissipation) + " reaches the limit "
            + Shortest(predistortion->limit) + " of this order and band; the ordinary design is given";
    const auto departure = DepartureOf(design, request);
    if (departure.Holds())
        return std::nullopt;
    return "warning: predistorted for a dissipation of " + Shortest(predistortion->dissipation)
        + " (the limit " + Shortest(predistortion->limit)
        + "), the lossy response departs from the asked shape: the ripple by "
        + Signed(departure.rippleDb) + " dB, the 3 dB band by " + Signed(departure.bandPercent)
        + " %; the crystals' C0 makes the loss rise across the band, which no shift of the poles "
          "removes (nearer the limit, and with a larger C0 / Qu, the more)";
}

}  // namespace filter
