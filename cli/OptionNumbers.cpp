#include "OptionNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace cli {

std::optional<double> PlainNumber(std::string_view text)
{
    std::string plain(text);
    for (char& c : plain) {
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || error != std::errc() || end != plain.data() + plain.size()
        || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::size_t> WholeNumber(std::string_view text, std::size_t least, std::size_t most)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least
        || value > most)
        return std::nullopt;
    return value;
}

}  // namespace cli
