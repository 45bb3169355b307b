// Numbers in the options of ldfo-calc's subcommands: plain decimal texts,
// not field texts, so that an option reads the same under every locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace cli {

// A finite decimal number with "." or "," as its mark.
std::optional<double> PlainNumber(std::string_view text);

// A whole number from `least` to `most`.
std::optional<std::size_t> WholeNumber(std::string_view text, std::size_t least,
                                       std::size_t most = static_cast<std::size_t>(-1));

}  // namespace cli
