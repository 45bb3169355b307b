// Any bytes as a measured file, the first byte choosing its name (*.s2p,
// *.csv, *.s1p or none): it is refused with a line inside the file and a
// one-line message, or it gives at least 3 points of rising, finite
// frequencies above 0 and finite losses, whose figures read without fault
// and lie inside the points.
#include "FuzzCheck.h"

#include "filter/MeasuredFigures.h"
#include "filter/Touchstone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const names[] = {"f.s2p", "f.csv", "f.s1p", "f"};
    const std::string name = names[data[0] % 4];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto read = filter::ReadMeasured(bytes, name);
    if (const auto* problem = std::get_if<filter::MeasuredProblem>(&read)) {
        const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Require(problem->line >= 1 && problem->line <= lines, "a problem outside the file's lines");
        Require(!problem->message.empty() && problem->message.find('\n') == std::string::npos,
                "a problem message that is not one line");
        return 0;
    }
    const auto& curve = std::get<filter::MeasuredCurve>(read);
    Require(name != "f.s1p", "a 1-port file was taken");
    Require(curve.hz.size() >= 3 && curve.hz.size() == curve.lossDb.size(), "too few points");
    for (std::size_t i = 0; i < curve.hz.size(); ++i) {
        Require(std::isfinite(curve.hz[i]) && curve.hz[i] > 0, "a frequency that is not one");
        Require(i == 0 || curve.hz[i] > curve.hz[i - 1], "frequencies out of order");
        Require(std::isfinite(curve.lossDb[i]), "a loss that is not finite");
    }
    for (const auto edges : {filter::BandEdges::ThreeDb, filter::BandEdges::Ripple}) {
        filter::Request request;
        request.bandwidthHz = 1;
        request.edges = edges;
        if (const auto figures = filter::MeasureCurve(curve, request)) {
            const auto& band = figures->asked;
            Require(band.lowerHz >= curve.hz.front() && band.upperHz <= curve.hz.back()
                        && band.lowerHz <= band.upperHz,
                    "a band outside the points");
            Require(figures->figures.rippleDb >= 0, "a negative ripple");
        }
    }
    return 0;
}
