// The workbench's one way into the libraries: open a table with the reader
// of `ldfo-calc set`, and compute everything the page shows from the page's
// model, down the very roads of `ldfo-calc set` and `ldfo-calc filter`.
// The page speaks UTF-8 and JavaScript objects (WorkbenchBinding.js).
#include "PageOptions.h"
#include "PageTable.h"

#include "BrowserDecimalSymbol.h"

#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"
#include "filter/DesignJson.h"
#include "filter/FilterRun.h"
#include "filter/ResponsePlot.h"
#include "filter/SpiceNetlist.h"
#include "sets/CrystalTableWriter.h"
#include "sets/SetOutput.h"
#include "sets/SetPlot.h"
#include "sets/TableGroups.h"
#include "sets/TableReader.h"
#include "sets/UnreadableTable.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace workbench {

namespace {

using emscripten::val;

// Text of the table's encoding as the page reads it.
std::string Utf8(const std::string& text, sets::Encoding encoding)
{
    return encoding == sets::Encoding::Utf8 ? text : calc::Cp1251ToUtf8(text);
}

// The one line `ldfo-calc set` prints after the file's name.
std::string UnreadableMessage(const sets::UnreadableTable& problem)
{
    return problem.Line > 0 ? "line " + std::to_string(problem.Line) + ": " + problem.what()
                            : std::string(problem.what());
}

bool IsObject(const val& value)
{
    return !value.isNull() && value.typeOf().as<std::string>() == "object";
}

val Strings(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (std::size_t i = 0; i < texts.size(); ++i)
        array.set(i, val(texts[i]));
    return array;
}

val Bytes(const std::string& bytes)
{
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(),
                                            reinterpret_cast<const unsigned char*>(bytes.data())));
}

val FormatObject(const sets::TableFormat& format)
{
    val object = val::object();
    object.set("delimiter", std::string(1, format.delimiter));
    object.set("encoding", format.encoding == sets::Encoding::Utf8 ? "utf-8" : "cp1251");
    object.set("byteOrderMark", format.byteOrderMark);
    object.set("crlf", format.crlf);
    return object;
}

sets::TableFormat FormatOf(const val& object)
{
    sets::TableFormat format;
    if (!IsObject(object))
        return format;
    const std::string delimiter =
        object["delimiter"].isString() ? object["delimiter"].as<std::string>() : ",";
    format.delimiter = delimiter == ";" || delimiter == "\t" ? delimiter[0] : ',';
    format.encoding = object["encoding"].isString() && object["encoding"].as<std::string>() == "cp1251"
        ? sets::Encoding::Cp1251
        : sets::Encoding::Utf8;
    format.byteOrderMark = object["byteOrderMark"].as<bool>();
    format.crlf = object["crlf"].as<bool>();
    return format;
}

std::string Text(const val& object, const char* name)
{
    if (!IsObject(object))
        return {};
    const val field = object[name];
    return field.isString() ? field.as<std::string>() : std::string();
}

std::vector<std::string> StringsOf(const val& array)
{
    std::vector<std::string> texts;
    if (!array.isArray())
        return texts;
    const unsigned length = array["length"].as<unsigned>();
    texts.reserve(length);
    for (unsigned i = 0; i < length; ++i) {
        const val item = array[i];
        texts.push_back(item.isString() ? item.as<std::string>() : std::string());
    }
    return texts;
}

bool AllEmpty(const std::vector<std::string>& cells)
{
    for (const auto& cell : cells) {
        if (!cell.empty())
            return false;
    }
    return true;
}

const char* KindName(sets::RowKind kind)
{
    switch (kind) {
    case sets::RowKind::Sound:
        return "sound";
    case sets::RowKind::Failed:
        return "failed";
    case sets::RowKind::NotPhysical:
        return "not-physical";
    case sets::RowKind::Ragged:
        return "ragged";
    }
    return "failed";
}

// The decimal mark of the table's numbers, as its writer chooses it.
char DecimalMarkOf(const sets::TableFormat& format)
{
    std::ostringstream nowhere;
    return sets::TableWriter(nowhere, format).DecimalMark();
}

class NumberTexts {
public:
    explicit NumberTexts(const sets::TableFormat& format) : mark_(DecimalMarkOf(format)) {}
    std::string operator()(double value) const
    {
        return calc::Cp1251ToUtf8(sets::ExactNumber(value, mark_));
    }

private:
    char mark_;
};

val RowObjects(const sets::CrystalTable& table, const std::vector<std::size_t>& pageRowOf,
               std::size_t pageRows, const std::vector<std::size_t>& groupOf)
{
    const NumberTexts number(table.format);
    const auto median = sets::MedianFoKHz(table);
    std::vector<val> rows(pageRows, val::null());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        val object = val::object();
        val texts = val::object();
        object.set("kind", KindName(row.kind));
        object.set("dataRow", static_cast<double>(row.number));
        if (row.HasResult()) {
            const double cd = sets::CdFemtoFarad(row.Cd);
            object.set("Ld", row.Ld);
            object.set("Cd", cd);
            object.set("Fo", row.Fo);
            texts.set("Ld", number(row.Ld));
            texts.set("Cd", number(cd));
            texts.set("Fo", number(row.Fo));
        } else {
            object.set("Ld", val::null());
            object.set("Cd", val::null());
            object.set("Fo", val::null());
        }
        if (row.IsSound() && median) {
            const double offset = sets::FoOffsetHz(row.Fo, *median);
            object.set("offsetHz", offset);
            texts.set("offset", number(offset));
        } else {
            object.set("offsetHz", val::null());
        }
        object.set("texts", texts);
        object.set("group", groupOf[i] != 0 ? val(static_cast<double>(groupOf[i])) : val::null());
        object.set("note", Utf8(row.note, table.format.encoding));
        rows[pageRowOf[i]] = object;
    }
    val array = val::array();
    for (std::size_t i = 0; i < pageRows; ++i) {
        if (rows[i].isNull()) {
            // A row whose cells are all empty is no part of the set.
            val empty = val::object();
            empty.set("kind", "empty");
            empty.set("dataRow", val::null());
            for (const char* name : {"Ld", "Cd", "Fo", "offsetHz", "group"})
                empty.set(name, val::null());
            empty.set("texts", val::object());
            empty.set("note", "");
            rows[i] = empty;
        }
        array.set(i, rows[i]);
    }
    return array;
}

val GroupObjects(const sets::CrystalTable& table, const std::vector<sets::RowGroup>& groups,
                 const std::vector<std::size_t>& pageRowOf)
{
    const NumberTexts number(table.format);
    val array = val::array();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        val object = val::object();
        object.set("group", static_cast<double>(g + 1));
        object.set("spreadHz", group.spreadHz);
        object.set("foMeanKHz", group.foMeanKHz);
        object.set("ldMinMH", group.ldMinMH);
        object.set("ldMaxMH", group.ldMaxMH);
        val members = val::array(), rows = val::array();
        for (std::size_t k = 0; k < group.rows.size(); ++k) {
            const auto& row = table.rows[group.rows[k]];
            members.set(k, Utf8(sets::RowId(table.header, row), table.format.encoding));
            rows.set(k, static_cast<double>(pageRowOf[group.rows[k]]));
        }
        object.set("members", members);
        object.set("rows", rows);
        val texts = val::object();
        texts.set("spread", number(group.spreadHz));
        texts.set("foMean", number(group.foMeanKHz));
        texts.set("ldMin", number(group.ldMinMH));
        texts.set("ldMax", number(group.ldMaxMH));
        object.set("texts", texts);
        array.set(g, object);
    }
    return array;
}

val FilterFailure(const std::string& message, const std::vector<std::string>& warnings)
{
    val object = val::object();
    object.set("ok", false);
    object.set("message", message);
    object.set("warnings", Strings(warnings));
    return object;
}

val FilterObject(const sets::CrystalTable& table, const cli::FilterCommandLine& line)
{
    filter::CrystalChoice choice;
    if (line.poles) {
        choice.match =
            sets::MatchOptions{*line.poles, line.table.ldTolerancePercent, line.table.maxSpreadHz};
        choice.group = line.group;
    }
    choice.c0PicoFarad = line.c0PicoFarad;
    const filter::FilterRun run = filter::RunFilter(table, choice, line.request, line.fit);
    if (run.problem) {
        const auto& problem = *run.problem;
        const std::string message = problem.kind == filter::RunProblemKind::TableLine
            ? "line " + std::to_string(problem.line) + ": " + problem.message
            : problem.message;
        return FilterFailure(message, run.warnings);
    }
    const auto& design = *run.design;
    val object = val::object();
    object.set("ok", true);
    object.set("title", run.title);
    object.set("warnings", Strings(run.warnings));
    // What `ldfo-calc filter --json` prints: the object and a line end.
    object.set("json", filter::DesignJson(design) + "\n");
    object.set("spice", filter::SpiceNetlist(design, run.title));
    object.set("responseSvg", filter::ResponsePlotSvg(design, line.request.bandwidthHz, run.title));
    return object;
}

JigTexts JigOf(const val& object)
{
    return {Text(object, "C1"), Text(object, "C2"), Text(object, "C3"), Text(object, "Cs")};
}

MatchTexts MatchOf(const val& object)
{
    return {Text(object, "size"), Text(object, "ldTolerance"), Text(object, "maxSpread")};
}

FilterTexts FilterOf(const val& object)
{
    FilterTexts texts{Text(object, "group"),     Text(object, "type"),
                      Text(object, "bandwidth"), Text(object, "ripple"),
                      Text(object, "qu"),        Text(object, "termination"),
                      Text(object, "c0"),        false};
    texts.fit = object["fit"].isTrue();
    return texts;
}

val ComputeModel(const val& model)
{
    // The page's table, without the rows that are all empty.
    PageTable page;
    page.format = FormatOf(model["format"]);
    page.header = StringsOf(model["header"]);
    const val rowsGiven = model["rows"];
    const std::size_t pageRows = rowsGiven.isArray() ? rowsGiven["length"].as<unsigned>() : 0;
    std::vector<std::size_t> pageRowOf;
    for (std::size_t i = 0; i < pageRows; ++i) {
        auto cells = StringsOf(rowsGiven[i]);
        if (AllEmpty(cells))
            continue;
        page.rows.push_back(std::move(cells));
        pageRowOf.push_back(i);
    }

    val result = val::object();
    val problems = val::object();
    result.set("stale", false);

    const JigTexts jig = JigOf(model["jig"]);
    const MatchTexts matchTexts = MatchOf(model["match"]);
    cli::SetCommandLine set = ParseSetOptions(jig, matchTexts);
    const bool optionsSound = set.problem.empty();
    if (!optionsSound) {
        problems.set("match", set.problem);
        set = ParseSetOptions(jig, std::nullopt);
    }

    const TableBytes written = WriteTableBytes(page);
    val lossy = val::array();
    for (std::size_t i = 0; i < written.lossyCells.size(); ++i) {
        const auto [row, column] = written.lossyCells[i];
        val cell = val::object();
        cell.set("row", row < 0 ? val::null() : val(static_cast<double>(pageRowOf[row])));
        cell.set("column", static_cast<double>(column));
        lossy.set(i, cell);
    }
    result.set("lossyCells", lossy);

    std::optional<sets::CrystalTable> table;
    try {
        auto input = sets::TableInput::FromBytes(written.bytes);
        table.emplace(sets::ReadTable(*input, sets::ReadOptions{set.setTexts}));
    } catch (const sets::UnreadableTable& problem) {
        result.set("tableProblem", UnreadableMessage(problem));
    }
    if (!table || table->rows.size() != page.rows.size()) {
        if (table)
            result.set("tableProblem", std::string("the table read back has another number of rows"));
        result.set("optionProblems", problems);
        result.set("rows", val::array());
        result.set("groups", val::array());
        result.set("groupTableHeader", val::array());
        result.set("setPlotSvg", val::null());
        result.set("saved", val::null());
        result.set("filter", val::null());
        return result;
    }

    std::vector<sets::RowGroup> groups;
    if (set.match)
        groups = sets::MatchTable(*table, {*set.match, set.ldTolerancePercent, set.maxSpreadHz});
    result.set("rows", RowObjects(*table, pageRowOf, pageRows, sets::GroupOfEachRow(*table, groups)));
    result.set("groups", GroupObjects(*table, groups, pageRowOf));
    result.set("groupTableHeader",
               Strings({"group", "spread_Hz", "Fo_mean_kHz", "Ld_min_mH", "Ld_max_mH", "members"}));
    std::ostringstream groupTable;
    sets::WriteGroupTable(groupTable, *table, groups);
    result.set("groupTable", Bytes(groupTable.str()));
    result.set("setPlotSvg", sets::SetPlotSvg(*table, groups));

    // What `ldfo-calc set` writes, only for options it would take.
    if (optionsSound) {
        std::ostringstream saved;
        sets::WriteResultTable(saved, *table, groups, set.match.has_value());
        val file = val::object();
        file.set("bytes", Bytes(saved.str()));
        file.set("fileName", "crystals-results.csv");
        result.set("saved", file);
    } else {
        result.set("saved", val::null());
    }

    const val filterModel = model["filter"];
    if (IsObject(filterModel)) {
        const cli::FilterCommandLine line = ParseFilterOptions(jig, matchTexts, FilterOf(filterModel));
        if (!line.problem.empty()) {
            problems.set("filter", line.problem);
            result.set("filter", FilterFailure(line.problem, {}));
        } else {
            result.set("filter", FilterObject(*table, line));
        }
    } else {
        result.set("filter", val::null());
    }
    result.set("optionProblems", problems);
    return result;
}

val Failure(const std::string& message)
{
    val object = val::object();
    object.set("ok", false);
    object.set("message", message);
    return object;
}

// The one message for a failure no input should cause; the page stays usable.
std::string Unexpected(const std::exception& failure)
{
    return std::string("the workbench could not do this: ") + failure.what();
}

}  // namespace

val Open(const std::string& bytes)
{
    try {
        auto input = sets::TableInput::FromBytes(bytes);
        const sets::CrystalTable table = sets::ReadTable(*input);
        const auto encoding = table.format.encoding;
        val object = val::object();
        object.set("ok", true);
        object.set("format", FormatObject(table.format));
        std::vector<std::string> header;
        for (const auto& name : table.header.Names())
            header.push_back(Utf8(name, encoding));
        object.set("header", Strings(header));
        val rows = val::array();
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            cells.clear();
            for (const auto& cell : table.rows[i].cells)
                cells.push_back(Utf8(cell, encoding));
            rows.set(i, Strings(cells));
        }
        object.set("rows", rows);
        object.set("resultColumns", val::array());
        return object;
    } catch (const sets::UnreadableTable& problem) {
        return Failure(UnreadableMessage(problem));
    } catch (const std::exception& failure) {
        return Failure(Unexpected(failure));
    }
}

val Compute(const val& model)
{
    try {
        return ComputeModel(model);
    } catch (const std::exception& failure) {
        val object = val::object();
        object.set("stale", false);
        object.set("failure", Unexpected(failure));
        return object;
    }
}

// The separator now in force, in UTF-8.
std::string SetDecimalSymbol(const std::string& symbol)
{
    return calc::Cp1251ToUtf8(std::string(1, web::UseBrowserDecimalSymbol(symbol)));
}

}  // namespace workbench

EMSCRIPTEN_BINDINGS(workbench)
{
    emscripten::function("openTable", &workbench::Open);
    emscripten::function("computeModel", &workbench::Compute);
    emscripten::function("setDecimalSymbol", &workbench::SetDecimalSymbol);
}
