// Reading crystal tables: the format found from the bytes, each row's
// result bit for bit that of the Calculate road on the same six texts, and
// every way a table can be unreadable.
#include "sets/TableReader.h"
#include "sets/UnreadableTable.h"

#include "calc/ArithmeticMode.h"
#include "calc/DecimalSeparator.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using sets::Encoding;
using sets::RowKind;

class TableReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc::SetupArithmeticMode();
        calc::SetDecimalSeparator(',');
    }
};

sets::CrystalTable Read(std::string bytes, const sets::ReadOptions& options = {})
{
    auto input = sets::TableInput::FromBytes(std::move(bytes));
    return sets::ReadTable(*input, options);
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The road on six code page 1251 texts: Ld, Cd, Fo or the message.
struct RoadResult {
    bool failed = false;
    std::string message;
    double Ld = 0, Cd = 0, Fo = 0;
};

RoadResult Road(const calc::FieldTexts& texts)
{
    RoadResult result;
    try {
        calc::RunRoad(texts);
        result.Ld = calc::Ld, result.Cd = calc::Cd, result.Fo = calc::Fo;
    } catch (const calc::Exception& failure) {
        result.failed = true;
        result.message = calc::ErrorDisplayText(failure.Message);
    }
    return result;
}

TEST_F(TableReader, EachRowIsTheRoadOnItsTexts)
{
    // C1 and C3 from the table, C2 and Cs from the set's texts.
    const std::vector<calc::FieldTexts> rows{
        {"22", "820", "330", "6,3", "8862,531", "8866,043"},
        {"22", "820", "330", "6,3", "8866,043", "8862,531"},  // swapped: not physical
        {"0", "820", "330", "6,3", "8862,531", "8866,043"},   // division by zero
        {"22", "820", "330", "6,3", "abc", "8866,043"},
        {"21.7", "820", "1e3", "6,3", "10000.123", "10003,9"},
        {"22", "820", "330", "6,3", "1e400", "8866,043"},
        {"22", "820", "330", "6,3", "8862531e-3", "8,866043e3"},
    };
    std::string table = "C1;F1 (kHz);F2 (kHz);C3 pF\n";
    for (const auto& texts : rows)
        table += texts[0] + ";" + texts[4] + ";" + texts[5] + ";" + texts[2] + "\n";
    const auto read = Read(table);
    ASSERT_EQ(read.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const auto& row = read.rows[i];
        const auto expected = Road(rows[i]);
        EXPECT_EQ(row.number, static_cast<long>(i + 1));
        EXPECT_EQ(row.line, static_cast<long>(i + 2));
        if (expected.failed) {
            EXPECT_EQ(row.kind, RowKind::Failed);
            EXPECT_EQ(row.note, expected.message);
            continue;
        }
        EXPECT_EQ(Bits(row.Ld), Bits(expected.Ld));
        EXPECT_EQ(Bits(row.Cd), Bits(expected.Cd * 1000));  // fF
        EXPECT_EQ(Bits(row.Fo), Bits(expected.Fo));
        const bool physical = expected.Ld > 0 && expected.Cd > 0;
        EXPECT_EQ(row.kind, physical ? RowKind::Sound : RowKind::NotPhysical);
        EXPECT_EQ(row.note.empty(), physical);
    }
    EXPECT_EQ(read.rows[0].Ld, 13.71526750249538);
    EXPECT_EQ(read.rows[0].Fo, 8862.099725242651);
    EXPECT_EQ(read.rows[2].note, "Floating point division by zero.");
    EXPECT_EQ(read.rows[3].note, "'abc' is not a valid floating point value.");
}

TEST_F(TableReader, SetTextsFillMissingColumns)
{
    sets::ReadOptions options;
    options.setTexts[0] = "20";
    options.setTexts[3] = "5";
    const auto read = Read("F1,F2\n8862.531,8866.043\n", options);
    const auto expected = Road({"20", "820", "330", "5", "8862.531", "8866.043"});
    EXPECT_EQ(Bits(read.rows.at(0).Ld), Bits(expected.Ld));
}

TEST_F(TableReader, FormatFromTheBytes)
{
    struct Case {
        std::string bytes;
        char delimiter;
        Encoding encoding;
        bool bom, crlf;
        std::vector<std::string> firstRow;
    };
    const Case cases[] = {
        {"F1,F2\n1,2\n", ',', Encoding::Utf8, false, false, {"1", "2"}},
        {"F1;F2;x,y\n1,5;2;z\n", ';', Encoding::Utf8, false, false, {"1,5", "2", "z"}},
        {"F1\tF2\tx,y\n1,5\t2\tz\n", '\t', Encoding::Utf8, false, false, {"1,5", "2", "z"}},
        {"\xEF\xBB\xBF"
         "F1;F2\r\n1;2\r\n",
         ';',
         Encoding::Utf8,
         true,
         true,
         {"1", "2"}},
        {"F1;F2\r\n1;2", ';', Encoding::Utf8, false, true, {"1", "2"}},
        {"\n\nF1;F2\n\n\n1;2\n\n", ';', Encoding::Utf8, false, false, {"1", "2"}},
        // Quoted cells: the delimiter, a line break and "" inside.
        {"F1,F2,id\n\"1,5\",\"2\",\"a\r\nb \"\"c\"\"\"\n",
         ',',
         Encoding::Utf8,
         false,
         false,
         {"1,5", "2", "a\r\nb \"c\""}},
        {"F1,F2\n\"1\"5,2\r\n", ',', Encoding::Utf8, false, false, {"15", "2"}},
        {"F1,F2\n1\"5,\"\"\n", ',', Encoding::Utf8, false, false, {"1\"5", ""}},
        // Code page 1251: "Примечание" and "Ёлка" are not UTF-8.
        {"F1;F2;\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5\n1;2;\xA8\xEB\xEA\xE0\n",
         ';',
         Encoding::Cp1251,
         false,
         false,
         {"1", "2", "\xA8\xEB\xEA\xE0"}},
        {"F1;F2;Примечание\n1;2;Ёлка\n", ';', Encoding::Utf8, false, false, {"1", "2", "Ёлка"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto read = Read(c.bytes);
        EXPECT_EQ(read.format.delimiter, c.delimiter);
        EXPECT_EQ(read.format.encoding, c.encoding);
        EXPECT_EQ(read.format.byteOrderMark, c.bom);
        EXPECT_EQ(read.format.crlf, c.crlf);
        ASSERT_EQ(read.rows.size(), 1u);
        EXPECT_EQ(read.rows[0].cells, c.firstRow);
    }
}

TEST_F(TableReader, BlankLinesCountForLineNumbers)
{
    const auto read = Read("F1,F2,id\n\n\"1\n\",2,a\n\r\n3,4,\"b\n\nc\"\n5,6,d");
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[0].line, 3);
    EXPECT_EQ(read.rows[1].line, 6);
    EXPECT_EQ(read.rows[2].line, 9);
    EXPECT_EQ(read.rows[2].number, 3);
}

TEST_F(TableReader, ColumnNamesWithUnits)
{
    const auto read = Read("  f1 (kHz) ;F2(кГц);cs pF;C1_pF;c2 [пФ];C3 (x);ID;Notes about it\n"
                           "8862,531;8866,043;6,3;22;820;330;A1;x\n");
    const auto& header = read.header;
    EXPECT_EQ(header.FieldColumn(0), 3);
    EXPECT_EQ(header.FieldColumn(1), 4);
    EXPECT_EQ(header.FieldColumn(2), 5);
    EXPECT_EQ(header.FieldColumn(3), 2);
    EXPECT_EQ(header.FieldColumn(4), 0);
    EXPECT_EQ(header.FieldColumn(5), 1);
    EXPECT_EQ(header.IdColumn(), 6);
    EXPECT_EQ(header.Find("notes about it"), 7);
    EXPECT_EQ(header.Find("C0"), -1);
    EXPECT_EQ(sets::RowId(header, read.rows.at(0)), "A1");
    EXPECT_EQ(read.rows[0].Ld, 13.71526750249538);
}

TEST_F(TableReader, RaggedRowsAreCarriedWithANote)
{
    const auto read = Read("id,F1,F2\n1,8862.531,8866.043\n2,8862.531\n3,8862.531,8866.043,extra\n");
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[0].kind, RowKind::Sound);
    EXPECT_EQ(read.rows[1].kind, RowKind::Ragged);
    EXPECT_EQ(read.rows[1].note, "ragged row: 2 cells where the header has 3");
    EXPECT_EQ(read.rows[2].cells.back(), "extra");
    EXPECT_EQ(read.rows[2].note, "ragged row: 4 cells where the header has 3");
}

TEST_F(TableReader, UnreadableTables)
{
    const std::string NoF1 =
        "no F1 column for oscillator readings, and no Fs, Lm or Cm column for motional parameters";
    struct Case {
        std::string bytes;
        long line;
        std::string problem;
    };
    const Case cases[] = {
        {"", 1, "no header: the table is empty"},
        {"\r\n\n", 1, "no header: the table is empty"},
        // A byte-order mark only counts first.
        {"\r\n\n\xEF\xBB\xBF", 3,
         "no F1 or F2 column for oscillator readings, and no Fs, Lm or Cm column for motional "
         "parameters"},
        {"\xEF\xBB\xBF", 1, "no header: the table is empty"},
        {"F2,C1\n1,2\n", 1, NoF1},
        {"\n\nF1;F2 (Hz) x\n", 3,
         "no F2 column for oscillator readings, and no Fs, Lm or Cm column for motional parameters"},
        {"F1,F2,f1 (kHz)\n", 1, "columns 1 (\"F1\") and 3 (\"f1 (kHz)\") have the same name"},
        {"id,F1,F2,ID\n", 1, "columns 1 (\"id\") and 4 (\"ID\") have the same name"},
        {"F1;F2;\xCF\xF0;\xEF\xF0\n", 1, "columns 3 (\"Пр\") and 4 (\"пр\") have the same name"},
        {"F1,F2\n1,2\n3,\"4\n5,6\n", 3, "a quote opened here is never closed"},
        {"F1,\"F2\n", 1, "a quote opened here is never closed"},
        // The header's own problem is found first.
        {"F2,x\n\"1\n", 1, NoF1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        try {
            Read(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const sets::UnreadableTable& problem) {
            EXPECT_EQ(problem.Line, c.line);
            EXPECT_EQ(std::string(problem.what()), c.problem);
        }
    }
    // Different names that code page 1251 lacks stay different.
    EXPECT_NO_THROW(Read("F1,F2,温度,湿度\n"));
}

TEST_F(TableReader, StreamsRowByRow)
{
    auto input = sets::TableInput::FromBytes("F1;F2\n8862,531;8866,043\n8866,043;8862,531\n");
    sets::TableReader reader(*input, {});
    sets::CrystalRow row;
    ASSERT_TRUE(reader.Next(row));
    EXPECT_TRUE(row.IsSound());
    ASSERT_TRUE(reader.Next(row));
    EXPECT_EQ(row.kind, RowKind::NotPhysical);
    EXPECT_EQ(row.note, "not a physical crystal: Ld and Cd are not positive");
    EXPECT_EQ(row.Ld, -13.71526750249538);
    EXPECT_FALSE(reader.Next(row));
}

}  // namespace
