#include "calc/GeneralFormat.h"
#include "calc/DecimalSeparator.h"
#include "calc/ErrorText.h"
#include "calc/ResultLine.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
    double value;
    const char* withFourDigits;
    const char* withSevenDigits;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Reckoned again, independently, by tests/cases/format_reference.py.
const FormatCase FormatCases[] = {
    {13.71526750249538, "13,72", "13,71527"},
    {8862.099725242651, "8862", "8862,1"},
    {-13.71526750249538, "-13,72", "-13,71527"},
    {0.0, "0", "0"},
    {-0.0, "0", "0"},
    {1, "1", "1"},
    {0.5, "0,5", "0,5"},
    {12.5, "12,5", "12,5"},
    {1000, "1000", "1000"},
    {9.9996, "10", "9,9996"},
    {9999.4, "9999", "9999,4"},
    {9999.6, "1E4", "9999,6"},
    {10000, "1E4", "10000"},
    {1234567, "1,235E6", "1234567"},
    {9999999.6, "1E7", "1E7"},
    {12345678, "1,235E7", "1,234568E7"},
    {123456789, "1,235E8", "1,234568E8"},
    {3.14159265358979, "3,142", "3,141593"},
    {1.0625, "1,063", "1,0625"},
    {-1.0625, "-1,063", "-1,0625"},
    {8862.0625, "8862", "8862,063"},
    {0.0001, "0,0001", "0,0001"},
    {0.000123, "0,000123", "0,000123"},
    {0.00012345678, "0,0001235", "0,0001234568"},
    {0.000099996, "0,0001", "9,9996E-5"},
    {0.00009999, "9,999E-5", "9,999E-5"},
    {0.0000123, "1,23E-5", "1,23E-5"},
    {0.00001, "1E-5", "1E-5"},
    {1.5e-7, "1,5E-7", "1,5E-7"},
    {1.23456789e-10, "1,235E-10", "1,234568E-10"},
    {1e20, "1E20", "1E20"},
    {6.02e23, "6,02E23", "6,02E23"},
    {1e100, "1E100", "1E100"},
    {1.7976931348623157e308, "1,798E308", "1,797693E308"},
    {4.9e-324, "4,941E-324", "4,940656E-324"},
    {Infinity, "INF", "INF"},
    {-Infinity, "-INF", "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
    {-std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
};

TEST(GeneralFormat, TableWithComma)
{
    calc::SetDecimalSeparator(',');
    for (const FormatCase& c : FormatCases) {
        SCOPED_TRACE(c.withSevenDigits);
        EXPECT_EQ(calc::FormatGeneral(c.value, 4), c.withFourDigits);
        EXPECT_EQ(calc::FormatGeneral(c.value, 7), c.withSevenDigits);
    }
}

TEST(GeneralFormat, DigitCountIsClamped)
{
    calc::SetDecimalSeparator('.');
    EXPECT_EQ(calc::FormatGeneral(3.14159265358979, 0), "3.1");
    EXPECT_EQ(calc::FormatGeneral(3.14159265358979, -5), "3.1");
    EXPECT_EQ(calc::FormatGeneral(0.1, 18), "0.100000000000000006");
    EXPECT_EQ(calc::FormatGeneral(0.1, 99), "0.100000000000000006");
    EXPECT_EQ(calc::FormatGeneral(1.0 / 3, 99), "0.333333333333333315");
    EXPECT_EQ(calc::FormatGeneral(123456789012345678.0, 18), "123456789012345680");
    EXPECT_EQ(calc::FormatGeneral(1234567890123456789.0, 18), "1.23456789012345677E18");
}

TEST(ResultLine, DefaultCrystalUnderBothSeparators)
{
    calc::SetDecimalSeparator(',');
    const std::string comma = calc::FormatResultLine(13.71526750249538, 8862.099725242651);
    EXPECT_EQ(comma, "L\xEA\xE2 =13,72 \xEC\xC3\xED;    Fo =8862,1 \xEA\xC3\xF6;");
    EXPECT_EQ(comma.size(), 34u);
    calc::SetDecimalSeparator('.');
    EXPECT_EQ(calc::FormatResultLine(13.71526750249538, 8862.099725242651),
              "L\xEA\xE2 =13.72 \xEC\xC3\xED;    Fo =8862.1 \xEA\xC3\xF6;");
}

TEST(ResultLine, LengthStaysWithinItsBounds)
{
    calc::SetDecimalSeparator(',');
    EXPECT_EQ(calc::FormatResultLine(0, 0).size(), 25u);
    EXPECT_EQ(calc::FormatResultLine(-4.9e-324, -1.23456789e-100).size(), 48u);
}

TEST(ErrorText, PeriodFollowsCodesAbove46)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"\xCF\xF0\xE8\xE2\xE5\xF2", "\xCF\xF0\xE8\xE2\xE5\xF2."},  // Cyrillic letters
        {"slash/", "slash/."},
        {"", ""},
        {"done.", "done."},
        {"a,", "a,"},
        {"a-", "a-"},
        {"a)", "a)"},
        {"a!", "a!"},
        {"a ", "a "},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(calc::ErrorDisplayText(message), shown) << message;
}

}  // namespace
