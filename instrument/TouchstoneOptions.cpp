#include "TouchstoneOptions.h"

#include "FileText.h"

namespace instrument {

std::optional<std::string> ReadOptionLine(std::string_view line, std::string_view readsFrom,
                                          TouchstoneOptions& options)
{
    LineFields fields(line.substr(1), ' ');
    std::string_view field;
    while (fields.Next(field)) {
        const std::string word = Upper(field);
        if (word == "HZ")
            options.hzPerUnit = 1;
        else if (word == "KHZ")
            options.hzPerUnit = 1e3;
        else if (word == "MHZ")
            options.hzPerUnit = 1e6;
        else if (word == "GHZ")
            options.hzPerUnit = 1e9;
        else if (word == "DB")
            options.form = PairForm::DB;
        else if (word == "MA")
            options.form = PairForm::MA;
        else if (word == "RI")
            options.form = PairForm::RI;
        else if (word == "S")
            continue;
        else if (word == "Y" || word == "Z" || word == "H" || word == "G")
            return "the file holds " + word + " parameters; " + std::string(readsFrom);
        else if (word == "R") {
            std::string_view value;
            const auto ohm = fields.Next(value) ? ReadNumber(value) : std::nullopt;
            if (!ohm || *ohm <= 0)
                return std::string("R in the option line takes a resistance in ohms above 0");
            options.referenceOhm = *ohm;
        } else
            return "the option line has " + Shown(field) + ", not a frequency unit, S, DB, MA, RI or R";
    }
    return std::nullopt;
}

}  // namespace instrument
