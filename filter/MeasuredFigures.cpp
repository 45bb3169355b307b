#include "MeasuredFigures.h"


#include <cmath>

namespace filter {

namespace {

class Points final : public LossCurve {
public:
    explicit Points(const MeasuredCurve& curve) : curve_(curve) {}

    const std::vector<double>& Hz() const override { return curve_.hz; }
    const std::vector<double>& LossDb() const override { return curve_.lossDb; }

    // Nothing is known between the points but the points.
    double Extreme(int i, double) const override { return curve_.lossDb[i]; }

    double Crossing(int i, int j, double level) const override
    {
        const double a = curve_.lossDb[i], b = curve_.lossDb[j];
        return curve_.hz[i] + (level - a) / (b - a) * (curve_.hz[j] - curve_.hz[i]);
    }

private:
    const MeasuredCurve& curve_;
};

}  // namespace

std::optional<Performance> MeasureCurve(const MeasuredCurve& curve, const Request& request)
{
    const std::optional<double> rippleLevel =
        request.edges == BandEdges::Ripple ? std::optional(request.rippleDb) : std::nullopt;
    const auto figures = FiguresOf(Points(curve), rippleLevel);
    if (!figures || (rippleLevel && !figures->rippleEdges))
        return std::nullopt;
    return Performance{*figures, rippleLevel ? *figures->rippleEdges : figures->threeDb};
}

std::optional<RunWarning> ReferenceWarning(const MeasuredCurve& curve, const Ladder& ladder,
                                            const std::string& fileName)
{
    if (!curve.referenceOhm)
        return std::nullopt;
    const double reference = *curve.referenceOhm;
    const bool off = std::abs(reference - ladder.sourceOhm) > ReferenceMismatch * ladder.sourceOhm
        || std::abs(reference - ladder.loadOhm) > ReferenceMismatch * ladder.loadOhm;
    if (!off)
        return std::nullopt;
    return RunWarning{.kind = WarningKind::MeasuredReference,
                      .fileName = fileName,
                      .referenceOhm = reference,
                      .sourceOhm = ladder.sourceOhm,
                      .loadOhm = ladder.loadOhm};
}

}  // namespace filter
