// A number cell of a table of motional parameters: read as a field text is
// (the decimal-separator rule of the table, the same grammar and the same
// message when it is not a number), but to the double nearest to its
// decimal text, as programs and spreadsheets mean "1.4946e-14".
#pragma once

#include "TableFormat.h"

#include <string>
#include <variant>

namespace sets {

// The value, or the error box's text for it in the table's encoding. A value
// beyond the range of a double is the road's overflow; one too small to be
// told from zero is zero.
std::variant<double, std::string> ReadCellNumber(const std::string& cell, Encoding encoding);

// Spaces and tabs alone: the cell gives no value.
bool IsBlankCell(const std::string& cell);

}  // namespace sets
