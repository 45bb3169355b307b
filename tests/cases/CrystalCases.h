// Six inputs, the fault they lead to and how far the derived quantities got.
// Shared by the unit tests and the ldfo-calc tests. Where the numbers come
// from: README.md beside this file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cases {

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

struct DerivedValues {
    double CL1, CL2, Cd, Ce1, Ld, Fo;
};

struct CrystalCase {
    std::string name;
    double C1, C2, C3, Cs, F1, F2;
    Fault fault;
    int derivedStored;  // of CL1, CL2, Cd, Ce1, Ld, Fo in this order
    std::optional<DerivedValues> expected;
};

inline constexpr double DefaultC1 = 22, DefaultC2 = 820, DefaultC3 = 330, DefaultCs = 6.3;
inline constexpr double DefaultF1 = 8862.531, DefaultF2 = 8866.043;

inline std::vector<CrystalCase> CrystalCases()
{
    const double c1 = DefaultC1, c2 = DefaultC2, c3 = DefaultC3, cs = DefaultCs;
    const double f1 = DefaultF1, f2 = DefaultF2;
    return {
        // Carried out in double throughout, the defaults would give
        // CL1 241.60434782608698, Cd 0.023515960125104603,
        // Ce1 0.02351367148019445 and Ld 13.715267502495761.
        {"Defaults", c1, c2, c3, cs, f1, f2, Fault::None, 6,
         DerivedValues{241.60434782608695, 26.418959107806693, 0.02351596012510526, 0.023513671480195106,
                       13.71526750249538, 8862.099725242651}},
        {"FrequenciesSwapped", c1, c2, c3, cs, f2, f1, Fault::None, 6,
         DerivedValues{241.60434782608695, 26.418959107806693, -0.02349276221232544,
                       -0.023495046788544107, -13.71526750249538, 8866.474082952262}},
        {"F2Zero", c1, c2, c3, cs, f1, 0, Fault::None, 6,
         DerivedValues{241.60434782608695, 26.418959107806693, -26.418959107806693, -29.662494389162298,
                       -0.01087219065550003, 9390.825066098134}},
        {"C2Zero", c1, 0, c3, cs, f1, f2, Fault::ZeroDivide, 0, {}},
        {"C3Zero", c1, c2, 0, cs, f1, f2, Fault::ZeroDivide, 0, {}},
        {"C3MinusC2", c1, c2, -c2, cs, f1, f2, Fault::ZeroDivide, 0, {}},
        {"C1Zero", 0, c2, c3, cs, f1, f2, Fault::ZeroDivide, 1, {}},
        {"EqualFrequencies", c1, c2, c3, cs, f1, f1, Fault::ZeroDivide, 4, {}},
        {"BothFrequenciesZero", c1, c2, c3, cs, 0, 0, Fault::InvalidOp, 2, {}},
        {"F1Zero", c1, c2, c3, cs, 0, f2, Fault::ZeroDivide, 3, {}},
        {"EqualLoads", 1e30, c2, c3, cs, f1, f1, Fault::InvalidOp, 2, {}},
        {"RootOfNegative", c1, c2, c3, cs, 1000, 3030, Fault::InvalidOp, 5, {}},
        {"JustBelowNegativeRoot", c1, c2, c3, cs, 1000, 3020, Fault::None, 6, {}},
        {"LdBeyondDouble", c1, c2, c3, cs, f1 * 1e-160, f2 * 1e-160, Fault::Overflow, 4, {}},
        {"LdSubnormal", c1, c2, c3, cs, f1 * 1e160, f2 * 1e160, Fault::None, 6, {}},
        {"LdUnderflowsToZero", c1, c2, c3, cs, f1 * 1e170, f2 * 1e170, Fault::ZeroDivide, 5, {}},
        // Step 1 adds a Cs 65 binades below the rest, of the other sign: the
        // rounding that Boost 1.74's software type got one unit wrong.
        {"AddendSixtyFiveBinadesDown", c1, 2, 2969, -0x1.8p-65, f1, f2, Fault::None, 6,
         DerivedValues{1.998653651969034, 1.8322019635343618, 0.01759306836971564, 0.017439557367545485,
                       18.49222933357407, 8823.780600982967}},
    };
}

}  // namespace cases
