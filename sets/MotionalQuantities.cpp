#include "MotionalQuantities.h"

#include "calc/PortableMath.h"

#include <cmath>
#include <vector>

namespace sets {

namespace {

struct Unit {
    std::string_view name;  // lower case, as a column name holds it
    int exponent;
};

struct Likely {
    const char* unit;  // as a note names it
    int exponent;
};

struct QuantityDescription {
    const char* name;
    const char* role;
    std::vector<std::string_view> keys;
    std::vector<Unit> units;
    const char* unitsShown;
    const char* siUnit;
    // A crystal's value in the SI unit lies in [low, high]; none for Rm and Qu.
    double low = 0, high = 0, typical = 0;
    std::vector<Likely> likely;  // the units a value out of range was probably in
};

const std::vector<Unit> CapacitanceUnits{
    {"f", 0}, {"nf", -9}, {"pf", -12}, {"ff", -15}, {"ф", 0}, {"нф", -9}, {"пф", -12}, {"фф", -15},
};

const QuantityDescription& DescriptionOf(Quantity quantity)
{
    static const QuantityDescription descriptions[QuantityCount] = {
        {"Fs",
         "the series frequency",
         {"fs", "fo", "fser"},
         {{"hz", 0}, {"khz", 3}, {"mhz", 6}, {"гц", 0}, {"кгц", 3}, {"мгц", 6}},
         "Hz, kHz, MHz",
         "Hz",
         1e3,
         1e9,
         1e7,
         {{"kHz", 3}, {"MHz", 6}}},
        {"Lm",
         "the motional inductance",
         {"lm", "ld", "l1"},
         {{"h", 0},
          {"mh", -3},
          {"uh", -6},
          {"\xC2\xB5h", -6},  // µ, the micro sign
          {"\xCE\xBCh", -6},  // μ, the Greek letter
          {"гн", 0},
          {"мгн", -3},
          {"мкгн", -6}},
         "H, mH, µH",
         "H",
         1e-6,
         100,
         1e-2,
         {{"mH", -3}, {"uH", -6}}},
        {"Cm",
         "the motional capacitance",
         {"cm", "cd", "c1m"},
         CapacitanceUnits,
         "F, pF, fF",
         "F",
         1e-17,
         1e-12,
         1e-14,
         {{"pF", -12}, {"fF", -15}}},
        {"Rm",
         "the motional resistance",
         {"rm", "r1", "esr"},
         {{"ohm", 0}, {"\xCE\xA9", 0}, {"\xCF\x89", 0}, {"ом", 0}},
         "ohm, Ω",
         "ohm",
         0,
         0,
         0,
         {}},
        {"Qu", "the unloaded Q", {"qu", "q"}, {}, "", "", 0, 0, 0, {}},
        {"C0",
         "the holder capacitance",
         {"c0", "co", "cp"},
         CapacitanceUnits,
         "F, pF",
         "F",
         1e-14,
         1e-9,
         4e-12,
         {{"pF", -12}}},
    };
    return descriptions[static_cast<int>(quantity)];
}

constexpr double PowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};  // all exact

}  // namespace

const char* QuantityName(Quantity quantity) { return DescriptionOf(quantity).name; }
const char* QuantityRole(Quantity quantity) { return DescriptionOf(quantity).role; }
const char* UnitsShown(Quantity quantity) { return DescriptionOf(quantity).unitsShown; }

std::optional<Quantity> QuantityOfKey(std::string_view key)
{
    for (int i = 0; i < QuantityCount; ++i) {
        const auto quantity = static_cast<Quantity>(i);
        for (const auto name : DescriptionOf(quantity).keys) {
            if (key == name)
                return quantity;
        }
    }
    return std::nullopt;
}

std::optional<int> UnitExponent(Quantity quantity, std::string_view unit)
{
    if (unit.empty())
        return 0;
    for (const auto& known : DescriptionOf(quantity).units) {
        if (known.name == unit)
            return known.exponent;
    }
    return std::nullopt;
}

bool IsMotionalUnit(std::string_view unit)
{
    for (int i = 0; i < QuantityCount; ++i) {
        if (!unit.empty() && UnitExponent(static_cast<Quantity>(i), unit))
            return true;
    }
    return false;
}

double Rescaled(double value, int fromExponent, int toExponent)
{
    const int shift = fromExponent - toExponent;
    return shift >= 0 ? value * PowersOfTen[shift] : value / PowersOfTen[-shift];
}

std::string RangeNote(Quantity quantity, double siValue, const std::string& text)
{
    const QuantityDescription& about = DescriptionOf(quantity);
    if (about.high == 0 || !(siValue > 0) || (siValue >= about.low && siValue <= about.high))
        return {};
    const bool below = siValue < about.low;
    std::string note = std::string(about.name) + " has no unit, so " + text + " is read in "
        + about.siUnit + ": far " + (below ? "below" : "above") + " a crystal's";
    const Likely* best = nullptr;
    double bestDistance = 0;
    for (const auto& likely : about.likely) {
        const double value = Rescaled(siValue, likely.exponent, 0);
        const double distance = std::abs(calc::portable::Log10(value / about.typical));
        if (value >= about.low && value <= about.high && (!best || distance < bestDistance)) {
            best = &likely;
            bestDistance = distance;
        }
    }
    if (best)
        note += std::string(", probably ") + best->unit;
    return note;
}

}  // namespace sets
