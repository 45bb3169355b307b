// Any bytes as an analyser's file, the first byte choosing its name (*.s2p,
// *.s1p, *.csv, *.ts or none): it is refused with a line inside the file and
// a one-line message, or it gives a sweep of at least 3 frequencies, finite,
// above 0 and strictly rising, with a finite value at each. And wherever the
// measured filter reader takes the same file, the sweep holds the same
// frequencies and its |S21| gives the same losses.
#include "FuzzCheck.h"

#include "filter/Touchstone.h"
#include "instrument/InstrumentFile.h"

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
    static const char* const names[] = {"f.s2p", "f.s1p", "f.csv", "f.ts", "f"};
    const std::string name = names[data[0] % 5];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto read = instrument::ReadInstrumentFile(bytes, name);
    const auto measured = filter::ReadMeasured(bytes, name);
    if (const auto* problem = std::get_if<instrument::FileProblem>(&read)) {
        const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Require(problem->line >= 0 && problem->line <= lines, "a problem outside the file's lines");
        Require(!problem->message.empty() && problem->message.find('\n') == std::string::npos,
                "a problem message that is not one line");
        Require(!std::holds_alternative<filter::MeasuredCurve>(measured) || problem->line == 0,
                "a file the filter reads but the sweep does not");
        return 0;
    }
    const auto& sweep = std::get<instrument::Sweep>(read);
    Require(sweep.hz.size() >= 3 && sweep.hz.size() == sweep.s.size(), "too few points");
    Require(sweep.ports == 1 || sweep.ports == 2, "a port count that is not 1 or 2");
    Require(sweep.repeatedPoints >= 0, "a negative count of repeated points");
    Require(!sweep.referenceOhm || (std::isfinite(*sweep.referenceOhm) && *sweep.referenceOhm > 0),
            "a reference resistance that is not one");
    for (std::size_t i = 0; i < sweep.hz.size(); ++i) {
        Require(std::isfinite(sweep.hz[i]) && sweep.hz[i] > 0, "a frequency that is not one");
        Require(i == 0 || sweep.hz[i] > sweep.hz[i - 1], "frequencies that do not rise");
        Require(std::isfinite(sweep.s[i].real()) && std::isfinite(sweep.s[i].imag()), "a value that is not finite");
        Require(sweep.hasPhase || sweep.s[i].imag() == 0, "a phase in a file without one");
    }
    if (const auto* curve = std::get_if<filter::MeasuredCurve>(&measured)) {
        Require(sweep.ports == 2 && sweep.repeatedPoints == 0 && curve->hz == sweep.hz,
                "the filter and the sweep read different points");
        Require(curve->referenceOhm == sweep.referenceOhm, "the filter and the sweep read different references");
        for (std::size_t i = 0; i < sweep.s.size(); ++i) {
            const double magnitude = std::abs(sweep.s[i]);
            if (!(magnitude > 1e-300 && magnitude < 1e300))
                continue;  // beyond what a loss in dB compares with
            const double loss = -20 * std::log10(magnitude);
            Require(std::fabs(loss - curve->lossDb[i]) <= 1e-9 * std::fmax(1, std::fabs(loss)),
                    "the filter and the sweep read different magnitudes");
        }
    }
    return 0;
}
