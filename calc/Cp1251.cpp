#include "Cp1251.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace calc {

namespace {

// One converter per direction for the whole run; everything runs on one thread.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from))
    {
        if (descriptor_ == iconv_t(-1))
            throw std::runtime_error("iconv cannot convert between UTF-8 and CP1251");
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as far as it can; returns false at a character it cannot
    // take, with input and output advanced up to it.
    bool Convert(const char*& input, std::size_t& inputLeft, std::string& output)
    {
        char buffer[4096];
        while (inputLeft > 0) {
            char* in = const_cast<char*>(input);
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(descriptor_, &in, &inputLeft, &out, &outLeft);
            input = in;
            output.append(buffer, out);
            if (result != std::size_t(-1))
                continue;
            if (errno == E2BIG)
                continue;
            iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
            return false;
        }
        return true;
    }

private:
    iconv_t descriptor_;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes at the start of text make one character to replace: a
// whole sequence, or as much of one as is there, or else a single byte.
std::size_t Utf8SequenceLength(const char* text, std::size_t left)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t expected = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        expected = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        expected = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        expected = 4;
    std::size_t length = 1;
    while (length < expected && length < left
           && IsContinuation(static_cast<unsigned char>(text[length])))
        ++length;
    return length;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8)
{
    static Converter converter("CP1251", "UTF-8");
    std::string result;
    result.reserve(utf8.size());
    const char* input = utf8.data();
    std::size_t left = utf8.size();
    while (!converter.Convert(input, left, result)) {
        const std::size_t skip = Utf8SequenceLength(input, left);
        result.push_back('?');
        input += skip;
        left -= skip;
    }
    return result;
}

std::string Cp1251ToUtf8(std::string_view cp1251)
{
    static Converter converter("UTF-8", "CP1251");
    std::string result;
    result.reserve(cp1251.size() * 2);
    const char* input = cp1251.data();
    std::size_t left = cp1251.size();
    while (!converter.Convert(input, left, result)) {
        result.push_back('?');
        ++input;
        --left;
    }
    return result;
}

}  // namespace calc
