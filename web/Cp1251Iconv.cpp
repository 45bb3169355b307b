// iconv for the one pair the calculation converts between, UTF-8 and CP1251,
// linked in place of the C library's. musl's iconv (emscripten's) writes "*"
// for a character the target lacks and goes on, where glibc's stops at it
// with EILSEQ, and calc/Cp1251.cpp relies on that stop to put its "?"; it
// also carries some 150 KB of tables for code pages the page never uses.
// Like glibc's: a sequence that is not valid UTF-8, or a character that
// code page 1251 lacks, stops the conversion at its first byte (EILSEQ,
// or EINVAL for a sequence cut short by the end of the input), and so does
// the one byte code page 1251 leaves undefined, 98 hex.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <strings.h>

namespace {

enum Direction : std::uintptr_t { Utf8ToCp1251 = 1, Cp1251ToUtf8 = 2 };

// The characters of bytes 80 to FF hex; zero for the undefined 98 hex.
constexpr char32_t Cp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// One character read or written: its bytes, or the errno that stops there.
struct Step {
    int error = 0;
    std::size_t consumed = 0;
    unsigned char bytes[4] = {};
    std::size_t produced = 0;
};

Step FromUtf8(const unsigned char* text, std::size_t left)
{
    const unsigned lead = text[0];
    if (lead < 0x80)
        return {0, 1, {static_cast<unsigned char>(lead)}, 1};
    std::size_t length = 0;
    char32_t character = 0, smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, character = lead & 0x1F, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, character = lead & 0x0F, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, character = lead & 0x07, smallest = 0x10000;
    else
        return {EILSEQ};
    for (std::size_t i = 1; i < length; ++i) {
        if (i == left)
            return {EINVAL};
        if ((text[i] & 0xC0) != 0x80)
            return {EILSEQ};
        character = (character << 6) | (text[i] & 0x3F);
    }
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return {EILSEQ};
    for (int i = 0; i < 128; ++i) {
        if (Cp1251High[i] == character)
            return {0, length, {static_cast<unsigned char>(0x80 + i)}, 1};
    }
    return {EILSEQ};
}

Step ToUtf8(unsigned char byte)
{
    if (byte < 0x80)
        return {0, 1, {byte}, 1};
    const char32_t character = Cp1251High[byte - 0x80];
    if (character == 0)
        return {EILSEQ};
    if (character < 0x800)
        return {0,
                1,
                {static_cast<unsigned char>(0xC0 | (character >> 6)),
                 static_cast<unsigned char>(0x80 | (character & 0x3F))},
                2};
    return {0,
            1,
            {static_cast<unsigned char>(0xE0 | (character >> 12)),
             static_cast<unsigned char>(0x80 | ((character >> 6) & 0x3F)),
             static_cast<unsigned char>(0x80 | (character & 0x3F))},
            3};
}

}  // namespace

extern "C" {

iconv_t iconv_open(const char* to, const char* from)
{
    if (strcasecmp(to, "CP1251") == 0 && strcasecmp(from, "UTF-8") == 0)
        return reinterpret_cast<iconv_t>(Utf8ToCp1251);
    if (strcasecmp(to, "UTF-8") == 0 && strcasecmp(from, "CP1251") == 0)
        return reinterpret_cast<iconv_t>(Cp1251ToUtf8);
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

std::size_t iconv(iconv_t descriptor, char** input, std::size_t* inputLeft, char** output,
                  std::size_t* outputLeft)
{
    const auto direction = reinterpret_cast<std::uintptr_t>(descriptor);
    if (direction != Utf8ToCp1251 && direction != Cp1251ToUtf8) {
        errno = EBADF;
        return std::size_t(-1);
    }
    // Both directions are stateless: nothing to reset or flush.
    if (input == nullptr || *input == nullptr)
        return 0;
    while (*inputLeft > 0) {
        const auto* text = reinterpret_cast<const unsigned char*>(*input);
        const Step step = direction == Utf8ToCp1251 ? FromUtf8(text, *inputLeft) : ToUtf8(text[0]);
        if (step.error != 0 || step.produced > *outputLeft) {
            errno = step.error != 0 ? step.error : E2BIG;
            return std::size_t(-1);
        }
        std::memcpy(*output, step.bytes, step.produced);
        *output += step.produced;
        *outputLeft -= step.produced;
        *input += step.consumed;
        *inputLeft -= step.consumed;
    }
    return 0;
}

int iconv_close(iconv_t) { return 0; }

}  // extern "C"
