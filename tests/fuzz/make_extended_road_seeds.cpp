// Writes the seeds of fuzz_extended_road into the folder named on the
// command line: every number text of the case table in each of the six
// fields (the others default) under "," and ".", and every crystal case
// with its inputs as shortest texts.
#include "cases/CrystalCases.h"
#include "cases/NumberTextCases.h"

#include "calc/Road.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string Seed(char separator, const calc::FieldTexts& texts)
{
    std::string seed(1, separator);
    for (int i = 0; i < calc::FieldCount; ++i) {
        if (i > 0)
            seed += '\0';
        seed += texts[i];
    }
    return seed;
}

std::string Shortest(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    int count = 0;
    const auto write = [&](const std::string& seed) {
        std::ofstream(folder + "/seed-" + std::to_string(count++), std::ios::binary) << seed;
    };
    for (const auto& c : cases::NumberTextCases()) {
        for (char separator : {',', '.'}) {
            for (int field = 0; field < calc::FieldCount; ++field) {
                calc::FieldTexts texts;
                for (int i = 0; i < calc::FieldCount; ++i)
                    texts[i] = i == field ? c.text : calc::DefaultFieldTexts[i];
                write(Seed(separator, texts));
            }
        }
    }
    for (const auto& c : cases::CrystalCases())
        write(Seed('.',
                   {Shortest(c.C1), Shortest(c.C2), Shortest(c.C3), Shortest(c.Cs), Shortest(c.F1),
                    Shortest(c.F2)}));
    std::printf("%d seeds in %s\n", count, folder.c_str());
    return 0;
}
