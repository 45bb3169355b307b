// The workbench's one way into the libraries: open a table with the reader
// of `ldfo-calc set`, and compute everything the page shows from the page's
// model, down the very roads of `ldfo-calc set` and `ldfo-calc filter`.
// The page speaks UTF-8 and JavaScript objects (WorkbenchBinding.js).
#include "PageFilter.h"
#include "PageOptions.h"
#include "PageTable.h"

#include "BrowserDecimalSymbol.h"

#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"
#include "filter/FiguresBeside.h"
#include "filter/FilterRun.h"
#include "filter/JsonText.h"
#include "filter/MeasuredFigures.h"
#include "filter/ResponsePlot.h"
#include "filter/RunJson.h"
#include "filter/SpiceNetlist.h"
#include "sets/CrystalTableWriter.h"
#include "sets/SetOutput.h"
#include "sets/SetPlot.h"
#include "sets/TableGroups.h"
#include "sets/TableReader.h"
#include "sets/UnreadableTable.h"
#include "sweep/RunSweeps.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace workbench {

emscripten::val Open(const std::string& bytes);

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
    char Mark() const { return mark_; }

private:
    char mark_;
};

// The exact texts of the rows' numbers, kept from answer to answer by table
// row: an edit changes a row or two (and the offsets when the median moves),
// and a number whose bits are those of the last answer keeps its text.
class KeptRowTexts {
public:
    static constexpr std::size_t PerRow = 4;  // Ld, Cd, Fo, offset

    KeptRowTexts(const NumberTexts& number, std::size_t rows) : number_(number)
    {
        if (number.Mark() != mark_)
            kept_.clear();
        mark_ = number.Mark();
        kept_.resize(rows);
    }
    const std::string& operator()(std::size_t row, std::size_t which, double value)
    {
        Kept& kept = kept_[row][which];
        if (!kept.known || std::memcmp(&kept.value, &value, sizeof value) != 0) {
            kept = Kept{true, value, number_(value)};
        }
        return kept.text;
    }

private:
    struct Kept {
        bool known = false;
        double value = 0;
        std::string text;
    };
    const NumberTexts& number_;
    static inline char mark_ = 0;
    static inline std::vector<std::array<Kept, PerRow>> kept_;
};

// The rows packed for the page, which unpacks them into objects
// (engine.js): one transfer for the numbers, two for the texts, rather than
// one for each field of each row.
constexpr std::size_t kNumbersPerRow = 6;  // dataRow, Ld, Cd, Fo, offsetHz, group
constexpr std::size_t kTextsPerRow = 5;    // Ld, Cd, Fo, offset, note

val PackedRows(const sets::CrystalTable& table, const std::vector<std::size_t>& pageRowOf,
               std::size_t pageRows, const std::vector<std::size_t>& groupOf)
{
    const NumberTexts number(table.format);
    KeptRowTexts kept(number, table.rows.size());
    const auto median = sets::MedianFoKHz(table);
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> numbers(pageRows * kNumbersPerRow, none);
    // A row whose cells are all empty is no part of the set: it keeps the
    // kind "empty" and no texts.
    std::vector<std::string> kinds(pageRows, "empty");
    std::vector<std::string> texts(pageRows * kTextsPerRow);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        const std::size_t at = pageRowOf[i];
        double* const values = &numbers[at * kNumbersPerRow];
        std::string* const text = &texts[at * kTextsPerRow];
        kinds[at] = KindName(row.kind);
        values[0] = static_cast<double>(row.number);
        if (row.HasResult()) {
            values[1] = row.Ld;
            values[2] = row.Cd;
            values[3] = row.Fo;
            text[0] = kept(i, 0, row.Ld);
            text[1] = kept(i, 1, row.Cd);
            text[2] = kept(i, 2, row.Fo);
        }
        if (row.IsSound() && median) {
            values[4] = sets::FoOffsetHz(row.Fo, *median);
            text[3] = kept(i, 3, values[4]);
        }
        if (groupOf[i] != 0)
            values[5] = static_cast<double>(groupOf[i]);
        text[4] = Utf8(row.note, table.format.encoding);
    }
    val packed = val::object();
    packed.set(
        "numbers",
        val::global("Float64Array").new_(emscripten::typed_memory_view(numbers.size(), numbers.data())));
    packed.set("numbersPerRow", static_cast<double>(kNumbersPerRow));
    packed.set("textsPerRow", static_cast<double>(kTextsPerRow));
    packed.set("kinds", filter::List(kinds, filter::JsonText));
    packed.set("texts", filter::List(texts, filter::JsonText));
    return packed;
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

const char* WarningKindName(filter::WarningKind kind)
{
    switch (kind) {
    case filter::WarningKind::NoC0:
        return "noC0";
    case filter::WarningKind::CrystalWithoutC0:
        return "crystalWithoutC0";
    case filter::WarningKind::RowsNotSound:
        return "rowsNotSound";
    case filter::WarningKind::LowQ:
        return "lowQ";
    case filter::WarningKind::MeasuredReference:
        return "measuredReference";
    case filter::WarningKind::PredistortionTooLowQ:
        return "predistortionTooLowQ";
    case filter::WarningKind::PredistortionDeparture:
        return "predistortionDeparture";
    }
    return "";
}

// The warnings as the command line words them ("warnings") and as what they
// are with their values ("notices"), which the page words in its own terms.
void SetWarnings(val& object, const std::vector<filter::RunWarning>& warnings)
{
    object.set("warnings", Strings(filter::WarningLines(warnings)));
    val notices = val::array();
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        const auto& warning = warnings[i];
        val notice = val::object();
        notice.set("kind", WarningKindName(warning.kind));
        notice.set("rows", static_cast<double>(warning.rows));
        notice.set("roundingDb", warning.roundingDb);
        notice.set("lossDb", warning.lossDb);
        notice.set("fileName", warning.fileName);
        notice.set("referenceOhm", warning.referenceOhm);
        notice.set("sourceOhm", warning.sourceOhm);
        notice.set("loadOhm", warning.loadOhm);
        notice.set("dissipation", warning.dissipation);
        notice.set("limit", warning.limit);
        notice.set("rippleDb", warning.rippleDb);
        notice.set("bandPercent", warning.bandPercent);
        notices.set(i, notice);
    }
    object.set("notices", notices);
}

val FilterFailure(const std::string& message, const std::vector<filter::RunWarning>& warnings)
{
    val object = val::object();
    object.set("ok", false);
    object.set("message", message);
    SetWarnings(object, warnings);
    return object;
}

// The message the page shows for a run's problem.
std::string ProblemMessage(const filter::RunProblem& problem)
{
    return problem.kind == filter::RunProblemKind::TableLine
        ? "line " + std::to_string(problem.line) + ": " + problem.message
        : problem.message;
}

// The run the page shows. A measured file that cannot be used fails the
// command; the page names it and shows the design without it.
PageFilter RunFor(const sets::CrystalTable& table, const cli::FilterCommandLine& line, const val& model)
{
    PageFilter shown{{}, line, std::nullopt, {}};
    filter::AsBuiltRequest asBuilt{line.parts, std::nullopt, std::nullopt};
    if (!line.measuredPath.empty())
        asBuilt.measured = filter::MeasuredInput{line.measuredPath, model["measured"]["bytes"].as<std::string>()};
    const filter::CrystalChoice choice = cli::CrystalChoiceOf(line);
    auto run = filter::RunFilter(table, choice, line.request, line.fit, asBuilt);
    if (run.problem && run.problem->kind == filter::RunProblemKind::Measured) {
        const auto& problem = *run.problem;
        shown.measuredProblem = line.measuredPath
            + (problem.line > 0 ? ": line " + std::to_string(problem.line) : std::string()) + ": "
            + problem.message;
        asBuilt.measured.reset();
        run = filter::RunFilter(table, choice, line.request, line.fit, asBuilt);
    }
    if (run.problem)
        shown.problem = ProblemMessage(*run.problem);
    shown.run = std::move(run);
    return shown;
}

const char* FigureKey(filter::Figure figure)
{
    switch (figure) {
    case filter::Figure::Bandwidth:
        return "bandwidth";
    case filter::Figure::Centre:
        return "centre";
    case filter::Figure::Ripple:
        return "ripple";
    case filter::Figure::Loss:
        return "loss";
    case filter::Figure::DelayCentre:
        return "delayCentre";
    case filter::Figure::DelayMax:
        return "delayMax";
    case filter::Figure::DelayVariation:
        return "delayVariation";
    }
    return "";
}

// The rows of two figures side by side (the as-built and the measured
// tables); NaN, where a curve shows no band, is null.
val BesideObjects(const std::vector<filter::FigureBeside>& rows)
{
    const auto number = [](double value) { return std::isfinite(value) ? val(value) : val::null(); };
    val array = val::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        val object = val::object();
        object.set("figure", FigureKey(row.figure));
        object.set("first", number(row.first));
        object.set("second", number(row.second));
        object.set("unit", std::string(row.unit));
        object.set("difference", number(row.difference));
        object.set("differenceUnit", std::string(row.differenceUnit));
        array.set(i, object);
    }
    return array;
}

filter::Performance PerformanceOf(const filter::FilterDesign& design) { return {design.figures, design.asked}; }

val DesignedFilter(const sets::CrystalTable& table, const cli::FilterCommandLine& line, const val& model)
{
    const PageFilter shown = RunFor(table, line, model);
    const filter::FilterRun& run = *shown.run;
    if (run.problem)
        return FilterFailure(shown.problem, run.warnings);
    val object = val::object();
    object.set("ok", true);
    object.set("title", run.title);
    SetWarnings(object, run.warnings);
    // What `ldfo-calc filter --json` prints: the object and a line end.
    object.set("json", filter::RunJson(run) + "\n");
    object.set("spice", filter::SpiceNetlist(run.Shown(), run.title));
    object.set("responseSvg", filter::RunPlotSvg(run, line.request.bandwidthHz));
    // The as-built and measured figures beside the ones they are compared
    // with, as the command's text sets them.
    val beside = val::object();
    if (run.built)
        beside.set("parts", BesideObjects(filter::FiguresBeside(PerformanceOf(*run.built), PerformanceOf(*run.design),
                                                                &run.built->delay, &run.design->delay)));
    if (run.measured) {
        beside.set("measured", BesideObjects(filter::FiguresBeside(run.measured->figures,
                                                                   PerformanceOf(run.Shown()), nullptr, nullptr)));
        const auto warning = filter::ReferenceWarning(run.measured->curve, run.design->ladder, run.measured->name);
        object.set("referenceWarning", warning ? val(filter::WarningLine(*warning)) : val::null());
    }
    object.set("beside", beside);
    object.set("measuredProblem", shown.measuredProblem);
    return object;
}

// What the filter's answer depends on: every option of the page's model
// (its rows aside) and the crystals the filter takes from the table, to the
// last bit; an edit of a crystal it does not take leaves the key as it was.
std::string FilterKey(const val& model, const sets::CrystalTable& table, const filter::CrystalChoice& choice)
{
    val options = val::global("Object").call<val>("assign", val::object(), model);
    for (const char* unused : {"rows", "rowNumbers", "setPlot"})
        options.delete_(unused);
    std::string key = val::global("JSON").call<std::string>("stringify", options);
    key += calc::DecimalSeparator();  // the mark the options' numbers are read with
    const auto put = [&key](double value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto chosen = filter::ChooseCrystals(table, choice);
    if (const auto* problem = std::get_if<filter::ChoiceProblem>(&chosen)) {
        key += "\nproblem " + std::to_string(problem->line) + ' ' + problem->message;
        return key;
    }
    const auto& crystals = std::get<filter::ChosenCrystals>(chosen);
    key += "\ncrystals " + std::to_string(crystals.c0Known) + ' ' + std::to_string(crystals.rowsNotSound);
    for (const auto& crystal : crystals.crystals) {
        key += '\n' + crystal.id + '\0';
        for (const double value : {crystal.ldMilliHenry, crystal.cdFemtoFarad, crystal.foKiloHertz, crystal.c0PicoFarad})
            put(value);
        key += crystal.rmOhm ? 'r' : '-';
        put(crystal.rmOhm.value_or(0));
        key += crystal.unloadedQ ? 'q' : '-';
        put(crystal.unloadedQ.value_or(0));
    }
    return key;
}

// The filter's answer, designed again only when what it depends on changed.
val FilterObject(const sets::CrystalTable& table, const cli::FilterCommandLine& line, const val& model)
{
    static std::string lastKey;
    static val last = val::undefined();
    std::string key = FilterKey(model, table, cli::CrystalChoiceOf(line));
    if (last.isUndefined() || key != lastKey) {
        last = DesignedFilter(table, line, model);
        lastKey = std::move(key);
    }
    return last;
}

JigTexts JigOf(const val& object)
{
    return {Text(object, "C1"), Text(object, "C2"), Text(object, "C3"), Text(object, "Cs")};
}

MatchTexts MatchOf(const val& object)
{
    return {Text(object, "size"), Text(object, "ldTolerance"), Text(object, "maxSpread")};
}

FilterTexts FilterOf(const val& object, const val& model)
{
    FilterTexts texts;
    texts.group = Text(object, "group");
    texts.type = Text(object, "type");
    texts.bandwidth = Text(object, "bandwidth");
    texts.ripple = Text(object, "ripple");
    texts.qu = Text(object, "qu");
    texts.termination = Text(object, "termination");
    texts.c0 = Text(object, "c0");
    texts.system = Text(object, "system");
    texts.fit = object["fit"].isTrue();
    texts.predistort = object["predistort"].isTrue();
    texts.parts = Text(object, "parts");
    texts.parallel = object["parallel"].isTrue();
    // The measured file: its name and bytes (a Uint8Array), beside the options.
    const val measured = model["measured"];
    if (IsObject(measured) && !measured["bytes"].isUndefined())
        texts.measuredName = Text(measured, "name");
    return texts;
}

ToleranceTexts ToleranceOf(const val& object)
{
    return {Text(object, "tolerance"), Text(object, "foError"),         Text(object, "c0Error"),
            Text(object, "trials"),    Text(object, "seed"),            Text(object, "acceptBandwidth"),
            Text(object, "acceptRipple")};
}

// The page's model read as `ldfo-calc set` would read it: its table, without
// the rows that are all empty, the options, and the groups.
struct PreparedSet {
    PageTable page;
    std::size_t pageRows = 0;
    std::vector<std::size_t> pageRowOf;  // the page's row of each table row
    JigTexts jig;
    MatchTexts matchTexts;
    cli::SetCommandLine set;
    std::string matchProblem;  // the matching options, refused
    std::string matchProblemOption;
    TableBytes written;
    std::optional<sets::CrystalTable> table;  // none when it cannot be read
    std::string tableProblem;
    std::vector<sets::RowGroup> groups;
};

PreparedSet Prepare(const val& model)
{
    PreparedSet prepared;
    PageTable& page = prepared.page;
    page.format = FormatOf(model["format"]);
    page.header = StringsOf(model["header"]);
    const val rowsGiven = model["rows"];
    prepared.pageRows = rowsGiven.isArray() ? rowsGiven["length"].as<unsigned>() : 0;
    for (std::size_t i = 0; i < prepared.pageRows; ++i) {
        auto cells = StringsOf(rowsGiven[i]);
        if (AllEmpty(cells))
            continue;
        page.rows.push_back(std::move(cells));
        prepared.pageRowOf.push_back(i);
    }

    prepared.jig = JigOf(model["jig"]);
    prepared.matchTexts = MatchOf(model["match"]);
    prepared.set = ParseSetOptions(prepared.jig, prepared.matchTexts);
    if (!prepared.set.problem.empty()) {
        prepared.matchProblem = prepared.set.problem;
        prepared.matchProblemOption = prepared.set.problemOption;
        prepared.set = ParseSetOptions(prepared.jig, std::nullopt);
    }

    prepared.written = WriteTableBytes(page);
    try {
        auto input = sets::TableInput::FromBytes(prepared.written.bytes);
        prepared.table.emplace(sets::ReadTable(*input, sets::ReadOptions{prepared.set.setTexts}));
    } catch (const sets::UnreadableTable& problem) {
        prepared.tableProblem = UnreadableMessage(problem);
    }
    if (prepared.table && prepared.table->rows.size() != page.rows.size()) {
        prepared.table.reset();
        prepared.tableProblem = "the table read back has another number of rows";
    }
    const auto& set = prepared.set;
    if (prepared.table && set.match)
        prepared.groups =
            sets::MatchTable(*prepared.table, {*set.match, set.ldTolerancePercent, set.maxSpreadHz});
    return prepared;
}

val ComputeModel(const val& model)
{
    const PreparedSet prepared = Prepare(model);
    const auto& pageRowOf = prepared.pageRowOf;
    val result = val::object();
    val problems = val::object();
    result.set("stale", false);
    if (!prepared.matchProblem.empty()) {
        problems.set("match", prepared.matchProblem);
        problems.set("matchOption", prepared.matchProblemOption);
    }

    val lossy = val::array();
    for (std::size_t i = 0; i < prepared.written.lossyCells.size(); ++i) {
        const auto [row, column] = prepared.written.lossyCells[i];
        val cell = val::object();
        cell.set("row", row < 0 ? val::null() : val(static_cast<double>(pageRowOf[row])));
        cell.set("column", static_cast<double>(column));
        lossy.set(i, cell);
    }
    result.set("lossyCells", lossy);

    if (!prepared.table) {
        result.set("tableProblem", prepared.tableProblem);
        result.set("optionProblems", problems);
        result.set("rows", val::array());
        result.set("groups", val::array());
        result.set("groupTableHeader", val::array());
        result.set("setPlotSvg", val::null());
        result.set("filter", val::null());
        return result;
    }

    const sets::CrystalTable& table = *prepared.table;
    const auto& groups = prepared.groups;
    result.set("rows",
               PackedRows(table, pageRowOf, prepared.pageRows, sets::GroupOfEachRow(table, groups)));
    result.set("groups", GroupObjects(table, groups, pageRowOf));
    result.set("groupTableHeader",
               Strings({"group", "spread_Hz", "Fo_mean_kHz", "Ld_min_mH", "Ld_max_mH", "members"}));
    // The page asks for the plot of a large set only when it is to be
    // shown or saved: placing its labels takes longer than all the rest.
    const val plotWanted = model["setPlot"];
    if (plotWanted.isUndefined() || plotWanted.isTrue())
        result.set("setPlotSvg", sets::SetPlotSvg(table, groups));
    else
        result.set("setPlotSvg", val::null());

    const val filterModel = model["filter"];
    if (IsObject(filterModel)) {
        const FilterTexts filterTexts = FilterOf(filterModel, model);
        const cli::FilterCommandLine line = ParseFilterOptions(prepared.jig, prepared.matchTexts, filterTexts);
        if (!line.problem.empty()) {
            problems.set("filter", line.problem);
            problems.set("filterOption", line.problemOption);
            val failure = FilterFailure(line.problem, {});
            failure.set("option", line.problemOption);
            result.set("filter", failure);
        } else {
            result.set("filter", FilterObject(table, line, model));
            // The tolerance fields are read as the command reads them, for
            // their message; the trials run only when asked (ToleranceEntry.cpp).
            if (IsObject(model["tolerance"])) {
                const auto withTolerance = ParseFilterOptions(prepared.jig, prepared.matchTexts, filterTexts,
                                                              ToleranceOf(model["tolerance"]));
                if (!withTolerance.problem.empty())
                    problems.set("tolerance", withTolerance.problem);
            }
        }
    } else {
        result.set("filter", val::null());
    }
    result.set("optionProblems", problems);
    return result;
}

// The files of the set, written only when asked for: what `ldfo-calc set`
// writes, and its --groups table; none for options it would refuse.
val SaveModel(const val& model)
{
    const PreparedSet prepared = Prepare(model);
    val result = val::object();
    if (!prepared.table) {
        result.set("problem", prepared.tableProblem);
        return result;
    }
    if (!prepared.matchProblem.empty()) {
        result.set("matchProblem", prepared.matchProblem);
        result.set("matchProblemOption", prepared.matchProblemOption);
        return result;
    }
    std::ostringstream saved;
    sets::WriteResultTable(saved, *prepared.table, prepared.groups, prepared.set.match.has_value());
    result.set("bytes", Bytes(saved.str()));
    result.set("fileName", "crystals-results.csv");
    std::ostringstream groupTable;
    sets::WriteGroupTable(groupTable, *prepared.table, prepared.groups);
    result.set("groupTable", Bytes(groupTable.str()));
    return result;
}

// The set plot alone, drawn whatever the size of the set; none when the
// table cannot be read.
val SetPlotModel(const val& model)
{
    const PreparedSet prepared = Prepare(model);
    val result = val::object();
    result.set("setPlotSvg",
               prepared.table ? val(sets::SetPlotSvg(*prepared.table, prepared.groups)) : val::null());
    return result;
}

FixtureTexts FixtureOf(const val& object)
{
    return {Text(object, "r0"), Text(object, "throughLoss"), Text(object, "stray"), Text(object, "ppm")};
}

// The page's files, { name, bytes } each, the bytes a Uint8Array.
std::vector<sweep::NamedFile> FilesOf(const val& array)
{
    std::vector<sweep::NamedFile> files;
    if (!array.isArray())
        return files;
    const unsigned length = array["length"].as<unsigned>();
    for (unsigned i = 0; i < length; ++i) {
        const val file = array[i];
        sweep::NamedFile named{Text(file, "name"), {}, {}};
        if (IsObject(file) && IsObject(file["bytes"]))
            named.bytes = file["bytes"].as<std::string>();
        else
            named.unreadable = "the browser gave no bytes of it";
        files.push_back(std::move(named));
    }
    return files;
}

// The fixture fields read as `ldfo-calc sweep` reads its options, for the
// files given: each field's own message, and the command line as a whole.
struct PreparedSweeps {
    std::vector<sweep::NamedFile> files;
    cli::SweepCommandLine line;
    val problems = val::object();
    bool refused = false;
};

PreparedSweeps PrepareSweeps(const val& model)
{
    PreparedSweeps prepared;
    prepared.files = FilesOf(model["files"]);
    std::vector<std::string> names;
    for (const auto& file : prepared.files)
        names.push_back(file.name);
    const FixtureTexts fixture = FixtureOf(model["fixture"]);
    const char mark = calc::DecimalSeparator();
    for (const auto& [key, field] : {std::pair{"r0", &FixtureTexts::r0}, std::pair{"throughLoss", &FixtureTexts::throughLoss},
                                     std::pair{"stray", &FixtureTexts::stray}, std::pair{"ppm", &FixtureTexts::ppm}}) {
        FixtureTexts alone;
        alone.*field = fixture.*field;
        const auto line = ParseSweepOptions(alone, mark, {"sweep.s2p"});
        if (!line.problem.empty()) {
            prepared.problems.set(key, line.problem);
            prepared.refused = true;
        }
    }
    prepared.line = ParseSweepOptions(fixture, mark, names);
    // No files: the fields alone are checked.
    if (names.empty())
        prepared.refused = true;
    else if (!prepared.line.problem.empty() && !prepared.refused) {
        prepared.problems.set("fixture", prepared.line.problem);
        prepared.refused = true;
    }
    return prepared;
}

// The sweeps as `ldfo-calc sweep` fits them: the table it writes, that
// table opened as the page opens any, and each file's row and notes.
val SweepsModel(const val& model)
{
    PreparedSweeps prepared = PrepareSweeps(model);
    val result = val::object();
    result.set("problems", prepared.problems);
    if (prepared.refused) {
        result.set("ok", false);
        return result;
    }
    const sweep::SweepRun run = sweep::RunSweeps(prepared.files, prepared.line.options);
    if (!run.problem.empty()) {
        result.set("ok", false);
        result.set("message", run.problem);
        return result;
    }
    const std::string table = sweep::SweepTable(run, prepared.line.options.decimalMark);
    result.set("ok", true);
    result.set("bytes", Bytes(table));
    result.set("opened", Open(table));
    result.set("warnings", Strings(run.warnings));
    val crystals = val::array();
    std::size_t failed = 0;
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
        const auto& row = run.rows[i];
        val crystal = val::object();
        crystal.set("id", row.id);
        crystal.set("file", row.file);
        crystal.set("failed", row.Failed());
        crystal.set("notes", Strings(row.notes));
        crystals.set(i, crystal);
        failed += row.Failed() ? 1 : 0;
    }
    result.set("crystals", crystals);
    result.set("failed", static_cast<double>(failed));
    return result;
}

// The panel of `ldfo-calc sweep --plot` for the files given (the page
// gives one crystal's), with the same fixture.
val SweepPlotModel(const val& model)
{
    PreparedSweeps prepared = PrepareSweeps(model);
    val result = val::object();
    result.set("problems", prepared.problems);
    if (prepared.refused)
        return result;
    const sweep::SweepRun run = sweep::RunSweeps(prepared.files, prepared.line.options);
    if (!run.problem.empty())
        result.set("message", run.problem);
    else
        result.set("svg", sweep::SweepPlotSvg(run));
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

// An entry's answer, or the one message for a failure no input should cause.
val Guarded(val (*entry)(const val&), const val& model)
{
    try {
        return entry(model);
    } catch (const std::exception& failure) {
        val object = val::object();
        object.set("stale", false);
        object.set("failure", Unexpected(failure));
        return object;
    }
}

}  // namespace

PageFilter RunPageFilter(const val& model, bool withTolerance)
{
    PageFilter shown;
    const PreparedSet prepared = Prepare(model);
    if (!prepared.table) {
        shown.problem = prepared.tableProblem;
        return shown;
    }
    const val filterModel = model["filter"];
    if (!IsObject(filterModel)) {
        shown.problem = "--bandwidth is required";
        return shown;
    }
    const cli::FilterCommandLine line = ParseFilterOptions(
        prepared.jig, prepared.matchTexts, FilterOf(filterModel, model),
        withTolerance && IsObject(model["tolerance"]) ? std::optional(ToleranceOf(model["tolerance"])) : std::nullopt);
    if (!line.problem.empty()) {
        shown.line = line;
        shown.problem = line.problem;
        return shown;
    }
    // The run carries no tolerance (RunFor asks for none): its trials are run apart.
    shown = RunFor(*prepared.table, line, model);
    if (shown.run && shown.run->problem)
        shown.run.reset();
    return shown;
}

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
        // ldfo's own result columns of a table it wrote: recomputed, never typed.
        std::vector<int> results;
        if (const auto& own = table.header.Results())
            for (const int column : {own->ld, own->cd, own->fo, own->group, own->note})
                if (column >= 0)
                    results.push_back(column);
        std::sort(results.begin(), results.end());
        val resultColumns = val::array();
        for (std::size_t i = 0; i < results.size(); ++i)
            resultColumns.set(i, results[i]);
        object.set("resultColumns", resultColumns);
        return object;
    } catch (const sets::UnreadableTable& problem) {
        return Failure(UnreadableMessage(problem));
    } catch (const std::exception& failure) {
        return Failure(Unexpected(failure));
    }
}

val Compute(const val& model) { return Guarded(ComputeModel, model); }

val Save(const val& model) { return Guarded(SaveModel, model); }

val SetPlot(const val& model) { return Guarded(SetPlotModel, model); }

val Sweeps(const val& model) { return Guarded(SweepsModel, model); }

val SweepPlot(const val& model) { return Guarded(SweepPlotModel, model); }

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
    emscripten::function("saveModel", &workbench::Save);
    emscripten::function("setPlotModel", &workbench::SetPlot);
    emscripten::function("setDecimalSymbol", &workbench::SetDecimalSymbol);
    emscripten::function("sweepsModel", &workbench::Sweeps);
    emscripten::function("sweepPlotModel", &workbench::SweepPlot);
}
