#include "SetOutput.h"

#include "CrystalTableWriter.h"

#include <algorithm>
#include <optional>

namespace sets {

void WriteResultTable(std::ostream& out, const CrystalTable& table, const std::vector<RowGroup>& groups,
                      bool withGroup)
{
    const auto groupOf = GroupOfEachRow(table, groups);
    CrystalTableWriter writer(out, table.format, table.header, withGroup);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        std::optional<std::size_t> group;
        if (groupOf[i] != 0)
            group = groupOf[i];
        writer.Write(table.rows[i], group);
    }
    writer.Flush();
}

bool AllSound(const CrystalTable& table)
{
    return std::all_of(table.rows.begin(), table.rows.end(),
                       [](const CrystalRow& row) { return row.IsSound(); });
}

}  // namespace sets
