#include "FilePoints.h"

#include "FileText.h"
#include "KindReaders.h"

#include <charconv>

namespace instrument {

namespace {

enum class Kind { TouchstoneOne, TouchstoneTwo, Csv };

bool NamedCsv(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    return dot != std::string_view::npos && Upper(fileName.substr(dot + 1)) == "CSV";
}

// By the name, else by the first line that is not blank nor a comment.
Kind KindOf(std::string_view bytes, std::string_view fileName, bool namedTouchstone)
{
    if (NamedCsv(fileName))
        return Kind::Csv;
    FileLines lines(bytes);
    std::string_view raw;
    while (lines.Next(raw)) {
        const std::string_view line = Trimmed(raw.substr(0, raw.find('!')));
        if (line.empty())
            continue;
        if (line.front() == '#')
            return Kind::TouchstoneOne;
        if (line.front() == '[')
            return Kind::TouchstoneTwo;
        if (namedTouchstone)
            return Kind::TouchstoneOne;
        if (line.find_first_of(",;") != std::string_view::npos)
            return Kind::Csv;
        if (line.find('\t') != std::string_view::npos) {
            LineFields fields(line, ' ');
            std::string_view first;
            if (fields.Next(first) && !ReadNumber(first))
                return Kind::Csv;
        }
        return Kind::TouchstoneOne;
    }
    return Kind::TouchstoneOne;
}

}  // namespace

std::optional<int> PortsNamed(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string extension = Upper(fileName.substr(dot + 1));
    if (extension.size() < 3 || extension.front() != 'S' || extension.back() != 'P')
        return std::nullopt;
    int ports = 0;
    const char* const last = extension.data() + extension.size() - 1;
    const auto [end, error] = std::from_chars(extension.data() + 1, last, ports);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return ports;
}

std::variant<PointsEnd, FileProblem> ReadPoints(std::string_view bytes, std::string_view fileName,
                                                PointReceiver& receiver)
{
    // A byte order mark, as Windows programs begin a UTF-8 file with.
    if (bytes.starts_with("\xef\xbb\xbf"))
        bytes.remove_prefix(3);
    const auto ports = PortsNamed(fileName);
    if (ports && *ports != 1 && *ports != 2)
        return FileProblem{1, "a " + std::to_string(*ports) + "-port file: only 1-port and 2-port sweeps are read"};
    switch (KindOf(bytes, fileName, ports.has_value())) {
    case Kind::TouchstoneTwo:
        return ReadTouchstoneTwo(bytes, receiver);
    case Kind::Csv:
        return ReadCsv(bytes, receiver);
    case Kind::TouchstoneOne:
        break;
    }
    return ReadTouchstoneOne(bytes, ports, receiver);
}

}  // namespace instrument
