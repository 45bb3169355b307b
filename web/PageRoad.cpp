// The page's way into the calculation. The page speaks UTF-8; the road runs
// on code page 1251 texts, exactly as in the window, and its answer (the
// result line, or the text the error box shows) comes back in UTF-8.
#include "BrowserDecimalSymbol.h"

#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string answer;

enum Outcome : int { Silent = 0, ResultLine = 1, Failure = 2 };

}  // namespace

extern "C" {

// The browser's decimal symbol, in UTF-8: one character that code page 1251
// has is taken, anything else gives ".". Returns the separator now in force
// (its code page 1251 byte).
EMSCRIPTEN_KEEPALIVE int ldfo_set_decimal_symbol(const char* utf8Symbol)
{
    return static_cast<unsigned char>(web::UseBrowserDecimalSymbol(utf8Symbol));
}

// The Calculate command on the six field texts, C1 C2 C3 Cs F1 F2, laid end
// to end in `utf8` with their byte lengths in `lengths`. The answer text is
// then ldfo_answer(): the result line, or the error box's text.
EMSCRIPTEN_KEEPALIVE int ldfo_calculate(const char* utf8, const std::int32_t* lengths)
{
    calc::FieldTexts texts;
    std::size_t start = 0;
    for (int i = 0; i < calc::FieldCount; ++i) {
        texts[i] = calc::Utf8ToCp1251(std::string_view(utf8 + start, lengths[i]));
        start += lengths[i];
    }
    try {
        calc::RunRoad(texts);
        answer = calc::Cp1251ToUtf8(calc::FormatResultLine(calc::Ld, calc::Fo));
        return ResultLine;
    } catch (const calc::EAbort&) {
        answer.clear();
        return Silent;
    } catch (const calc::Exception& failure) {
        answer = calc::Cp1251ToUtf8(calc::ErrorDisplayText(failure.Message));
    } catch (const std::exception& failure) {
        answer = calc::Cp1251ToUtf8(calc::ErrorDisplayText(failure.what()));
    }
    return Failure;
}

EMSCRIPTEN_KEEPALIVE const char* ldfo_answer() { return answer.c_str(); }

// The twelve quantities in their declaration order, Fo F1 F2 Ld Cd C1 C2 C3
// CL1 CL2 Ce1 Cs, for the tests that compare them with ldfo-calc's.
EMSCRIPTEN_KEEPALIVE double ldfo_quantity(int index)
{
    using namespace calc;
    const std::array<const double*, 12> quantities{&Fo, &F1, &F2,  &Ld,  &Cd,  &C1,
                                                   &C2, &C3, &CL1, &CL2, &Ce1, &Cs};
    return index >= 0 && index < 12 ? *quantities[index] : 0.0;
}

}  // extern "C"
