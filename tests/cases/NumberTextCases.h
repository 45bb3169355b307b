// Field texts and what they become, under "," and under "." as the
// separator in force. Shared by the unit tests and the ldfo-calc tests.
// Where the numbers come from: README.md beside this file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cases {

// Either the stored double, or the text the failure message quotes,
// or an overflow at the store.
struct Outcome {
    std::optional<double> value;
    std::optional<std::string> quoted;
    bool overflowAtStore = false;
};

inline Outcome Value(double v) { return {v, std::nullopt, false}; }
inline Outcome NotANumber(std::string quoted) { return {std::nullopt, std::move(quoted), false}; }
inline Outcome OverflowAtStore() { return {std::nullopt, std::nullopt, true}; }

struct NumberTextCase {
    std::string text;
    Outcome underComma;
    Outcome underPoint;
};

inline std::vector<NumberTextCase> NumberTextCases()
{
    const auto same = [](std::string text, Outcome outcome) {
        return NumberTextCase{std::move(text), outcome, outcome};
    };
    const auto unchanged = [](std::string text) {
        return NumberTextCase{text, NotANumber(text), NotANumber(text)};
    };
    return {
        same("22", Value(22)),
        same("820", Value(820)),
        same("330", Value(330)),
        same("6,3", Value(6.3)),
        same("8862,531", Value(8862.531)),
        same("8866,043", Value(8866.043)),
        same("6.3", Value(6.3)),
        {"1.5.5", NotANumber("1,5.5"), NotANumber("1.5.5")},
        {"1,5,5", NotANumber("1,5,5"), NotANumber("1.5,5")},
        {"1,000.5", NotANumber("1,000,5"), NotANumber("1.000.5")},
        unchanged(""),
        same(" 22", Value(22)),
        same("22 ", Value(22)),
        same(" -5 ", Value(-5)),
        unchanged("2 2"),
        unchanged("- 5"),
        unchanged("\t22"),
        unchanged("\xA0"
                  "22"),  // no-break space
        same("+5", Value(5)),
        same("-5", Value(-5)),
        unchanged("+"),
        unchanged("-"),
        unchanged("+-5"),
        unchanged("--5"),
        same(".", Value(0)),
        same(",", Value(0)),
        same(".5", Value(0.5)),
        same("5.", Value(5)),
        same("1e3", Value(1000)),
        same("1E3", Value(1000)),
        same("1e+3", Value(1000)),
        same("1e-3", Value(0.001)),
        same("1e", Value(1)),
        same("1e-", Value(1)),
        unchanged("e3"),
        same(".e3", Value(0)),
        same("1.5e3", Value(1500)),
        {"1e3.5", NotANumber("1e3,5"), NotANumber("1e3.5")},
        unchanged("1 e3"),
        unchanged("1e 3"),
        unchanged("0x10"),
        unchanged("abc"),
        unchanged("inf"),
        same("1e0005", Value(100000)),
        same("1e308", Value(1e308)),
        same("1e309", OverflowAtStore()),
        same("1e500", OverflowAtStore()),
        same("1e4932", OverflowAtStore()),
        same("-1e4932", OverflowAtStore()),
        unchanged("1e4933"),
        unchanged("1e4999"),
        unchanged("1e5000"),
        unchanged("1e-5000"),
        same("1e-320", Value(1e-320)),
        same("1e-400", Value(0)),
        same("1e-4999", Value(0)),
        // Below the extended format's normal range only the x87 has
        // subnormals; stored, they are zero either way, with their sign.
        same("3.3621031431120935063e-4932", Value(0)),
        same("1e-4940", Value(0)),
        same("-1e-4940", Value(-0.0)),
        unchanged("1\xC5"
                  "3"),  // Cyrillic capital Ie is no exponent
        unchanged("1\xE5"
                  "3"),  // nor is the small one
        // The whole number leaves the extended range at 4934 digits.
        same("1" + std::string(4931, '0') + "e-4931", Value(1)),
        unchanged("1" + std::string(4933, '0') + "e-4999"),
        // A scale of -5119 still divides; -5120 or less is zero outright.
        same("1" + std::string(4800, '0') + "," + std::string(120, '0') + "e-4999", Value(1e-199)),
        same("1" + std::string(4800, '0') + "," + std::string(121, '0') + "e-4999", Value(0)),
    };
}

}  // namespace cases
