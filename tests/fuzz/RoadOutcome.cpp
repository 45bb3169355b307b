#include "RoadOutcome.h"

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"

#include <bit>

namespace calc {

namespace {

// A NaN no store can write: stored values are never NaN.
const double Sentinel = std::bit_cast<double>(std::uint64_t(0x7FF4'0000'DEAD'BEEF));

const std::array<double*, 12> InDeclarationOrder{&Fo, &F1, &F2,  &Ld,  &Cd,  &C1,
                                                 &C2, &C3, &CL1, &CL2, &Ce1, &Cs};

// The type's name would carry the renamed namespace, so name it here.
const char* KindOf(const Exception& failure)
{
    if (dynamic_cast<const EConvertError*>(&failure))
        return "EConvertError";
    if (dynamic_cast<const EZeroDivide*>(&failure))
        return "EZeroDivide";
    if (dynamic_cast<const EInvalidOp*>(&failure))
        return "EInvalidOp";
    if (dynamic_cast<const EOverflow*>(&failure))
        return "EOverflow";
    return "Exception";
}

}  // namespace

fuzz::RoadOutcome RunRoadOutcome(char separator, const std::array<std::string, 6>& texts)
{
    for (double* quantity : InDeclarationOrder)
        *quantity = Sentinel;
    SetDecimalSeparator(separator);
    fuzz::RoadOutcome outcome;
    try {
        RunRoad(texts);
        outcome.resultLine = FormatResultLine(Ld, Fo);
    } catch (const Exception& failure) {
        outcome.failureKind = KindOf(failure);
        outcome.message = failure.Message;
    }
    for (int i = 0; i < 12; ++i)
        outcome.quantityBits[i] = std::bit_cast<std::uint64_t>(*InDeclarationOrder[i]);
    return outcome;
}

}  // namespace calc
