#include "Touchstone.h"

#include "calc/PortableMath.h"
#include "instrument/FilePoints.h"

#include "Shortest.h"

namespace filter {

namespace {

const std::string OnePort = "1-port data has no transmission: a filter is measured as a 2-port (S21)";

// The loss at each point as it comes; a frequency that does not rise is
// refused where it stands.
class CurveReceiver : public instrument::PointReceiver {
public:
    std::string_view ReadsFrom() const override { return "a filter is read from S parameters"; }

    std::optional<std::string> Begin(const instrument::FileLayout& layout) override
    {
        if (layout.ports == 1)
            return OnePort;
        form_ = layout.form;
        curve_.referenceOhm = layout.referenceOhm;
        return std::nullopt;
    }

    std::optional<std::string> Point(const instrument::FilePoint& point) override
    {
        if (!curve_.hz.empty() && !(point.hz > curve_.hz.back()))
            return "the frequency " + Shortest(point.written)
                + " is not above the previous point's: the points must rise in frequency";
        double magnitude = point.a;
        switch (form_) {
        case instrument::PairForm::DB:
            curve_.hz.push_back(point.hz);
            curve_.lossDb.push_back(-point.a);
            return std::nullopt;
        case instrument::PairForm::MA:
            break;
        case instrument::PairForm::RI:
            magnitude = calc::portable::Hypot(point.a, point.b);
            break;
        }
        if (!(magnitude > 0))
            return std::string("S21 is 0, which has no loss in dB");
        curve_.hz.push_back(point.hz);
        curve_.lossDb.push_back(-20 * calc::portable::Log10(magnitude));
        return std::nullopt;
    }

    MeasuredCurve Finish(bool dbIsLoss)
    {
        if (dbIsLoss) {
            for (double& loss : curve_.lossDb)
                loss = -loss;
        }
        return std::move(curve_);
    }

private:
    instrument::PairForm form_ = instrument::PairForm::MA;
    MeasuredCurve curve_;
};

}  // namespace

MeasuredRead ReadMeasured(std::string_view bytes, std::string_view fileName)
{
    const auto ports = instrument::PortsNamed(fileName);
    if (ports && *ports == 1)
        return MeasuredProblem{1, OnePort};
    if (ports && *ports != 2)
        return MeasuredProblem{
            1, "a " + std::to_string(*ports) + "-port file: a filter is measured as a 2-port (S21)"};
    CurveReceiver receiver;
    const auto read = instrument::ReadPoints(bytes, fileName, receiver);
    if (const auto* problem = std::get_if<instrument::FileProblem>(&read))
        return MeasuredProblem{problem->line, problem->message};
    const auto& end = std::get<instrument::PointsEnd>(read);
    if (end.points < 3)
        return MeasuredProblem{end.lastLine, end.points == 0 ? "no data points" : "fewer than 3 data points"};
    return receiver.Finish(end.dbIsLoss);
}

}  // namespace filter
