#include "TableGroups.h"

#include "TableWriter.h"

#include <algorithm>

namespace sets {

std::vector<RowGroup> MatchTable(const CrystalTable& table, const MatchOptions& options)
{
    std::vector<Candidate> candidates;
    std::vector<std::size_t> rowOf;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        if (row.IsSound()) {
            candidates.push_back({row.number, row.Fo, row.Ld});
            rowOf.push_back(i);
        }
    }
    std::vector<RowGroup> groups;
    for (const auto& matched : MatchGroups(candidates, options)) {
        RowGroup group{{}, matched.spreadHz, 0, 0, 0};
        double foSum = 0;
        for (const std::size_t member : matched.members) {
            const auto& row = table.rows[rowOf[member]];
            group.rows.push_back(rowOf[member]);
            foSum += row.Fo;
            group.ldMinMH = group.rows.size() == 1 ? row.Ld : std::min(group.ldMinMH, row.Ld);
            group.ldMaxMH = group.rows.size() == 1 ? row.Ld : std::max(group.ldMaxMH, row.Ld);
        }
        group.foMeanKHz = foSum / static_cast<double>(group.rows.size());
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<std::size_t> GroupOfEachRow(const CrystalTable& table, const std::vector<RowGroup>& groups)
{
    std::vector<std::size_t> groupOf(table.rows.size(), 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const std::size_t row : groups[g].rows)
            groupOf[row] = g + 1;
    }
    return groupOf;
}

void WriteGroupTable(std::ostream& out, const CrystalTable& table, const std::vector<RowGroup>& groups)
{
    TableWriter writer(out, table.format);
    for (const char* name : {"group", "spread_Hz", "Fo_mean_kHz", "Ld_min_mH", "Ld_max_mH", "members"})
        writer.Cell(name);
    writer.EndRecord();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        writer.Cell(std::to_string(g + 1));
        writer.NumberCell(group.spreadHz);
        writer.NumberCell(group.foMeanKHz);
        writer.NumberCell(group.ldMinMH);
        writer.NumberCell(group.ldMaxMH);
        std::string members;
        for (const std::size_t row : group.rows) {
            if (!members.empty())
                members += ' ';
            members += RowId(table.header, table.rows[row]);
        }
        writer.Cell(members);
        writer.EndRecord();
    }
}

}  // namespace sets
