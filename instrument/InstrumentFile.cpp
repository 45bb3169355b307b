#include "InstrumentFile.h"

#include "FilePoints.h"
#include "FileText.h"
#include "Phasor.h"

#include "calc/PortableMath.h"

#include <cmath>

namespace instrument {

namespace {

// Gathers the points as they come, the pairs as written, skipping those
// whose frequency falls back; the values are made and the repeats merged
// at the end, when a loss-named column's sign is known.
// 10^(dB/20) as a power of ten times a factor from 1 to 10, each near
// exact.
double FromDb(double db)
{
    const double tens = std::floor(db / 20);
    return calc::portable::Pow10(static_cast<int>(tens)) * calc::portable::Pow(10, db / 20 - tens);
}

class SweepReceiver : public PointReceiver {
public:
    std::string_view ReadsFrom() const override { return "a sweep is read from S parameters"; }

    std::optional<std::string> Begin(const FileLayout& layout) override
    {
        layout_ = layout;
        return std::nullopt;
    }

    std::optional<std::string> Point(const FilePoint& point) override
    {
        if (!sweep_.hz.empty() && point.hz < sweep_.hz.back()) {
            ++sweep_.repeatedPoints;
            return std::nullopt;
        }
        sweep_.hz.push_back(point.hz);
        sweep_.s.emplace_back(point.a, point.b);
        return std::nullopt;
    }

    Sweep Finish(bool dbIsLoss)
    {
        sweep_.hasPhase = layout_.hasPhase;
        sweep_.ports = layout_.ports;
        sweep_.referenceOhm = layout_.referenceOhm;
        for (auto& value : sweep_.s)
            value = Ratio(value.real(), value.imag(), dbIsLoss);
        MergeRepeats();
        return std::move(sweep_);
    }

private:
    std::complex<double> Ratio(double a, double b, bool dbIsLoss) const
    {
        switch (layout_.form) {
        case PairForm::RI:
            return {a, b};
        case PairForm::DB:
            a = FromDb(dbIsLoss ? -a : a);
            break;
        case PairForm::MA:
            break;
        }
        return layout_.hasPhase ? a * UnitPhasor(b) : std::complex<double>(a, 0);
    }

    // Each run of one frequency becomes its mean, summed in parts so that
    // it stays finite.
    void MergeRepeats()
    {
        auto& hz = sweep_.hz;
        auto& s = sweep_.s;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < hz.size();) {
            std::size_t end = i + 1;
            while (end < hz.size() && hz[end] == hz[i])
                ++end;
            const double count = static_cast<double>(end - i);
            std::complex<double> mean = s[i];
            if (end - i > 1) {
                mean = 0;
                for (std::size_t j = i; j < end; ++j)
                    mean += std::complex<double>(s[j].real() / count, s[j].imag() / count);
            }
            sweep_.repeatedPoints += static_cast<long>(end - i - 1);
            hz[kept] = hz[i];
            s[kept] = mean;
            ++kept;
            i = end;
        }
        hz.resize(kept);
        s.resize(kept);
    }

    FileLayout layout_;
    Sweep sweep_;
};

}  // namespace

FileRead ReadInstrumentFile(std::string_view bytes, std::string_view fileName)
{
    SweepReceiver receiver;
    const auto read = ReadPoints(bytes, fileName, receiver);
    if (const auto* problem = std::get_if<FileProblem>(&read))
        return *problem;
    const auto& end = std::get<PointsEnd>(read);
    if (end.points == 0)
        return FileProblem{end.lastLine, "no data points"};
    if (end.points < 3)
        return FileProblem{end.lastLine, "fewer than 3 data points"};
    Sweep sweep = receiver.Finish(end.dbIsLoss);
    if (sweep.hz.size() < 3)
        return FileProblem{end.lastLine, "fewer than 3 different frequencies: " + std::to_string(sweep.repeatedPoints)
                                             + " of the " + std::to_string(end.points)
                                             + " points repeat one or fall back"};
    for (std::size_t i = 0; i < sweep.s.size(); ++i) {
        if (!std::isfinite(sweep.s[i].real()) || !std::isfinite(sweep.s[i].imag()))
            return FileProblem{0, "the value at " + ShortestText(sweep.hz[i]) + " Hz is beyond any measurement"};
    }
    return sweep;
}

}  // namespace instrument
