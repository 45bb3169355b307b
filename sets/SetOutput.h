// What `set` writes for a whole table: every row with its results and,
// when matching, its group; or the table of the groups. The command line
// and the page write through this one place, so their files are the same.
#pragma once

#include "TableGroups.h"
#include "TableReader.h"

#include <ostream>
#include <vector>

namespace sets {

// `withGroup` adds the group column, empty for a row in no group.
void WriteResultTable(std::ostream& out, const CrystalTable& table, const std::vector<RowGroup>& groups,
                      bool withGroup);

// Every row a sound crystal: exit status 0 rather than 1.
bool AllSound(const CrystalTable& table);

}  // namespace sets
