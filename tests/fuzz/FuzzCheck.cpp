#include "FuzzCheck.h"

#include "calc/ArithmeticMode.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <fpu_control.h>

namespace fuzz {

void Require(bool holds, std::string_view what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %.*s\n", int(what.size()), what.data());
    std::abort();
}

void RequireArithmeticMode(bool noFaultPending)
{
    fpu_control_t word;
    _FPU_GETCW(word);
    constexpr fpu_control_t precisionRoundingMasks = 0x0F3F;
    Require((word & precisionRoundingMasks) == (_FPU_EXTENDED | _FPU_RC_NEAREST | 0x3F),
            "x87 control word is not the arithmetic mode");
    Require(std::fegetround() == FE_TONEAREST, "rounding is not to nearest");
    if (noFaultPending)
        Require(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0,
                "a fault flag is left pending");
}

RoadInput SplitRoadInput(const std::uint8_t* data, std::size_t size)
{
    RoadInput input{char(data[0]), {}};
    std::size_t field = 0;
    for (std::size_t i = 1; i < size && field < input.texts.size(); ++i) {
        if (data[i] == 0)
            ++field;
        else
            input.texts[field] += char(data[i]);
    }
    return input;
}

}  // namespace fuzz

// Every target starts in the arithmetic mode, as the programs do.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    calc::SetupArithmeticMode();
    return 0;
}
