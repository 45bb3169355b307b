#include "ResultLine.h"

#include "GeneralFormat.h"

#include <algorithm>

namespace calc {

namespace {
// Code page 1251: к EA, в E2, м EC, Г C3, н ED, ц F6.
constexpr const char* LdLabel = "L\xEA\xE2 =";
constexpr const char* LdUnit = " \xEC\xC3\xED;";
constexpr const char* FoLabel = "    Fo =";
constexpr const char* FoUnit = " \xEA\xC3\xF6;";
constexpr int LdDigits = 4;
constexpr int FoDigits = 7;
}  // namespace

std::string FormatResultLine(double ld, double fo)
{
    char line[64];
    char* end = std::copy_n(LdLabel, 5, line);
    end = WriteGeneral(end, ld, LdDigits);
    end = std::copy_n(LdUnit, 5, end);
    end = std::copy_n(FoLabel, 8, end);
    end = WriteGeneral(end, fo, FoDigits);
    end = std::copy_n(FoUnit, 5, end);
    return std::string(line, end);
}

}  // namespace calc
