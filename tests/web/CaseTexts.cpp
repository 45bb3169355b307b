// Prints the field texts of the calculation case tables as JSON, one set
// per line: {"separator": ",", "texts": [C1, C2, C3, Cs, F1, F2]} in UTF-8,
// so that the page's module and ldfo-calc can be given the same texts.
#include "cases/CrystalCases.h"
#include "cases/NumberTextCases.h"

#include "calc/Cp1251.h"
#include "calc/Road.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::string Json(const std::string& utf8)
{
    std::string quoted = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void Print(char separator, const calc::FieldTexts& utf8Texts)
{
    std::string line = std::string("{\"separator\": \"") + separator + "\", \"texts\": [";
    for (int i = 0; i < calc::FieldCount; ++i)
        line += (i ? ", " : "") + Json(utf8Texts[i]);
    std::cout << line << "]}\n";
}

std::string Shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

int main()
{
    // Every character of code page 1251 there and back, and texts a browser
    // can hand over that it cannot hold: a character it lacks, a combining
    // accent, the replacement character, a character beyond the BMP.
    std::string every1251;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte != 0x98)
            every1251 += char(byte);
    }
    const std::string edgeTexts[] = {calc::Cp1251ToUtf8(every1251),
                                     "\xCE\xA9",
                                     "1\xCC\x81",
                                     "\xEF\xBF\xBD",
                                     "*\xE2\x82\xAC*",
                                     "\xF0\x9F\x98\x80"};

    for (const char separator : {',', '.'}) {
        Print(separator, calc::DefaultTexts());
        for (const auto& c : cases::NumberTextCases()) {
            for (const int field : {0, calc::FieldCount - 1}) {
                calc::FieldTexts texts = calc::DefaultTexts();
                texts[field] = calc::Cp1251ToUtf8(c.text);
                Print(separator, texts);
            }
        }
        for (const auto& c : cases::CrystalCases())
            Print(separator,
                  {Shortest(c.C1), Shortest(c.C2), Shortest(c.C3), Shortest(c.Cs), Shortest(c.F1),
                   Shortest(c.F2)});
        for (const std::string& text : edgeTexts) {
            calc::FieldTexts texts = calc::DefaultTexts();
            texts[0] = text;
            Print(separator, texts);
        }
    }
}
