#include "RealisticSet.h"

#include "calc/ArithmeticMode.h"
#include "calc/DecimalSeparator.h"
#include "sets/TableReader.h"

namespace bench {

std::vector<sets::Candidate> RealisticCandidates(std::size_t count)
{
    calc::SetupArithmeticMode();
    calc::SetDecimalSeparator(',');
    auto input = sets::TableInput::FromBytes(RealisticTable(count));
    std::vector<sets::Candidate> candidates;
    for (const auto& row : sets::ReadTable(*input).rows) {
        if (row.IsSound())
            candidates.push_back({row.number, row.Fo, row.Ld});
    }
    return candidates;
}

}  // namespace bench
