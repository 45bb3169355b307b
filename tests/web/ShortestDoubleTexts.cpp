// The shortest text of many doubles and its reading back, and the reading
// of odd texts, one line each. Built for the host, whose standard library
// has std::to_chars and std::from_chars of a double, and for the pages,
// whose build supplies its own; same-shortest.js compares the two outputs.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// std::bit_cast, which the pages' standard library lacks.
std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return std::isnan(value) ? 0 : bits;
}

// The error by name: the numbers of errno differ between C libraries.
const char* ErrorName(std::errc error)
{
    if (error == std::errc{})
        return "ok";
    switch (error) {
    case std::errc::invalid_argument:
        return "invalid";
    case std::errc::result_out_of_range:
        return "out-of-range";
    case std::errc::value_too_large:
        return "too-large";
    default:
        return "other";
    }
}

double FromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Write(double value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double read = 0;
    const auto back = std::from_chars(text, written.ptr, read);
    std::printf("%016llx %.*s %s %d %016llx\n", static_cast<unsigned long long>(Bits(value)),
                static_cast<int>(written.ptr - text), text, ErrorName(written.ec),
                static_cast<int>(back.ptr - text), static_cast<unsigned long long>(Bits(read)));
}

void Read(const std::string& text)
{
    double value = -7;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    std::printf("read \"%s\" %s %d %016llx\n", text.c_str(), ErrorName(read.ec),
                static_cast<int>(read.ptr - text.data()), static_cast<unsigned long long>(Bits(value)));
}

}  // namespace

int main()
{
    for (const double value : {0.0, -0.0, 1.0, -1.0, 0.1, 1e5, 123456.0, 1e15, 1e16, 1e22, 1e23, 5e-324,
                               2.2250738585072014e-308, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(), 13.71526750249538,
                               8862.099725242651, -28.631517307076138, 1234567890123456789.0,
                               // Halfway between two decimals of the fewest digits.
                               9007199254740993.0 * 4, 7.62940216064453125, 2.5e-8, 0.375})
        Write(value);
    // Each side of every power of two, where the interval is lopsided.
    for (int exponent = -1074; exponent < 1024; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        Write(power);
        Write(std::nextafter(power, 0.0));
        Write(std::nextafter(power, 2 * power));
    }
    std::mt19937_64 random(16);
    for (int i = 0; i < 60000; ++i) {
        const double any = FromBits(random());
        if (!std::isnan(any))
            Write(any);
        // Readings and results as tables hold them.
        Write(std::round(std::ldexp(static_cast<double>(random() >> 11), -53) * 1e7) / 1e3);
        Write(std::ldexp(static_cast<double>(random() >> 11), -40));
        // Whole numbers beyond 2^53, where decimals of fewer digits sit
        // exactly halfway. (Each draw on its own line: the order in which
        // arguments are evaluated differs between compilers.)
        const double odd = static_cast<double>(random() >> 11 | 1);
        Write(std::ldexp(odd, 10 + static_cast<int>(random() % 40)));
    }
    for (const char* text :
         {"1.5",  "-2",  ".5",   "5.",    "1e3",    "1E-3", "1e", "1e+",  "x",     "+1",    " 1",
          "0x10", "inf", "-nan", "1e400", "1e-400", "",     "-",  "1.5x", "00.25", "1e0005"})
        Read(text);
    return 0;
}
