#include "Touchstone.h"

#include "calc/PortableMath.h"

#include "Shortest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <numbers>
#include <optional>
#include <sstream>
#include <vector>

namespace filter {

namespace {

enum class Format { DB, MA, RI };

struct Options {
    double hzPerUnit = 1e9;
    Format format = Format::MA;
    double referenceOhm = 50;
};

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}

std::vector<std::string_view> Words(std::string_view line, std::string_view separators)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(separators, at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(separators, start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// A finite decimal number, "+" allowed in front, read in the C locale
// whatever the program's (by a stream: the page's library has no
// from_chars for doubles).
std::optional<double> Number(std::string_view word)
{
    if (word.empty() || word.find_first_of("xXpP") != std::string_view::npos)
        return std::nullopt;  // no hexadecimal floats
    std::istringstream stream{std::string(word)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The words to show in a message: short, on one line.
std::string Shown(std::string_view word)
{
    std::string shown(word.substr(0, 24));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    }
    return '"' + shown + (word.size() > 24 ? "...\"" : "\"");
}

std::optional<std::string> ReadOptions(std::string_view line, Options& options)
{
    const auto words = Words(line.substr(1), " \t\r");
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = Upper(words[i]);
        if (word == "HZ")
            options.hzPerUnit = 1;
        else if (word == "KHZ")
            options.hzPerUnit = 1e3;
        else if (word == "MHZ")
            options.hzPerUnit = 1e6;
        else if (word == "GHZ")
            options.hzPerUnit = 1e9;
        else if (word == "DB")
            options.format = Format::DB;
        else if (word == "MA")
            options.format = Format::MA;
        else if (word == "RI")
            options.format = Format::RI;
        else if (word == "S")
            continue;
        else if (word == "Y" || word == "Z" || word == "H" || word == "G")
            return "the file holds " + word + " parameters; a filter is read from S parameters";
        else if (word == "R") {
            const auto ohm = i + 1 < words.size() ? Number(words[i + 1]) : std::nullopt;
            if (!ohm || *ohm <= 0)
                return std::string("R in the option line takes a resistance in ohms above 0");
            options.referenceOhm = *ohm;
            ++i;
        } else
            return "the option line has " + Shown(words[i])
                + ", not a frequency unit, S, DB, MA, RI or R";
    }
    return std::nullopt;
}

// The loss in dB of one S21 pair, or why it has none.
std::optional<double> LossDb(Format format, double a, double b, std::string& problem)
{
    double magnitude = 0;
    switch (format) {
    case Format::DB:
        return -a;
    case Format::MA:
        if (a < 0) {
            problem = "S21 has a negative magnitude";
            return std::nullopt;
        }
        magnitude = a;
        break;
    case Format::RI:
        magnitude = calc::portable::Hypot(a, b);
        break;
    }
    if (!(magnitude > 0)) {
        problem = "S21 is 0, which has no loss in dB";
        return std::nullopt;
    }
    return -20 * calc::portable::Log10(magnitude);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool NextLine(std::string_view& line)
    {
        if (at_ >= bytes_.size())
            return false;
        const std::size_t end = std::min(bytes_.find('\n', at_), bytes_.size());
        line = bytes_.substr(at_, end - at_);
        at_ = end + 1;
        ++number_;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return true;
    }

    long LineNumber() const { return std::max(1L, number_); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    long number_ = 0;
};

bool LooksLikeCsv(std::string_view line) { return line.find_first_of(",;") != std::string_view::npos; }

// The port count a *.sNp name gives, when it gives one.
std::optional<int> PortsNamed(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string extension = Upper(name.substr(dot + 1));
    if (extension.size() < 3 || extension.front() != 'S' || extension.back() != 'P')
        return std::nullopt;
    int ports = 0;
    const auto [end, error] =
        std::from_chars(extension.data() + 1, extension.data() + extension.size() - 1, ports);
    if (error != std::errc() || end != extension.data() + extension.size() - 1)
        return std::nullopt;
    return ports;
}

const std::string OnePort = "1-port data has no transmission: a filter is measured as a 2-port (S21)";

}  // namespace

MeasuredRead ReadMeasured(std::string_view bytes, std::string_view fileName)
{
    const auto ports = PortsNamed(fileName);
    if (ports && *ports == 1)
        return MeasuredProblem{1, OnePort};
    if (ports && *ports != 2)
        return MeasuredProblem{
            1, "a " + std::to_string(*ports) + "-port file: a filter is measured as a 2-port (S21)"};
    Reader reader(bytes);
    Options options;
    bool optionsSeen = false, csv = false, headerAllowed = true;
    MeasuredCurve curve;
    std::string_view raw;
    while (reader.NextLine(raw)) {
        const long number = reader.LineNumber();
        const auto problem = [&](std::string message) {
            return MeasuredProblem{number, std::move(message)};
        };
        std::string_view line = raw.substr(0, std::min(raw.find('!'), raw.size()));
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        line = line.substr(line.find_first_not_of(" \t"));
        if (line.starts_with('#')) {
            if (csv || !curve.hz.empty())
                return problem("the option line comes after the data");
            if (!optionsSeen) {
                if (auto bad = ReadOptions(line, options))
                    return problem(*bad);
            }
            optionsSeen = true;  // Touchstone ignores any later option line
            continue;
        }
        if (!optionsSeen && curve.hz.empty() && LooksLikeCsv(line))
            csv = true;
        const auto words = Words(line, csv ? ",;\t " : " \t");
        if (words.empty())
            continue;  // separators alone are a blank line
        std::vector<double> values;
        for (const auto word : words) {
            const auto value = Number(word);
            if (!value) {
                // A CSV may begin with a line of column names.
                if (csv && headerAllowed && curve.hz.empty())
                    break;
                return problem(Shown(word) + " is not a number");
            }
            values.push_back(*value);
        }
        if (csv && values.size() < words.size()) {
            headerAllowed = false;
            continue;
        }
        headerAllowed = false;
        const double hz = values[0] * (csv ? 1 : options.hzPerUnit);
        if (!csv && values.size() == 5 && !curve.hz.empty() && hz <= curve.hz.back())
            break;  // the noise parameters follow the points
        if (csv && values.size() != 2)
            return problem("a CSV point takes 2 numbers, the frequency in Hz and S21 in dB, not "
                           + std::to_string(values.size()));
        if (!csv && values.size() == 3)
            return problem(OnePort);
        if (!csv && values.size() != 9)
            return problem("a 2-port point takes 9 numbers (the frequency, S11, S21, S12, S22), not "
                           + std::to_string(values.size()));
        if (!(hz > 0) || !std::isfinite(hz))
            return problem("the frequency " + Shortest(values[0]) + " is not a frequency above 0");
        if (!curve.hz.empty() && !(hz > curve.hz.back()))
            return problem("the frequency " + Shortest(values[0])
                           + " is not above the previous point's: the points must rise in frequency");
        std::string why;
        const auto loss =
            csv ? std::optional(-values[1]) : LossDb(options.format, values[3], values[4], why);
        if (!loss)
            return problem(why);
        curve.hz.push_back(hz);
        curve.lossDb.push_back(*loss);
    }
    if (curve.hz.size() < 3)
        return MeasuredProblem{reader.LineNumber(),
                               curve.hz.empty() ? "no data points" : "fewer than 3 data points"};
    if (!csv)
        curve.referenceOhm = options.referenceOhm;
    return curve;
}

}  // namespace filter
