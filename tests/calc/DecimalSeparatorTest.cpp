#include "calc/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DecimalSeparator, OneByteSymbolOrPoint)
{
    EXPECT_EQ(calc::DecimalSeparatorFromSymbol(","), ',');
    EXPECT_EQ(calc::DecimalSeparatorFromSymbol("."), '.');
    EXPECT_EQ(calc::DecimalSeparatorFromSymbol("'"), '\'');
    EXPECT_EQ(calc::DecimalSeparatorFromSymbol("\xD9\xAB"), '.');  // Arabic decimal separator
    EXPECT_EQ(calc::DecimalSeparatorFromSymbol(""), '.');
    EXPECT_EQ(calc::DecimalSeparatorFromSymbol(nullptr), '.');
}

// The test locales are compiled into LOCPATH by the test fixture.
struct LocaleCase {
    const char* variable;
    const char* value;
    char expected;
};

TEST(DecimalSeparator, ReadFromTheUsersLocale)
{
    if (std::getenv("LOCPATH") == nullptr)
        GTEST_SKIP() << "LOCPATH with the test locales is not set";
    const LocaleCase cases[] = {
        {"LANG", "ru_RU.UTF-8", ','},
        {"LANG", "ps_AF.UTF-8", '.'},  // two-byte symbol
        {"LANG", "C", '.'},
        {"LANG", "xx_NOWHERE.UTF-8", '.'},  // cannot be read
        {"LC_NUMERIC", "ru_RU.UTF-8", ','},
        {"LC_ALL", "ru_RU.UTF-8", ','},
    };
    for (const LocaleCase& c : cases) {
        unsetenv("LC_ALL");
        unsetenv("LC_NUMERIC");
        setenv("LANG", "C", 1);
        setenv(c.variable, c.value, 1);
        calc::SetDecimalSeparator('?');
        calc::ReadDecimalSeparatorFromLocale();
        EXPECT_EQ(calc::DecimalSeparator(), c.expected) << c.variable << "=" << c.value;
    }
    // LC_ALL wins over LC_NUMERIC, which wins over LANG.
    setenv("LANG", "C", 1);
    setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
    setenv("LC_ALL", "C", 1);
    calc::ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(calc::DecimalSeparator(), '.');
    unsetenv("LC_ALL");
    calc::ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(calc::DecimalSeparator(), ',');
}

}  // namespace
