// The Butterworth-Van Dyke crystal: Rm, Lm and Cm in series (the motional
// arm), all in parallel with C0. Cm follows from Fs and Lm.
#pragma once

namespace sweep {

inline constexpr double Pi = 3.14159265358979323846;

struct Motional {
    double fsHz = 0;  // 1 / (2 pi sqrt(Lm Cm))
    double lmH = 0;
    double rmOhm = 0;
    double c0F = 0;   // everything across the arm: the holder and the fixture's stray

    double CmF() const
    {
        const double omega = 2 * Pi * fsHz;
        return 1 / (omega * omega * lmH);
    }
};

}  // namespace sweep
