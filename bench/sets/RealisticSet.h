// Sets as they come from a batch: F1 about 8862.5 kHz, F2 some 3.5 kHz
// above, both read to 1 Hz as a counter shows them, so that equal values
// are common. The same seed gives the same set.
#pragma once

#include "sets/Matching.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace bench {

inline std::vector<std::pair<double, double>> RealisticFrequencies(std::size_t count)
{
    std::mt19937_64 random(9);
    std::normal_distribution<double> f1(8862.531, 0.15), pull(3.512, 0.1);
    std::vector<std::pair<double, double>> frequencies;
    for (std::size_t i = 0; i < count; ++i) {
        const double a = std::round(f1(random) * 1000) / 1000;
        frequencies.emplace_back(a, std::round((a + pull(random)) * 1000) / 1000);
    }
    return frequencies;
}

// "id;F1;F2" with the comma as decimal mark.
inline std::string RealisticTable(std::size_t count)
{
    std::string table = "id;F1 (kHz);F2 (kHz)\n";
    std::size_t id = 0;
    for (const auto& [f1, f2] : RealisticFrequencies(count)) {
        char line[64];
        std::snprintf(line, sizeof line, "Q%zu;%.3f;%.3f\n", ++id, f1, f2);
        for (char* c = line; *c; ++c) {
            if (*c == '.')
                *c = ',';
        }
        table += line;
    }
    return table;
}

// The same crystals as a tester's script writes their motional
// parameters: "PART,FS,CM,LM,RM,QU,CO" in SI units, Fs to 1 Hz, Lm to
// six digits, Cm to five.
inline std::string RealisticMotionalTable(std::size_t count)
{
    std::mt19937_64 random(9);
    std::normal_distribution<double> fs(7027674, 150), lm(0.0343, 0.0005), rm(18, 2);
    std::string table = "PART,FS,CM,LM,RM,QU,CO\n";
    for (std::size_t id = 1; id <= count; ++id) {
        const double f = std::round(fs(random)), l = lm(random), r = rm(random);
        const double omega = 2 * 3.141592653589793 * f;
        char line[128];
        std::snprintf(line, sizeof line, "X%zu,%.0f,%.4e,%.6f,%.2f,%.0f,3.25e-12\n", id, f,
                      1 / (omega * omega * l), l, r, omega * l / r);
        table += line;
    }
    return table;
}

// The sound crystals of RealisticTable, as the matching takes them.
std::vector<sets::Candidate> RealisticCandidates(std::size_t count);

}  // namespace bench
