// A simulated circuit written as a measurement would be: a Touchstone v1
// 2-port file of S21 (S12 the same, S11 and S22 small) in a chosen format
// and frequency unit, or a CSV of Hz and dB.
#pragma once

#include "filter/Shortest.h"
#include "filter/Simulate.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

namespace cases {

enum class TouchstoneFormat { DB, MA, RI };

inline std::string Pair(TouchstoneFormat format, std::complex<double> value)
{
    using filter::Shortest;
    const double degrees = std::arg(value) * 180 / std::numbers::pi;
    switch (format) {
    case TouchstoneFormat::DB:
        return Shortest(20 * std::log10(std::abs(value))) + ' ' + Shortest(degrees);
    case TouchstoneFormat::MA:
        return Shortest(std::abs(value)) + ' ' + Shortest(degrees);
    case TouchstoneFormat::RI:
        break;
    }
    return Shortest(value.real()) + ' ' + Shortest(value.imag());
}

struct Sweep {
    double fromHz, toHz;
    int points;

    double Hz(int i) const { return fromHz + (toHz - fromHz) * i / (points - 1); }
};

// unit: "Hz", "kHz", "MHz" or "GHz"
inline std::string TouchstoneOf(const filter::Circuit& circuit, const Sweep& sweep,
                                TouchstoneFormat format, const std::string& unit, double referenceOhm)
{
    const double scale = unit == "Hz" ? 1 : unit == "kHz" ? 1e3 : unit == "MHz" ? 1e6 : 1e9;
    const char* name = format == TouchstoneFormat::DB ? "DB"
        : format == TouchstoneFormat::MA              ? "MA"
                                                      : "RI";
    std::string text = "! simulated ladder\n# " + unit + " S " + name + " R "
        + filter::Shortest(referenceOhm) + "\n! freq S11 S21 S12 S22\n";
    const std::complex<double> reflection(1e-3, 0);
    for (int i = 0; i < sweep.points; ++i) {
        const double hz = sweep.Hz(i);
        const auto s21 = filter::MeshTransmission(circuit, hz);
        text += filter::Shortest(hz / scale) + ' ' + Pair(format, reflection) + ' ' + Pair(format, s21)
            + ' ' + Pair(format, s21) + ' ' + Pair(format, reflection) + '\n';
    }
    return text;
}

inline std::string CsvOf(const filter::Circuit& circuit, const Sweep& sweep)
{
    std::string text = "frequency_Hz,S21_dB\n";
    for (int i = 0; i < sweep.points; ++i) {
        const double hz = sweep.Hz(i);
        text += filter::Shortest(hz) + ','
            + filter::Shortest(-filter::InsertionLossDb(filter::MeshTransmission(circuit, hz))) + '\n';
    }
    return text;
}

}  // namespace cases
