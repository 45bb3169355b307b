#include "calc/Cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, CyrillicBothWays)
{
    EXPECT_EQ(calc::Utf8ToCp1251("мГн"), "\xEC\xC3\xED");
    EXPECT_EQ(calc::Utf8ToCp1251("Расчёт Ld и Fo"), "\xD0\xE0\xF1\xF7\xB8\xF2 Ld \xE8 Fo");
    EXPECT_EQ(calc::Cp1251ToUtf8("L\xEA\xE2 =13,72 \xEC\xC3\xED;"), "Lкв =13,72 мГн;");
}

TEST(Cp1251, EachMissingCharacterIsOneQuestionMark)
{
    // No look-alikes: "é" is not "e" and "½" is not "1/2".
    const std::pair<const char*, const char*> cases[] = {
        {"caf\xC3\xA9", "caf?"},
        {"\xC2\xBD", "?"},
        {"1\xE2\x80\xAF"
         "000",
         "1?000"},                    // narrow no-break space
        {"\xF0\x9F\x98\x80!", "?!"},  // four-byte character
        {"\xFF"
         "5",
         "?5"},             // not UTF-8 at all
        {"\xE2\x82", "?"},  // cut short at the end
        {"\xE2\x82"
         "5",
         "?5"},
        {"\xE2\x80\x94", "\x97"},  // an em dash 1251 does have
        {"", ""},
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(calc::Utf8ToCp1251(utf8), expected) << utf8;
}

TEST(Cp1251, UndefinedByteBecomesQuestionMark)
{
    EXPECT_EQ(calc::Cp1251ToUtf8("a\x98"
                                 "b"),
              "a?b");
}

TEST(Cp1251, LongTextsConvertWhole)
{
    const std::string russian(300'000, '\xE0');
    const std::string utf8 = calc::Cp1251ToUtf8(russian);
    EXPECT_EQ(utf8.size(), 600'000u);
    EXPECT_EQ(calc::Utf8ToCp1251(utf8), russian);
}

}  // namespace
