#include "ResultLine.h"

#include "GeneralFormat.h"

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
    std::string line = LdLabel;
    line += FormatGeneral(ld, LdDigits);
    line += LdUnit;
    line += FoLabel;
    line += FormatGeneral(fo, FoDigits);
    line += FoUnit;
    return line;
}

}  // namespace calc
