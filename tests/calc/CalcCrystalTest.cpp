#include "cases/CrystalCases.h"

#include "calc/CalcCrystal.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using cases::CrystalCase;
using cases::Fault;

constexpr double Untouched = -777.25;

std::array<double*, 6> Derived()
{
    return {&calc::CL1, &calc::CL2, &calc::Cd, &calc::Ce1, &calc::Ld, &calc::Fo};
}

void SetInputs(const CrystalCase& c)
{
    calc::C1 = c.C1;
    calc::C2 = c.C2;
    calc::C3 = c.C3;
    calc::Cs = c.Cs;
    calc::F1 = c.F1;
    calc::F2 = c.F2;
    for (double* q : Derived())
        *q = Untouched;
}

Fault RunCalcCrystal()
{
    try {
        calc::CalcCrystal();
        return Fault::None;
    } catch (const calc::EZeroDivide& failure) {
        EXPECT_EQ(failure.Message, "Floating point division by zero");
        return Fault::ZeroDivide;
    } catch (const calc::EInvalidOp& failure) {
        EXPECT_EQ(failure.Message, "Invalid floating point operation");
        return Fault::InvalidOp;
    } catch (const calc::EOverflow& failure) {
        EXPECT_EQ(failure.Message, "Floating point overflow");
        return Fault::Overflow;
    }
}

TEST(CalcCrystal, FaultsAndTheQuantitiesAlreadyStored)
{
    for (const CrystalCase& c : cases::CrystalCases()) {
        SCOPED_TRACE(c.name);
        SetInputs(c);
        EXPECT_EQ(RunCalcCrystal(), c.fault);
        if (c.fault != Fault::None) {
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "the mode was not set up again";
        }
        const auto derived = Derived();
        for (int i = 0; i < 6; ++i) {
            if (i < c.derivedStored)
                EXPECT_NE(*derived[i], Untouched) << "quantity " << i << " was not stored";
            else
                EXPECT_EQ(*derived[i], Untouched) << "quantity " << i << " was stored after the fault";
        }
        if (c.expected) {
            // Bit for bit: any rounding to double inside a step shows here.
            EXPECT_EQ(calc::CL1, c.expected->CL1);
            EXPECT_EQ(calc::CL2, c.expected->CL2);
            EXPECT_EQ(calc::Cd, c.expected->Cd);
            EXPECT_EQ(calc::Ce1, c.expected->Ce1);
            EXPECT_EQ(calc::Ld, c.expected->Ld);
            EXPECT_EQ(calc::Fo, c.expected->Fo);
        }
    }
}

TEST(CalcCrystal, ExtremeButFaultlessResults)
{
    using namespace cases;
    SetInputs({"", DefaultC1, DefaultC2, DefaultC3, DefaultCs, 1000, 3020, Fault::None, 6, {}});
    calc::CalcCrystal();
    EXPECT_NEAR(calc::Fo, 55.0817873611786, 1e-12);

    SetInputs({"",
               DefaultC1,
               DefaultC2,
               DefaultC3,
               DefaultCs,
               DefaultF1 * 1e160,
               DefaultF2 * 1e160,
               Fault::None,
               6,
               {}});
    calc::CalcCrystal();
    EXPECT_LT(calc::Ld, 2.2250738585072014e-308) << "subnormal";
    EXPECT_NEAR(calc::Ld, 1.37e-319, 0.01e-319);
    EXPECT_NEAR(calc::Fo, 8.862e163, 0.001e163);
}

TEST(CalcCrystal, ConstantsAreTheCircuitsOwn)
{
    // Both operands exact, so one division gives the value nearest to 6.28318530716.
    EXPECT_EQ(calc::TwoPi, calc::Extended(628318530716) / calc::Extended(100000000000));
    EXPECT_NE(calc::TwoPiSquared, LDFO_EXTENDED(39.4784176041113035472656))
        << "the neighbour of the exact square";
    EXPECT_EQ(calc::TwoPiSquared, calc::TwoPi * calc::TwoPi);
}

TEST(StoreQuantity, RoundsToDoubleAndRefusesOverflow)
{
    double q = 5;
    calc::StoreQuantity(q, LDFO_EXTENDED(1.7976931348623157e308));
    EXPECT_EQ(q, 1.7976931348623157e308);
    q = 5;
    EXPECT_THROW(calc::StoreQuantity(q, LDFO_EXTENDED(1.7976931348623159e308)), calc::EOverflow);
    EXPECT_THROW(calc::StoreQuantity(q, LDFO_EXTENDED(-1e400)), calc::EOverflow);
    EXPECT_EQ(q, 5);
    calc::StoreQuantity(q, LDFO_EXTENDED(1e-320));
    EXPECT_GT(q, 0);
    EXPECT_LT(q, 2.2250738585072014e-308);
    calc::StoreQuantity(q, LDFO_EXTENDED(1e-400));
    EXPECT_EQ(q, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT) & (FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

// Each value exact in extended, so that the store rounds it once: ties go to
// the even neighbour, at the top of the double range and among subnormals.
TEST(StoreQuantity, RoundsOnceAtTheEdgesOfDouble)
{
    const calc::Extended largest = std::numeric_limits<double>::max();
    const calc::Extended halfUlpOfLargest = 0x1p970;
    const calc::Extended smallest = std::numeric_limits<double>::denorm_min();
    const calc::Extended smallestNormal = std::numeric_limits<double>::min();
    struct Edge {
        const char* name;
        calc::Extended value;
        std::optional<double> stored;  // none: EOverflow
    };
    const Edge edges[] = {
        {"halfway above the largest: to even, beyond", largest + halfUlpOfLargest, std::nullopt},
        {"just below halfway", largest + halfUlpOfLargest - 0x1p960, 0x1.fffffffffffffp1023},
        {"the negative halfway", -(largest + halfUlpOfLargest), std::nullopt},
        {"half the smallest subnormal: to even, zero", smallest / 2, 0.0},
        {"its negative keeps the sign", -(smallest / 2), -0.0},
        {"just above half the smallest", smallest / 2 + smallest * 0x1p-64, 0x1p-1074},
        {"three halves of the smallest: to even, two", smallest * 3 / 2, 0x1p-1073},
        {"five halves: to even, two", smallest * 5 / 2, 0x1p-1073},
        {"a subnormal of 52 bits stays", smallestNormal - smallest, 0x0.fffffffffffffp-1022},
        {"halfway below the smallest normal: to even, up", smallestNormal - smallest / 2, 0x1p-1022},
        {"the largest subnormal and a quarter: down", smallestNormal - smallest + smallest / 4,
         0x0.fffffffffffffp-1022},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        double q = 5;
        if (edge.stored) {
            calc::StoreQuantity(q, edge.value);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(q), std::bit_cast<std::uint64_t>(*edge.stored)) << q;
        } else {
            EXPECT_THROW(calc::StoreQuantity(q, edge.value), calc::EOverflow);
            EXPECT_EQ(q, 5);
        }
    }
}

TEST(Exceptions, Family)
{
    EXPECT_THROW(throw calc::EZeroDivide(), calc::EMathError);
    EXPECT_THROW(throw calc::EInvalidOp(), calc::EExternal);
    EXPECT_THROW(throw calc::EOverflow(), calc::Exception);
    EXPECT_THROW(throw calc::EConvertError("x"), calc::Exception);
}

}  // namespace
