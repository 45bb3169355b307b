#include "RunLdfoCalc.h"
#include "cases/CrystalCases.h"
#include "cases/NumberTextCases.h"

#include "calc/Cp1251.h"
#include "res/version.h"

#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <map>
#include <sstream>

namespace {

ProgramResult LdfoCalc(std::vector<std::string> arguments, const std::string& input = "")
{
    return RunLdfoCalc(std::move(arguments), input);
}

std::string Shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::map<std::string, std::string> Quantities(const std::string& out)
{
    std::map<std::string, std::string> quantities;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && line.find(' ') == std::string::npos)
            quantities[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return quantities;
}

TEST(LdfoCalc, DefaultTextsUnderBothSeparators)
{
    const auto comma = LdfoCalc({"--separator=,"});
    EXPECT_EQ(comma.exitCode, 0);
    EXPECT_EQ(comma.out, "Lкв =13,72 мГн;    Fo =8862,1 кГц;\n");
    EXPECT_EQ(comma.err, "");
    const auto point = LdfoCalc({"--separator=.", "22", "820", "330", "6,3", "8862,531", "8866,043"});
    EXPECT_EQ(point.out, "Lкв =13.72 мГн;    Fo =8862.1 кГц;\n");
}

TEST(LdfoCalc, QuantitiesOfTheWorkedExample)
{
    const auto result = LdfoCalc({"--separator=,", "--quantities"});
    EXPECT_EQ(result.out,
              "Lкв =13,72 мГн;    Fo =8862,1 кГц;\n"
              "Fo=8862.099725242651\nF1=8862.531\nF2=8866.043\nLd=13.71526750249538\n"
              "Cd=0.02351596012510526\nC1=22\nC2=820\nC3=330\nCL1=241.60434782608695\n"
              "CL2=26.418959107806693\nCe1=0.023513671480195106\nCs=6.3\n");
}

// Each text goes into C1; the stored C1 or the message tells what it became.
TEST(LdfoCalc, EveryNumberTextCase)
{
    for (const char separator : {',', '.'}) {
        for (const auto& c : cases::NumberTextCases()) {
            const std::string utf8 = calc::Cp1251ToUtf8(c.text);
            SCOPED_TRACE(std::string("separator ") + separator + " text '" + utf8.substr(0, 20) + "'");
            const auto& expected = separator == ',' ? c.underComma : c.underPoint;
            const auto result = LdfoCalc({std::string("--separator=") + separator, "--quantities", "--",
                                          utf8, "820", "330", "6,3", "8862,531", "8866,043"});
            const auto quantities = Quantities(result.out);
            if (expected.value) {
                EXPECT_EQ(quantities.at("C1"), Shortest(*expected.value));
            } else if (expected.quoted) {
                EXPECT_EQ(result.exitCode, 1);
                EXPECT_EQ(result.err,
                          calc::Cp1251ToUtf8("'" + *expected.quoted
                                             + "' is not a valid floating point value.\n"));
                EXPECT_EQ(quantities.at("C1"), "0");
            } else {
                EXPECT_EQ(result.exitCode, 1);
                EXPECT_EQ(result.err, "Floating point overflow.\n");
                EXPECT_EQ(quantities.at("C1"), "0");
                EXPECT_EQ(quantities.at("C2"), "0") << "no later field is read";
            }
        }
    }
}

TEST(LdfoCalc, EveryCrystalCase)
{
    const char* derivedNames[] = {"CL1", "CL2", "Cd", "Ce1", "Ld", "Fo"};
    const std::map<cases::Fault, std::string> messages{
        {cases::Fault::None, ""},
        {cases::Fault::ZeroDivide, "Floating point division by zero.\n"},
        {cases::Fault::InvalidOp, "Invalid floating point operation.\n"},
        {cases::Fault::Overflow, "Floating point overflow.\n"},
    };
    for (const auto& c : cases::CrystalCases()) {
        SCOPED_TRACE(c.name);
        const auto result =
            LdfoCalc({"--separator=.", "--quantities", "--", Shortest(c.C1), Shortest(c.C2),
                      Shortest(c.C3), Shortest(c.Cs), Shortest(c.F1), Shortest(c.F2)});
        EXPECT_EQ(result.err, messages.at(c.fault));
        EXPECT_EQ(result.exitCode, c.fault == cases::Fault::None ? 0 : 1);
        const auto quantities = Quantities(result.out);
        for (int i = c.derivedStored; i < 6; ++i)
            EXPECT_EQ(quantities.at(derivedNames[i]), "0")
                << derivedNames[i] << " was stored after the fault";
        if (c.expected) {
            EXPECT_EQ(quantities.at("Ld"), Shortest(c.expected->Ld));
            EXPECT_EQ(quantities.at("Fo"), Shortest(c.expected->Fo));
        }
    }
}

TEST(LdfoCalc, TextsAreUtf8AndUnknownCharactersBecomeQuestionMarks)
{
    const auto result = LdfoCalc({"--separator=,", "café", "820", "330", "6,3", "8862,531", "8866,043"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "'caf?' is not a valid floating point value.\n");
    const auto cyrillic = LdfoCalc({"--separator=,", "22", "820", "330", "6,3", "8862,531", "88е3"});
    EXPECT_EQ(cyrillic.err, "'88е3' is not a valid floating point value.\n");
}

TEST(LdfoCalc, WrongUsage)
{
    const std::vector<std::vector<std::string>> wrong{
        {"22"},
        {"22", "820", "330", "6,3", "8862,531"},
        {"22", "820", "330", "6,3", "8862,531", "8866,043", "1"},
        {"--frobnicate"},
        {"--separator=ab"},
        {"--separator="},
        {"--stdin", "22", "820", "330", "6,3", "8862,531", "8866,043"},
    };
    for (const auto& arguments : wrong) {
        const auto result = LdfoCalc(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments[0];
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("ldfo-calc: ", 0), 0u) << result.err;
    }
    EXPECT_EQ(LdfoCalc({"--stdin"}, "1\n2\n").exitCode, 2);
}

TEST(LdfoCalc, HelpAndVersion)
{
    const auto help = LdfoCalc({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: ldfo-calc"), std::string::npos);
    const auto version = LdfoCalc({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("ldfo-calc ") + res::FileVersion + "\n");
}

TEST(LdfoCalc, MillionCharacterTextFromStdin)
{
    const std::string digits(1'000'000, '9');
    const auto result = LdfoCalc({"--stdin"}, "22\n820\n330\n6,3\n8862,531\n" + digits + "\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "'" + digits + "' is not a valid floating point value.\n");
    const std::string padded = std::string(1'000'000, ' ') + "8866.043";
    const auto spaces =
        LdfoCalc({"--stdin", "--separator=,"}, "22\n820\n330\n6,3\n8862,531\n" + padded + "\n");
    EXPECT_EQ(spaces.out, "Lкв =13,72 мГн;    Fo =8862,1 кГц;\n");
}

}  // namespace
