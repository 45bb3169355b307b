#include "CsvColumns.h"

#include "FileText.h"

namespace instrument {

namespace {

enum class Parameter { None, Transmission, Reflection, Other };

bool Has(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

Parameter ParameterNamed(const std::string& name)
{
    for (const char* word : {"s21", "transmission", "insertion", "gain", "thru", "through"}) {
        if (Has(name, word))
            return Parameter::Transmission;
    }
    for (const char* word : {"s11", "reflection", "return"}) {
        if (Has(name, word))
            return Parameter::Reflection;
    }
    if (Has(name, "s12") || Has(name, "s22"))
        return Parameter::Other;
    return Parameter::None;
}

std::string LettersOf(const std::string& name)
{
    std::string letters;
    for (const char c : name) {
        if (c >= 'a' && c <= 'z')
            letters += c;
    }
    return letters;
}

struct Column {
    std::string name;  // lower case
    Parameter parameter = Parameter::None;
    bool frequency = false, db = false, phase = false;
};

Column Classified(std::string_view cell)
{
    Column column;
    column.name = Lower(cell);
    const std::string& name = column.name;
    const std::string letters = LettersOf(name);
    column.parameter = ParameterNamed(name);
    column.frequency = Has(name, "freq") || letters == "f" || letters == "hz" || letters == "khz"
        || letters == "mhz" || letters == "ghz";
    const bool theta = Has(name, "theta");  // an impedance's angle
    column.phase = !column.frequency && !theta
        && (Has(name, "phase") || Has(name, "ang") || Has(name, "deg") || Has(name, "\xc2\xb0"));
    column.db = !column.frequency && !column.phase && (Has(name, "db") || Has(name, "log mag") || Has(name, "logmag"));
    return column;
}

double HzPerUnit(const std::string& name)
{
    if (Has(name, "ghz"))
        return 1e9;
    if (Has(name, "mhz"))
        return 1e6;
    if (Has(name, "khz"))
        return 1e3;
    return 1;
}

}  // namespace

std::variant<CsvColumns, std::string> ColumnsNamed(const std::vector<std::string_view>& names)
{
    std::vector<Column> columns;
    columns.reserve(names.size());
    for (const auto name : names)
        columns.push_back(Classified(name));
    const auto first = [&](auto&& wanted) -> std::optional<int> {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (wanted(columns[i]))
                return static_cast<int>(i);
        }
        return std::nullopt;
    };
    CsvColumns found;
    found.named = static_cast<int>(columns.size());
    const auto frequency = first([](const Column& c) { return c.frequency; });
    if (!frequency)
        return std::string("the column names have no frequency (a name with \"freq\" or \"Hz\")");
    found.frequency = *frequency;
    found.hzPerUnit = HzPerUnit(columns[*frequency].name);
    auto magnitude = first([](const Column& c) { return c.db && c.parameter == Parameter::Transmission; });
    if (!magnitude)
        magnitude = first([](const Column& c) { return c.db && c.parameter == Parameter::None; });
    if (!magnitude) {
        magnitude = first([](const Column& c) { return c.db && c.parameter == Parameter::Reflection; });
        found.ports = 1;
    }
    if (!magnitude)
        return std::string("the column names have no transmission in dB (such as \"S21 (dB)\")");
    found.magnitude = *magnitude;
    const Column& chosen = columns[*magnitude];
    found.lossNamed = Has(chosen.name, "loss") || Has(chosen.name, "atten");
    found.phase = first([&](const Column& c) { return c.phase && c.parameter == chosen.parameter; });
    if (!found.phase)
        found.phase = first([](const Column& c) { return c.phase && c.parameter == Parameter::None; });
    found.phaseInRadians = found.phase && Has(columns[*found.phase].name, "rad");
    return found;
}

}  // namespace instrument
