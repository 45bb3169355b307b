#include "CellNumber.h"

#include "calc/ArithmeticMode.h"
#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "calc/NumberText.h"

#include <algorithm>
#include <charconv>

namespace sets {

namespace {

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Shown(const std::string& cp1251Text, Encoding encoding)
{
    const std::string text = calc::ErrorDisplayText(cp1251Text);
    return encoding == Encoding::Utf8 ? calc::Cp1251ToUtf8(text) : text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text that ParseNumber accepted, taken apart in its order (spaces,
// sign, digits, the separator and digits, an exponent) and put together as
// from_chars reads it: no spaces, no "+", "." for the separator, "0" for a
// mantissa that is a mark alone, no empty exponent.
std::string Plain(const std::string& accepted, char separator)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < accepted.size() && IsDigit(accepted[at]))
            ++at;
        return accepted.substr(from, at - from);
    };
    while (at < accepted.size() && accepted[at] == ' ')
        ++at;
    std::string plain;
    if (at < accepted.size() && (accepted[at] == '+' || accepted[at] == '-'))
        plain += accepted[at++] == '-' ? "-" : "";
    std::string mantissa = digits();
    if (at < accepted.size() && accepted[at] == separator) {
        ++at;
        mantissa += "." + digits();
    }
    plain += mantissa.find_first_not_of('.') == std::string::npos ? "0" : mantissa;
    if (at < accepted.size() && (accepted[at] == 'e' || accepted[at] == 'E')) {
        ++at;
        std::string sign;
        if (at < accepted.size() && (accepted[at] == '+' || accepted[at] == '-'))
            sign = accepted[at++] == '-' ? "-" : "";
        const std::string exponent = digits();
        if (!exponent.empty())
            plain += "e" + sign + exponent;
    }
    return plain;
}

}  // namespace

bool IsBlankCell(const std::string& cell) { return cell.find_first_not_of(" \t") == std::string::npos; }

std::variant<double, std::string> ReadCellNumber(const std::string& cell, Encoding encoding)
{
    // ASCII reads the same in both encodings; iconv is only for the rest.
    const std::string text =
        encoding == Encoding::Cp1251 || IsAscii(cell) ? cell : calc::Utf8ToCp1251(cell);
    const std::string normalized = calc::NormalizeSeparator(text);
    calc::Extended extended = 0;
    try {
        extended = calc::ParseNumber(normalized);
    } catch (const calc::Exception& failure) {
        calc::SetupArithmeticMode();
        return Shown(failure.Message, encoding);
    }
    const std::string plain = Plain(normalized, calc::DecimalSeparator());
    double value = calc::ToDouble(extended);
    const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        if (extended > 1 || extended < -1)
            return Shown(calc::EOverflow().Message, encoding);
        value = extended < 0 ? -0.0 : 0.0;
    }
    return value;
}

}  // namespace sets
