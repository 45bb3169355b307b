// The bytes of a table, readable twice: once to check the whole table
// before any row goes out, once to give out the rows. Standard input is
// kept in a temporary file for the second reading, so memory stays flat.
#pragma once

#include <istream>
#include <memory>
#include <string>

namespace sets {

class TableInput {
public:
    virtual ~TableInput() = default;

    // "-" is standard input. Raises UnreadableTable (line 0) when the file
    // cannot be opened, or standard input cannot be kept.
    static std::unique_ptr<TableInput> Open(const std::string& path);
    static std::unique_ptr<TableInput> FromBytes(std::string bytes);

    virtual std::istream& Stream() = 0;
    // Back to the first byte.
    virtual void Rewind() = 0;
};

}  // namespace sets
