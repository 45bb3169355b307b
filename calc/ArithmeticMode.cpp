#include "ArithmeticMode.h"

#include <cfenv>
#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace calc {

void SetupArithmeticMode()
{
#if defined(__i386__) || defined(__x86_64__)
    // Only an x87 has a precision of its own; elsewhere there is none to set.
    fpu_control_t word;
    _FPU_GETCW(word);
    word &= ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE | _FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP
              | _FPU_RC_ZERO);
    word |= _FPU_EXTENDED | _FPU_RC_NEAREST | 0x3F;  // 0x3F: all six exceptions masked
    _FPU_SETCW(word);
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace calc
