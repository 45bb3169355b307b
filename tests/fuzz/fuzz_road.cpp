// The Calculate road on six arbitrary texts: the first input byte is the
// decimal separator, the rest is split on zero bytes into C1, C2, C3, Cs,
// F1, F2 (missing texts are empty). The road ends in a well-formed result
// line or in one of the four failures, and a failure leaves every quantity
// after the failing point untouched.
#include "FuzzCheck.h"

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <typeinfo>

using fuzz::Require;

namespace {

// A NaN no store can write: stored values are never NaN.
const double Sentinel = std::bit_cast<double>(std::uint64_t(0x7FF4'0000'DEAD'BEEF));

// The order in which the road writes them: its six fields, then what
// CalcCrystal derives.
const std::array<double*, 12> RoadOrder{
    &calc::FieldQuantity(0),
    &calc::FieldQuantity(1),
    &calc::FieldQuantity(2),
    &calc::FieldQuantity(3),
    &calc::FieldQuantity(4),
    &calc::FieldQuantity(5),
    &calc::CL1,
    &calc::CL2,
    &calc::Cd,
    &calc::Ce1,
    &calc::Ld,
    &calc::Fo,
};

bool IsSentinel(double value)
{
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(Sentinel);
}

// Everything before `reached` holds a stored (finite) value, everything
// from it on still holds the sentinel.
void RequireWrittenUpTo(std::size_t reached)
{
    for (std::size_t i = 0; i < RoadOrder.size(); ++i) {
        if (i < reached)
            Require(std::isfinite(*RoadOrder[i]), "a written quantity is not finite");
        else
            Require(IsSentinel(*RoadOrder[i]), "a quantity past the fault was written");
    }
}

std::size_t FirstSentinel()
{
    std::size_t at = 0;
    while (at < RoadOrder.size() && !IsSentinel(*RoadOrder[at]))
        ++at;
    return at;
}

void RequireMathFault(const calc::EMathError& fault)
{
    const auto& kind = typeid(fault);
    const bool known =
        (kind == typeid(calc::EZeroDivide) && fault.Message == "Floating point division by zero")
        || (kind == typeid(calc::EInvalidOp) && fault.Message == "Invalid floating point operation")
        || (kind == typeid(calc::EOverflow) && fault.Message == "Floating point overflow");
    Require(known, "an arithmetic fault of unknown kind or message");
    fuzz::RequireArithmeticMode(true);
}

bool IsNumberTextByte(char c, char separator)
{
    return (c >= '0' && c <= '9') || c == '-' || c == 'E' || c == separator;
}

// One number inside the line: its bytes, its length, and, under "," or
// ".", that it reads back near the quantity.
void RequireNumberText(const std::string& text, std::size_t longest, double quantity, char separator)
{
    Require(!text.empty() && text.size() <= longest, "a number in the line has a wrong length");
    for (char c : text)
        Require(IsNumberTextByte(c, separator), "a number in the line has a foreign byte");
    if (separator != ',' && separator != '.')
        return;
    std::string plain = text;
    for (char& c : plain) {
        if (c == separator)
            c = '.';
    }
    char* end = nullptr;
    const long double back = std::strtold(plain.c_str(), &end);
    Require(*end == 0, "a number in the line does not read back");
    Require(std::fabs(back - quantity) <= std::fabs(quantity) * 1e-3L,
            "a number in the line is far from its quantity");
}

void RequireResultLine(const std::string& line, char separator)
{
    const std::string head = "L\xEA\xE2 =";
    const std::string middle = " \xEC\xC3\xED;    Fo =";
    const std::string tail = " \xEA\xC3\xF6;";
    Require(line.size() >= 25 && line.size() <= 48, "the result line is not 25 to 48 bytes");
    Require(line.compare(0, head.size(), head) == 0, "the line does not start with its label");
    Require(line.compare(line.size() - tail.size(), tail.size(), tail) == 0,
            "the line does not end with its unit");
    const std::size_t at = line.find(middle, head.size());
    Require(at != std::string::npos, "the middle pieces are missing");
    const std::string ldText = line.substr(head.size(), at - head.size());
    const std::string foStart = line.substr(at + middle.size());
    const std::string foText = foStart.substr(0, foStart.size() - tail.size());
    RequireNumberText(ldText, 11, calc::Ld, separator);
    RequireNumberText(foText, 14, calc::Fo, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto [separator, texts] = fuzz::SplitRoadInput(data, size);

    calc::SetDecimalSeparator(separator);
    for (double* quantity : RoadOrder)
        *quantity = Sentinel;

    // A fault the road missed would leave its flag behind.
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        calc::RunRoad(texts);
    } catch (const calc::EConvertError& failure) {
        fuzz::RequireArithmeticMode(true);
        const std::size_t refused = FirstSentinel();
        Require(refused < calc::FieldCount, "a refusal after every field was stored");
        Require(failure.Message
                    == "'" + calc::NormalizeSeparator(texts[refused])
                        + "' is not a valid floating point value",
                "refusal does not quote the normalized text");
        RequireWrittenUpTo(refused);
        return 0;
    } catch (const calc::EMathError& fault) {
        RequireMathFault(fault);
        const std::size_t reached = FirstSentinel();
        Require(reached < 12, "a fault with every quantity written");
        Require(reached >= calc::FieldCount || typeid(fault) == typeid(calc::EOverflow),
                "an input store failed without overflow");
        RequireWrittenUpTo(reached);
        return 0;
    }
    fuzz::RequireArithmeticMode(true);
    RequireWrittenUpTo(12);
    RequireResultLine(calc::FormatResultLine(calc::Ld, calc::Fo), separator);
    return 0;
}
