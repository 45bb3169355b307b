// Touchstone version 2: [Version] 2.0, the option line, keywords that say
// what the points hold, and the points between [Network Data] and [End],
// a point's numbers spread over as many lines as the writer likes.
#include "FileText.h"
#include "KindReaders.h"
#include "PointFeed.h"
#include "TouchstoneOptions.h"

#include <cmath>
#include <string>

namespace instrument {

namespace {

enum class Section { Header, Network, Information, Noise };
enum class Matrix { Full, Lower, Upper };

// A count after a keyword: a whole number from 1 to a billion.
std::optional<long> Count(std::string_view text)
{
    const auto value = ReadNumber(text);
    if (!value || *value < 1 || *value > 1e9 || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<long>(*value);
}

// Where a point's pair lies and how many numbers a point takes.
struct PointShape {
    int numbers = 3, pair = 1;
    const char* parameter = "S11";
};

PointShape ShapeOf(int ports, Matrix matrix, bool order12_21)
{
    if (ports == 1)
        return {};
    if (matrix == Matrix::Lower)
        return {7, 3, "S21"};  // N11 N21 N22
    if (matrix == Matrix::Upper)
        return {7, 3, "S12"};  // N11 N12 N22: a passive part's S21
    return {9, order12_21 ? 5 : 3, "S21"};
}

}  // namespace

PointsRead ReadTouchstoneTwo(std::string_view bytes, PointReceiver& receiver)
{
    FileLines lines(bytes);
    TouchstoneOptions options;
    bool optionsSeen = false, versionSeen = false, networkSeen = false, order12_21 = false;
    Section section = Section::Header;
    Matrix matrix = Matrix::Full;
    int ports = 0;
    std::optional<long> frequencies;
    double reference = 0;  // 0: none given
    int referencesWanted = 0;
    PointFeed feed(receiver, FileLayout{});
    PointShape shape;
    double values[9] = {};
    int have = 0;
    std::string_view raw;
    while (lines.Next(raw)) {
        const auto problem = [&](std::string message) { return FileProblem{lines.Number(), std::move(message)}; };
        const std::string_view line = Trimmed(raw.substr(0, raw.find('!')));
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos)
                return problem("the keyword " + Shown(line) + " has no closing \"]\"");
            const std::string name = Upper(Trimmed(line.substr(1, close - 1)));
            const std::string_view arguments = Trimmed(line.substr(close + 1));
            if (!versionSeen) {
                if (name != "VERSION")
                    return problem("a Touchstone 2 file begins with [Version] 2.0, not "
                                   + Shown("[" + name + "]"));
                const auto version = ReadNumber(arguments);
                if (!version || *version < 2 || *version >= 3)
                    return problem("[Version] " + Shown(arguments) + " is not a version 2 of Touchstone");
                versionSeen = true;
                continue;
            }
            if (section == Section::Information) {
                if (name == "END INFORMATION")
                    section = Section::Header;
                continue;
            }
            if (name == "END")
                break;
            if (section == Section::Noise)
                continue;
            if (have != 0)
                return problem("the point before has " + std::to_string(have) + " of its "
                               + std::to_string(shape.numbers) + " numbers");
            if (referencesWanted > 0)
                return problem("[Reference] takes a resistance for each of the " + std::to_string(ports) + " ports");
            section = Section::Header;
            if (name == "NUMBER OF PORTS") {
                const auto count = Count(arguments);
                if (!count)
                    return problem("[Number of Ports] takes a whole number above 0, not " + Shown(arguments));
                if (*count > 2)
                    return problem("a " + std::to_string(*count)
                                   + "-port file: only 1-port and 2-port sweeps are read");
                ports = static_cast<int>(*count);
            } else if (name == "TWO-PORT DATA ORDER") {
                const std::string order = Upper(arguments);
                if (order != "12_21" && order != "21_12")
                    return problem("[Two-Port Data Order] is 12_21 or 21_12, not " + Shown(arguments));
                order12_21 = order == "12_21";
            } else if (name == "NUMBER OF FREQUENCIES") {
                frequencies = Count(arguments);
                if (!frequencies)
                    return problem("[Number of Frequencies] takes a whole number above 0, not " + Shown(arguments));
            } else if (name == "REFERENCE") {
                if (ports == 0)
                    return problem("[Reference] comes before [Number of Ports]");
                referencesWanted = ports;
                reference = 0;
                LineFields fields(arguments, ' ');
                std::string_view field;
                while (fields.Next(field)) {
                    const auto ohm = ReadNumber(field);
                    if (!ohm || *ohm <= 0 || referencesWanted == 0)
                        return problem("[Reference] takes a resistance in ohms above 0 for each port, not "
                                       + Shown(field));
                    if (reference != 0 && reference != *ohm)
                        return problem("the ports' reference resistances differ; a sweep is read against one");
                    reference = *ohm;
                    --referencesWanted;
                }
            } else if (name == "MATRIX FORMAT") {
                const std::string format = Upper(arguments);
                if (format == "FULL")
                    matrix = Matrix::Full;
                else if (format == "LOWER")
                    matrix = Matrix::Lower;
                else if (format == "UPPER")
                    matrix = Matrix::Upper;
                else
                    return problem("[Matrix Format] is Full, Lower or Upper, not " + Shown(arguments));
            } else if (name == "MIXED-MODE ORDER") {
                return problem("mixed-mode parameters are not read: a sweep is read from single-ended ports");
            } else if (name == "BEGIN INFORMATION") {
                section = Section::Information;
            } else if (name == "NETWORK DATA") {
                if (ports == 0)
                    return problem("[Network Data] comes before [Number of Ports]");
                if (networkSeen)
                    return problem("a second [Network Data]");
                networkSeen = true;
                section = Section::Network;
                shape = ShapeOf(ports, matrix, order12_21);
                feed.Layout() = FileLayout{ports, options.form, true, reference != 0 ? reference : options.referenceOhm, false};
            } else if (name == "NOISE DATA") {
                section = Section::Noise;
            }
            // Any other keyword (of a later version) says nothing about the points.
            continue;
        }
        if (!versionSeen)
            return problem("a Touchstone 2 file begins with [Version] 2.0");
        if (line.front() == '#') {
            if (networkSeen)
                return problem("the option line comes after the data");
            if (!optionsSeen) {
                if (auto bad = ReadOptionLine(line, receiver.ReadsFrom(), options))
                    return problem(*bad);
            }
            optionsSeen = true;
            continue;
        }
        if (section == Section::Information || section == Section::Noise)
            continue;
        LineFields fields(line, ' ');
        std::string_view field;
        while (fields.Next(field)) {
            const auto value = ReadNumber(field);
            if (referencesWanted > 0) {
                if (!value || *value <= 0)
                    return problem("[Reference] takes a resistance in ohms above 0 for each port, not "
                                   + Shown(field));
                if (reference != 0 && reference != *value)
                    return problem("the ports' reference resistances differ; a sweep is read against one");
                reference = *value;
                --referencesWanted;
                continue;
            }
            if (section != Section::Network)
                return problem(Shown(field) + (networkSeen ? " is outside [Network Data]" : " comes before [Network Data]"));
            if (!value)
                return problem(Shown(field) + " is not a number");
            values[have++] = *value;
            if (have < shape.numbers)
                continue;
            have = 0;
            const int pair = shape.pair;
            if (auto refused =
                    feed.Add(shape.parameter, values[0], options.hzPerUnit, values[pair], values[pair + 1]))
                return problem(*refused);
        }
    }
    const long last = lines.Number();
    if (have != 0)
        return FileProblem{last, "the last point has " + std::to_string(have) + " of its "
                                     + std::to_string(shape.numbers) + " numbers"};
    if (frequencies && *frequencies != feed.Points() && feed.Points() > 0)
        return FileProblem{last, "[Number of Frequencies] says " + std::to_string(*frequencies)
                                     + ", the file holds " + std::to_string(feed.Points()) + " points"};
    return feed.End(last);
}

}  // namespace instrument
