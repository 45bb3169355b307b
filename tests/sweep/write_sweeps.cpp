// Writes a lot of synthetic crystal sweeps as .s2p files, as an analyser
// would save them: 10 MHz crystals of a lot, each in a 50 ohm series
// fixture behind a cable, with 0.02 dB and 0.2 degrees of noise.
//   sweep_example_files FOLDER [COUNT] [POINTS]
#include "SyntheticSweep.h"

#include "filter/Shortest.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sweep_example_files FOLDER [COUNT] [POINTS]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 8;
    const int points = argc > 3 ? std::atoi(argv[3]) : 1601;
    std::mt19937_64 random(7);
    std::normal_distribution<double> gauss;
    for (int n = 1; n <= count; ++n) {
        const cases::KnownCrystal crystal{"lot", 10.0e6 + 60 * gauss(random), 0.0153 * (1 + 0.01 * gauss(random)),
                                          12 + 2 * gauss(random), 4.3e-12 * (1 + 0.03 * gauss(random))};
        const cases::Recording recording{.noiseDb = 0.02, .noiseDeg = 0.2, .seed = static_cast<unsigned>(n),
                                         .phaseDeg = 40, .delayS = 3e-9};
        const cases::Span span{9.99e6, 10.03e6, points};
        const instrument::Sweep sweep = cases::Record(crystal, recording, span);
        const std::string path = folder + "/X" + std::to_string(n) + ".s2p";
        std::ofstream file(path, std::ios::binary);
        file << "! synthetic crystal: Fs " << filter::Shortest(crystal.fsHz) << " Hz, Lm "
             << filter::Shortest(crystal.lmH) << " H, Rm " << filter::Shortest(crystal.rmOhm) << " ohm, C0 "
             << filter::Shortest(crystal.c0F) << " F\n# Hz S DB R 50\n";
        char line[200];
        for (std::size_t i = 0; i < sweep.hz.size(); ++i) {
            const auto s = sweep.s[i];
            const double db = 20 * std::log10(std::abs(s)), deg = std::arg(s) * 180 / std::numbers::pi;
            std::snprintf(line, sizeof line, "%.0f -30 0 %.4f %.3f %.4f %.3f -30 0\n", sweep.hz[i], db, deg, db, deg);
            file << line;
        }
        if (!file) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
