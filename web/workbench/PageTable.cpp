#include "PageTable.h"

#include "calc/Cp1251.h"
#include "sets/TableWriter.h"

#include <sstream>

namespace workbench {

TableBytes WriteTableBytes(const PageTable& table)
{
    TableBytes result;
    std::ostringstream out;
    {
        sets::TableWriter writer(out, table.format);
        const auto cell = [&](const std::string& utf8, long row, std::size_t column) {
            if (table.format.encoding == sets::Encoding::Utf8) {
                writer.Cell(utf8);
                return;
            }
            const std::string cp1251 = calc::Utf8ToCp1251(utf8);
            if (calc::Cp1251ToUtf8(cp1251) != utf8)
                result.lossyCells.emplace_back(row, column);
            writer.Cell(cp1251);
        };
        for (std::size_t column = 0; column < table.header.size(); ++column)
            cell(table.header[column], -1, column);
        writer.EndRecord();
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            for (std::size_t column = 0; column < table.rows[row].size(); ++column)
                cell(table.rows[row][column], static_cast<long>(row), column);
            writer.EndRecord();
        }
    }
    result.bytes = std::move(out).str();
    return result;
}

}  // namespace workbench
