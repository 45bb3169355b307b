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

std::optional<RunWarning> PredistortionWarning(const FilterDesign& design, const Request& request)
{
    const auto& predistortion = design.ladder.predistortion;
    if (!predistortion)
        return std::nullopt;
    RunWarning warning{.kind = WarningKind::PredistortionTooLowQ,
                       .dissipation = predistortion->dissipation,
                       .limit = predistortion->limit};
    if (!predistortion->applied)
        return warning;
    const auto departure = DepartureOf(design, request);
    if (departure.Holds())
        return std::nullopt;
    warning.kind = WarningKind::PredistortionDeparture;
    warning.rippleDb = departure.rippleDb;
    warning.bandPercent = departure.bandPercent;
    return warning;
}

}  // namespace filter
