// Touchstone version 1: an option line, then a point a line, "!" comments.
#include "FileText.h"
#include "KindReaders.h"
#include "PointFeed.h"
#include "TouchstoneOptions.h"

#include <string>

namespace instrument {

PointsRead ReadTouchstoneOne(std::string_view bytes, std::optional<int> portsNamed, PointReceiver& receiver)
{
    FileLines lines(bytes);
    TouchstoneOptions options;
    bool optionsSeen = false;
    PointFeed feed(receiver, FileLayout{});
    int ports = portsNamed.value_or(0);  // 0: from the first point's count
    std::string_view raw;
    while (lines.Next(raw)) {
        const auto problem = [&](std::string message) { return FileProblem{lines.Number(), std::move(message)}; };
        const std::string_view line = Trimmed(raw.substr(0, raw.find('!')));
        if (line.empty())
            continue;
        if (line.front() == '#') {
            if (feed.Points() > 0)
                return problem("the option line comes after the data");
            if (!optionsSeen) {
                if (auto bad = ReadOptionLine(line, receiver.ReadsFrom(), options))
                    return problem(*bad);
            }
            optionsSeen = true;  // Touchstone ignores any later option line
            continue;
        }
        double values[9] = {};
        long count = 0;
        LineFields fields(line, ' ');
        std::string_view field;
        while (fields.Next(field)) {
            const auto value = ReadNumber(field);
            if (!value)
                return problem(Shown(field) + " is not a number");
            if (count < 9)
                values[count] = *value;
            ++count;
        }
        const double hz = values[0] * options.hzPerUnit;
        if (ports == 2 && count == 5 && feed.Points() > 0 && hz <= feed.HighestHz())
            break;  // the noise parameters follow the points
        if (ports == 0)
            ports = count == 3 ? 1 : 2;
        if (ports == 1 && count != 3)
            return problem("a 1-port point takes 3 numbers (the frequency and S11), not " + std::to_string(count));
        if (ports == 2 && count != 9)
            return problem("a 2-port point takes 9 numbers (the frequency, S11, S21, S12, S22), not "
                           + std::to_string(count));
        if (feed.Points() == 0)
            feed.Layout() = FileLayout{ports, options.form, true, options.referenceOhm, false};
        const int pair = ports == 1 ? 1 : 3;
        if (auto refused =
                feed.Add(ports == 1 ? "S11" : "S21", values[0], options.hzPerUnit, values[pair], values[pair + 1]))
            return problem(*refused);
    }
    return feed.End(lines.Number());
}

}  // namespace instrument
