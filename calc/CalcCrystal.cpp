#include "CalcCrystal.h"

#include "ArithmeticMode.h"
#include "Exceptions.h"
#include "Quantities.h"

namespace calc {

namespace {

// Faults are found before the operation, as the processor would raise them:
// a zero divisor under a nonzero dividend divides by zero, 0/0 and the root
// of a negative number are invalid.
Extended Divide(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        SetupArithmeticMode();
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return dividend / divisor;
}

Extended SquareRoot(Extended operand)
{
    if (operand < 0) {
        SetupArithmeticMode();
        throw EInvalidOp();
    }
    return Sqrt(operand);
}

}  // namespace

void CalcCrystal()
{
    // Each step in its own grouping, operations in the written order;
    // only the step's result is rounded to double.
    const Extended one = 1;
    {
        const Extended inverseC2 = Divide(one, C2);
        const Extended inverseC3 = Divide(one, C3);
        StoreQuantity(CL1, Divide(one, inverseC2 + inverseC3) + Cs);
    }
    {
        const Extended inverseC1 = Divide(one, C1);
        const Extended inverseC2 = Divide(one, C2);
        const Extended inverseC1C2 = inverseC1 + inverseC2;
        const Extended inverseC3 = Divide(one, C3);
        StoreQuantity(CL2, Divide(one, inverseC1C2 + inverseC3) + Cs);
    }
    {
        const Extended f1Squared = Extended(F1) * F1;
        const Extended f2Squared = Extended(F2) * F2;
        const Extended numerator = (Extended(CL1) * CL2) * (f2Squared - f1Squared);
        const Extended denominator = f1Squared * CL1 - f2Squared * CL2;
        StoreQuantity(Cd, Divide(numerator, denominator));
    }
    StoreQuantity(Ce1, Divide(Extended(CL1) * Cd, Extended(CL1) + Cd));
    StoreQuantity(Ld, Divide(Extended(1000000000), ((TwoPiSquared * F1) * F1) * Ce1));
    StoreQuantity(Fo, Divide(Extended(1000000), SquareRoot((Extended(1000) * Cd) * Ld) * TwoPi));
}

}  // namespace calc
