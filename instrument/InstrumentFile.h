// A network analyser's sweep of one device, read from a Touchstone or CSV
// file.
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace instrument {

struct Sweep {
    std::vector<double> hz;                 // rising, Hz
    std::vector<std::complex<double>> s;    // S21 (2-port, CSV transmission) or S11 (1-port); without phase, magnitude on the real axis
    bool hasPhase = true;
    int ports = 2;                          // 1: reflection (S11); 2: transmission (S21)
    std::optional<double> referenceOhm;     // the file's reference resistance, when it names one
    long repeatedPoints = 0;                // points merged or skipped (repeated or falling frequency)
};

struct FileProblem {
    long line = 0;
    std::string message;
};

using FileRead = std::variant<Sweep, FileProblem>;

FileRead ReadInstrumentFile(std::string_view bytes, std::string_view fileName);

}  // namespace instrument
