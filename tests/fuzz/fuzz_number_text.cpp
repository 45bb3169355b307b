// Any bytes as a field text, under "," and under ".": the text either
// converts to a finite extended value or is refused with exactly the one
// message, and the decision and the value agree with an independent
// reading of the accepted form.
#include "FuzzCheck.h"

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/NumberText.h"

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using fuzz::Require;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumberByte(char c)
{
    return IsDigit(c) || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ',' || c == '.'
        || c == ' ';
}

std::optional<long double> Convert(const std::string& normalized)
{
    std::feclearexcept(FE_ALL_EXCEPT);  // so that only the conversion's own count
    try {
        const long double value = calc::ParseNumber(normalized);
        fuzz::RequireArithmeticMode(true);
        return value;
    } catch (const calc::EConvertError& failure) {
        fuzz::RequireArithmeticMode(true);
        Require(failure.Message == "'" + normalized + "' is not a valid floating point value",
                "refusal does not quote the normalized text");
        return std::nullopt;
    }
}

// The accepted form, read a second time on its own terms.
struct Form {
    bool matches = false;
    bool anyMantissaDigit = false;
    std::size_t significantDigits = 0;  // from the first non-zero digit on
    std::int64_t scale = 0;             // exponent less fraction digits
    std::string plain;                  // the number for strtold: sign, digits, ".", "e"
};

Form ReadForm(const std::string& text, char separator)
{
    Form form;
    std::size_t at = 0;
    const std::size_t end = text.size();
    auto digits = [&](std::string& into) {
        std::size_t count = 0;
        for (; at < end && IsDigit(text[at]); ++at, ++count) {
            into += text[at];
            if (form.significantDigits != 0 || text[at] != '0')
                ++form.significantDigits;
        }
        return count;
    };
    while (at < end && text[at] == ' ')
        ++at;
    if (at < end && (text[at] == '+' || text[at] == '-'))
        form.plain += text[at++];
    std::size_t mantissaLength = digits(form.plain);
    std::int64_t fractionDigits = 0;
    if (at < end && text[at] == separator) {
        ++at;
        ++mantissaLength;
        form.plain += '.';
        fractionDigits = std::int64_t(digits(form.plain));
    }
    form.anyMantissaDigit = form.plain.find_first_of("0123456789") != std::string::npos;
    if (mantissaLength == 0)
        return form;
    int exponent = 0;
    if (at < end && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        int sign = 1;
        std::string exponentText = "e";
        if (at < end && (text[at] == '+' || text[at] == '-')) {
            sign = text[at] == '-' ? -1 : 1;
            exponentText += text[at++];
        }
        // Digits are taken while the magnitude so far is below 500.
        while (at < end && IsDigit(text[at]) && exponent < 500) {
            exponent = exponent * 10 + (text[at] - '0');
            exponentText += text[at++];
        }
        exponent *= sign;
        if (exponentText.find_first_of("0123456789") != std::string::npos)
            form.plain += exponentText;
    }
    while (at < end && text[at] == ' ')
        ++at;
    form.matches = at == end;
    form.scale = exponent - fractionDigits;
    return form;
}

void CheckText(const std::string& field, char separator)
{
    calc::SetDecimalSeparator(separator);
    const std::string normalized = calc::NormalizeSeparator(field);
    Require(normalized.size() == field.size(), "normalizing changed the length");
    std::size_t changed = 0;
    for (std::size_t i = 0; i < field.size(); ++i)
        changed += normalized[i] != field[i];
    Require(changed <= 1, "normalizing changed more than one byte");

    const auto value = Convert(normalized);
    bool foreignByte = false;
    for (char c : normalized)
        foreignByte |= !IsNumberByte(c);
    Require(!(value && foreignByte), "a text with a foreign byte converted");

    const Form form = ReadForm(normalized, separator);
    if (!form.matches) {
        Require(!value, "a text outside the accepted form converted");
        return;
    }
    // Inside the form a refusal is only for leaving the extended range.
    const long double reference =
        form.anyMantissaDigit ? std::strtold(form.plain.c_str(), nullptr) : 0.0L;
    if (!value) {
        Require(form.significantDigits >= 4933 || std::fabs(reference) >= 1e4932L,
                "a number inside the extended range was refused");
        return;
    }
    Require(std::isfinite(*value), "a converted value is not finite");
    if (form.scale <= -5120 || reference == 0) {
        Require(*value == 0, "a value that must be zero is not");
    } else {
        // Digits gathered one by one and a power of ten built in steps:
        // far below a millionth of a millionth off.
        const long double tolerance = std::fabs(reference) * 1e-12L + 64 * 3.6452e-4951L;
        Require(std::fabs(*value - reference) <= tolerance, "the converted value is wrong");
    }
    Require(std::signbit(*value) == (form.plain[0] == '-'), "the sign is wrong");

    const auto spaced = Convert(" " + normalized + "  ");
    Require(spaced && *spaced == *value && std::signbit(*spaced) == std::signbit(*value),
            "spaces around a number changed it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string field(reinterpret_cast<const char*>(data), size);
    CheckText(field, ',');
    CheckText(field, '.');
    return 0;
}
