// An analyser's CSV export: a header that names the columns, or 2 or 3
// columns without names (Hz, dB, degrees); "!" and "#" lines are comments.
#include "CsvColumns.h"
#include "FileText.h"
#include "KindReaders.h"
#include "PointFeed.h"

#include <numbers>
#include <string>

namespace instrument {

namespace {

std::string_view Unquoted(std::string_view cell)
{
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        return Trimmed(cell.substr(1, cell.size() - 2));
    return cell;
}

char SeparatorOf(std::string_view line)
{
    if (line.find(';') != std::string_view::npos)
        return ';';
    if (line.find(',') != std::string_view::npos)
        return ',';
    if (line.find('\t') != std::string_view::npos)
        return '\t';
    return ' ';
}

}  // namespace

PointsRead ReadCsv(std::string_view bytes, PointReceiver& receiver)
{
    FileLines lines(bytes);
    char separator = 0;
    bool decimalComma = false;
    std::optional<CsvColumns> columns;
    long unnamedCells = 0;
    PointFeed feed(receiver, FileLayout{});
    std::string_view raw;
    while (lines.Next(raw)) {
        const auto problem = [&](std::string message) { return FileProblem{lines.Number(), std::move(message)}; };
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.front() == '!' || line.front() == '#'
            || line.find_first_not_of(" \t,;\"") == std::string_view::npos)
            continue;
        if (separator == 0) {
            separator = SeparatorOf(line);
            decimalComma = separator == ';' || separator == '\t';
        }
        if (!columns) {
            std::vector<std::string_view> cells;
            LineFields fields(line, separator);
            std::string_view cell;
            while (fields.Next(cell))
                cells.push_back(Unquoted(cell));
            while (!cells.empty() && cells.back().empty())
                cells.pop_back();
            bool named = false;
            for (const auto c : cells)
                named = named || !ReadNumber(c, decimalComma);
            if (named) {
                auto found = ColumnsNamed(cells);
                if (const auto* why = std::get_if<std::string>(&found))
                    return problem(*why);
                columns = std::get<CsvColumns>(found);
            } else {
                if (cells.size() < 2 || cells.size() > 3)
                    return problem("a CSV without column names takes 2 or 3 columns (Hz, dB and degrees), not "
                                   + std::to_string(cells.size()));
                columns = CsvColumns{};
                if (cells.size() == 3)
                    columns->phase = 2;
                unnamedCells = static_cast<long>(cells.size());
            }
            feed.Layout() =
                FileLayout{columns->ports, PairForm::DB, columns->phase.has_value(), std::nullopt, columns->lossNamed};
            if (named)
                continue;
        }
        std::string_view frequency, magnitude, phase;
        long cells = 0, index = 0;
        LineFields fields(line, separator);
        std::string_view cell;
        for (; fields.Next(cell); ++index) {
            cell = Unquoted(cell);
            if (!cell.empty())
                cells = index + 1;
            if (index == columns->frequency)
                frequency = cell;
            if (index == columns->magnitude)
                magnitude = cell;
            if (columns->phase && index == *columns->phase)
                phase = cell;
        }
        if (columns->named > 0 && cells > columns->named)
            return problem("the row has " + std::to_string(cells) + " cells, the header names "
                           + std::to_string(columns->named) + " columns");
        if (columns->named == 0 && cells != unnamedCells)
            return problem("the row has " + std::to_string(cells) + " cells, the first row "
                           + std::to_string(unnamedCells));
        const auto number = [&](std::string_view text, const char* what) -> std::variant<double, std::string> {
            if (text.empty())
                return std::string("the row has no ") + what;
            if (const auto value = ReadNumber(text, decimalComma))
                return *value;
            return Shown(text) + " is not a number";
        };
        const auto hz = number(frequency, "frequency");
        const auto db = number(magnitude, columns->ports == 1 ? "S11 in dB" : "S21 in dB");
        const auto degrees = columns->phase ? number(phase, "phase") : std::variant<double, std::string>(0.0);
        for (const auto* read : {&hz, &db, &degrees}) {
            if (const auto* why = std::get_if<std::string>(read))
                return problem(*why);
        }
        const double angle = std::get<double>(degrees) * (columns->phaseInRadians ? 180 / std::numbers::pi : 1);
        if (auto refused = feed.Add(columns->ports == 1 ? "S11" : "S21", std::get<double>(hz), columns->hzPerUnit,
                                    std::get<double>(db), angle))
            return problem(*refused);
    }
    return feed.End(lines.Number());
}

}  // namespace instrument
