#include "Quantities.h"

#include "ArithmeticMode.h"
#include "Exceptions.h"

#include <cmath>

namespace calc {

double Fo = 0;
double F1 = 0;
double F2 = 0;
double Ld = 0;
double Cd = 0;
double C1 = 0;
double C2 = 0;
double C3 = 0;
double CL1 = 0;
double CL2 = 0;
double Ce1 = 0;
double Cs = 0;

void StoreQuantity(double& quantity, Extended value)
{
    const double rounded = ToDouble(value);
    if (std::isinf(rounded)) {
        SetupArithmeticMode();
        throw EOverflow();
    }
    quantity = rounded;
}

}  // namespace calc
