#include "cases/NumberTextCases.h"

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/FieldInput.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

using cases::NumberTextCase;
using cases::Outcome;

void ExpectOutcome(const std::string& text, const Outcome& expected)
{
    double quantity = 42;
    try {
        calc::StoreFieldText(quantity, text);
        ASSERT_TRUE(expected.value) << "accepted, stored " << quantity;
        EXPECT_EQ(quantity, *expected.value);
        EXPECT_EQ(std::signbit(quantity), std::signbit(*expected.value));
    } catch (const calc::EConvertError& failure) {
        ASSERT_TRUE(expected.quoted) << "not a number: " << failure.Message;
        EXPECT_EQ(failure.Message, "'" + *expected.quoted + "' is not a valid floating point value");
        EXPECT_EQ(quantity, 42);
    } catch (const calc::EOverflow& failure) {
        ASSERT_TRUE(expected.overflowAtStore) << failure.Message;
        EXPECT_EQ(failure.Message, "Floating point overflow");
        EXPECT_EQ(quantity, 42);
    }
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0)
        << "a fault flag was left pending";
}

std::string Printable(const std::string& text)
{
    return text.size() > 24 ? text.substr(0, 12) + "...(" + std::to_string(text.size()) + " bytes)"
                            : text;
}

TEST(NumberText, UnderCommaSeparator)
{
    calc::SetDecimalSeparator(',');
    for (const NumberTextCase& c : cases::NumberTextCases()) {
        SCOPED_TRACE("text '" + Printable(c.text) + "'");
        ExpectOutcome(c.text, c.underComma);
    }
}

TEST(NumberText, UnderPointSeparator)
{
    calc::SetDecimalSeparator('.');
    for (const NumberTextCase& c : cases::NumberTextCases()) {
        SCOPED_TRACE("text '" + Printable(c.text) + "'");
        ExpectOutcome(c.text, c.underPoint);
    }
}

TEST(NumberText, OtherSeparatorTakesOnlyItsOwnMark)
{
    calc::SetDecimalSeparator('\'');
    ExpectOutcome("6,3", cases::NotANumber("6.3"));
    ExpectOutcome("6.3", cases::NotANumber("6.3"));
    ExpectOutcome("6'3", cases::Value(6.3));
}

TEST(NumberText, NormalizeExchangesOnlyTheFirstMark)
{
    calc::SetDecimalSeparator(',');
    EXPECT_EQ(calc::NormalizeSeparator("1.2.3,4"), "1,2.3,4");
    EXPECT_EQ(calc::NormalizeSeparator(""), "");
    calc::SetDecimalSeparator('.');
    EXPECT_EQ(calc::NormalizeSeparator("1,2,3.4"), "1.2,3.4");
    calc::SetDecimalSeparator('#');
    EXPECT_EQ(calc::NormalizeSeparator("1,2"), "1.2");
}

TEST(NumberText, ParsesInExtendedPrecision)
{
    calc::SetDecimalSeparator('.');
    // Beyond double, within extended.
    EXPECT_EQ(calc::ParseNumber("1e4932"), LDFO_EXTENDED(1e4932));
    EXPECT_EQ(calc::ParseNumber("0.1"), 1 / calc::Extended(10));
    EXPECT_TRUE(calc::HasSignBit(calc::ParseNumber("-0")));
}

TEST(NumberText, LongTextsAreAnswered)
{
    calc::SetDecimalSeparator('.');
    const std::string digits(1'000'000, '7');
    EXPECT_THROW(calc::ParseNumber(digits), calc::EConvertError);
    const std::string zeros = std::string(1'000'000, '0') + "1.5";
    EXPECT_EQ(calc::ParseNumber(zeros), 1.5);
    const std::string fraction = "0." + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(calc::ParseNumber(fraction), 0.0);
    EXPECT_THROW(calc::ParseNumber(std::string(1'000'000, ' ')), calc::EConvertError);
}

}  // namespace
