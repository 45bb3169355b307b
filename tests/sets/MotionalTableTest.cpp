// Tables of motional parameters: which header makes which kind, every unit
// a name may carry, numbers read to the nearest double, the results from
// the row's own values, the Cm check and the notes on a unit left out.
#include "sets/TableReader.h"
#include "sets/UnreadableTable.h"

#include "calc/ArithmeticMode.h"
#include "calc/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using sets::RowKind;
using sets::TableKind;

class MotionalTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc::SetupArithmeticMode();
        calc::SetDecimalSeparator('.');
    }
};

sets::CrystalTable Read(std::string bytes)
{
    auto input = sets::TableInput::FromBytes(std::move(bytes));
    return sets::ReadTable(*input);
}

std::string Problem(const std::string& bytes)
{
    try {
        Read(bytes);
    } catch (const sets::UnreadableTable& problem) {
        return problem.what();
    }
    return "read";
}

double Nearest(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST_F(MotionalTable, TheHeaderMakesTheKind)
{
    const std::pair<std::string, TableKind> kinds[] = {
        {"F1,F2", TableKind::Oscillator},
        {"F1,F2,Fs,Lm", TableKind::Oscillator},  // F1 and F2 decide
        {"Fs,Lm", TableKind::Motional},
        {"FO,CD", TableKind::Motional},
        {"fser;L1;R1;CP", TableKind::Motional},
        {"Fs (MHz),C1m (fF),ESR,q,C0", TableKind::Motional},
        {"F1,Fs,Lm", TableKind::Motional},  // F1 alone is no oscillator reading
        {"PART,FS,CM,LM,RM,QU,CO", TableKind::Motional},
    };
    for (const auto& [header, kind] : kinds) {
        SCOPED_TRACE(header);
        EXPECT_EQ(Read(header + "\n").header.Kind(), kind);
    }
    const std::pair<std::string, std::string> problems[] = {
        {"Fs,x",
         "no F1 or F2 column for oscillator readings, and no Lm or Cm column for motional parameters"},
        {"F2,Lm,Cm", "no F1 column for oscillator readings, and no Fs column for motional parameters"},
        {"Fs,Lm,Ld", "columns 2 (\"Lm\") and 3 (\"Ld\") both give the motional inductance"},
        {"Fs,Lm,Q,Qu (x)", "columns 3 (\"Q\") and 4 (\"Qu (x)\") both give the unloaded Q"},
        {"Fs (pF),Lm", "column 1 (\"Fs (pF)\"): the series frequency takes Hz, kHz, MHz"},
        {"Fs,Lm (kHz)", "column 2 (\"Lm (kHz)\"): the motional inductance takes H, mH, µH"},
        {"Fs,Lm,Q (x)", "column 3 (\"Q (x)\"): the unloaded Q takes no unit"},
        {"Fs,Lm,Rm,rm ohm", "columns 3 (\"Rm\") and 4 (\"rm ohm\") both give the motional resistance"},
    };
    for (const auto& [header, problem] : problems) {
        SCOPED_TRACE(header);
        EXPECT_EQ(Problem(header + "\n"), problem);
    }
}

// Each unit of each quantity, English and Russian, in each form of name.
TEST_F(MotionalTable, EveryUnit)
{
    using Value = std::function<double(const sets::CrystalRow&)>;
    const Value fo = [](const auto& row) { return row.Fo; };
    const Value ld = [](const auto& row) { return row.Ld; };
    const Value cd = [](const auto& row) { return row.Cd; };
    const Value rm = [](const auto& row) { return row.rmOhm.value_or(-1); };
    const Value c0 = [](const auto& row) { return row.c0PicoFarad.value_or(-1); };
    struct Case {
        std::string header, row;
        Value value;
        double expected;
    };
    const Case cases[] = {
        {"Fs,Lm mH", "7027674,34.316", fo, 7027.674},
        {"Fs (Hz),Lm mH", "7027674,34.316", fo, 7027.674},
        {"Fs kHz,Lm mH", "7027.674,34.316", fo, 7027.674},
        {"Fs_MHz,Lm mH", "7.027674,34.316", fo, 7027.674},
        {"Fs(Гц),Lm mH", "7027674,34.316", fo, 7027.674},
        {"Fs [кГц],Lm mH", "7027.674,34.316", fo, 7027.674},
        {"Fs МГц,Lm mH", "7.027674,34.316", fo, 7027.674},
        {"Fs kHz,Lm", "7027.674,0.034316", ld, 34.316},
        {"Fs kHz,Lm (H)", "7027.674,0.034316", ld, 34.316},
        {"Fs kHz,Lm mH", "7027.674,34.316", ld, 34.316},
        {"Fs kHz,Lm (uH)", "7027.674,34316", ld, 34.316},
        {"Fs kHz,Lm µH", "7027.674,34316", ld, 34.316},
        {"Fs kHz,Lm (Гн)", "7027.674,0.034316", ld, 34.316},
        {"Fs kHz,Lm_мГн", "7027.674,34.316", ld, 34.316},
        {"Fs kHz,Lm(мкГн)", "7027.674,34316", ld, 34.316},
        {"Fs kHz,Cm", "7027.674,1.4946e-14", cd, 14.946},
        {"Fs kHz,Cm F", "7027.674,1.4946e-14", cd, 14.946},
        {"Fs kHz,Cm (pF)", "7027.674,0.014946", cd, 14.946},
        {"Fs kHz,Cm_fF", "7027.674,14.946", cd, 14.946},
        {"Fs kHz,Cm (Ф)", "7027.674,1.4946e-14", cd, 14.946},
        {"Fs kHz,Cm пФ", "7027.674,0.014946", cd, 14.946},
        {"Fs kHz,Cm(фФ)", "7027.674,14.946", cd, 14.946},
        {"Fs kHz,Lm mH,Rm", "7027.674,34.316,18.39", rm, 18.39},
        {"Fs kHz,Lm mH,Rm (ohm)", "7027.674,34.316,18.39", rm, 18.39},
        {"Fs kHz,Lm mH,ESR Ω", "7027.674,34.316,18.39", rm, 18.39},
        {"Fs kHz,Lm mH,R1 (Ом)", "7027.674,34.316,18.39", rm, 18.39},
        {"Fs kHz,Lm mH,C0", "7027.674,34.316,3.2514e-12", c0, 3.2514},
        {"Fs kHz,Lm mH,C0 (pF)", "7027.674,34.316,3.2514", c0, 3.2514},
        {"Fs kHz,Lm mH,Cp (пФ)", "7027.674,34.316,3.2514", c0, 3.2514},
        {"Fs kHz,Lm mH,CO_Ф", "7027.674,34.316,3.2514e-12", c0, 3.2514},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const auto table = Read(c.header + "\n" + c.row + "\n");
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].kind, RowKind::Sound) << table.rows[0].note;
        EXPECT_EQ(c.value(table.rows[0]), c.expected);
    }
    // Code page 1251 names: "Lm (мкГн)", "Cm (пФ)".
    const auto cp1251 = Read("Fs kHz;Lm (\xEC\xEA\xC3\xED);C0 (\xEF\xD4)\n7027,674;34316;3,2514\n");
    EXPECT_EQ(cp1251.rows.at(0).Ld, 34.316);
    EXPECT_EQ(cp1251.rows[0].c0PicoFarad, 3.2514);
}

// The results in double from the row's own values: Ld and Fo as given,
// Cd from Fs and Lm; without Lm, Ld from Cm.
TEST_F(MotionalTable, ResultsFromTheRowsOwnValues)
{
    const auto table = Read("Fs,Lm,Cm\n7027674,0.034316,\n7027674,,1.4946e-14\n");
    const double omega = 2 * std::numbers::pi * 7027674.0;
    const auto& withLm = table.rows.at(0);
    EXPECT_EQ(withLm.Ld, 34.316);
    EXPECT_EQ(withLm.Fo, 7027.674);
    EXPECT_EQ(withLm.Cd, 1 / (omega * omega * 0.034316) * 1e15);
    const auto& withCm = table.rows.at(1);
    EXPECT_EQ(withCm.Cd, 1.4946e-14 * 1e15);
    EXPECT_EQ(withCm.Ld, 1 / (omega * omega * 1.4946e-14) * 1e3);
    EXPECT_TRUE(withCm.IsSound());
}

// Programs' numbers, read under either separator: the double nearest to
// the decimal text, not the extended value rounded once more.
TEST_F(MotionalTable, NumbersAreTheNearestDouble)
{
    const std::string texts[] = {"7027674", "1.4946e-14", "3,2514E-12",
                                 "1E+3",    "+0.5",       " 18.39 ",
                                 "2e",      ",5",         "9007199254740993.0000001"};
    for (const char separator : {'.', ','}) {
        calc::SetDecimalSeparator(separator);
        for (const auto& text : texts) {
            SCOPED_TRACE(std::string(1, separator) + " " + text);
            const auto table = Read("Fs;Lm;Rm\n7027674;0,034316;" + text + "\n");
            std::string plain = text;
            for (char& c : plain)
                c = c == ',' ? '.' : c;
            plain.erase(0, plain.find_first_not_of(" +"));
            plain = plain.substr(0, plain.find_last_not_of(" e") + 1);
            if (plain.front() == '.')
                plain.insert(plain.begin(), '0');
            EXPECT_EQ(table.rows.at(0).rmOhm, Nearest(plain));
        }
    }
    EXPECT_EQ(Read("Fs;Lm;Rm\n1;1;9007199254740993.0000001\n").rows[0].rmOhm, 9007199254740994.0);
    // The field text's grammar and messages, and the road's overflow.
    const auto bad =
        Read("Fs;Lm;Rm\n7027674;0.034316;1.5.5\n7027674;1e400;1\n7027674;0.034316;1e-400\n");
    EXPECT_EQ(bad.rows.at(0).kind, RowKind::Failed);
    EXPECT_EQ(bad.rows[0].note, "Rm: '1,5.5' is not a valid floating point value.");
    EXPECT_EQ(bad.rows[1].note, "Lm: Floating point overflow.");
    EXPECT_EQ(bad.rows[2].rmOhm, 0.0);
}

TEST_F(MotionalTable, TheCmCheck)
{
    // Fs and Lm give Cm = 14.94584 fF: within 0.1 % no note, beyond it one;
    // Cd_fF is that of Fs and Lm either way.
    const auto table = Read("Fs,Lm,Cm (fF)\n7027674,0.034316,14.946\n7027674,0.034316,14.96\n"
                            "7027674,0.034316,14.97\n7027674,0.034316,14.9\n");
    const std::string notes[] = {"", "", "Cm differs by 0.162 % from Cd_fF, the Cm that Fs and Lm give",
                                 "Cm differs by 0.307 % from Cd_fF, the Cm that Fs and Lm give"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(table.rows.at(i).IsSound());
        EXPECT_EQ(table.rows[i].note, notes[i]);
        EXPECT_EQ(table.rows[i].Cd, table.rows[0].Cd);
    }
}

// A column without a unit is in the SI unit, always; a value far outside a
// crystal's range gets a note naming the probable unit.
TEST_F(MotionalTable, AValueFarOutOfRangeGetsANote)
{
    struct Case {
        std::string header, row, note;
    };
    const Case cases[] = {
        {"Fs,Lm (H)", "7.027674,0.034316",
         "Fs has no unit, so 7.027674 is read in Hz: far below a crystal's, probably MHz"},
        {"Fs,Lm (H)", "455,0.034316",
         "Fs has no unit, so 455 is read in Hz: far below a crystal's, probably kHz"},
        {"Fs (MHz),Lm", "7.027674,150",
         "Lm has no unit, so 150 is read in H: far above a crystal's, probably mH"},
        {"Fs (MHz),Cm", "7.027674,14.946",
         "Cm has no unit, so 14.946 is read in F: far above a crystal's, probably fF"},
        {"Fs (MHz),Lm (mH),C0", "7.027674,34.316,3.2514",
         "C0 has no unit, so 3.2514 is read in F: far above a crystal's, probably pF"},
        {"Fs (MHz),Lm (mH),C0", "7.027674,34.316,3.2514e-12", ""},
        {"Fs (Hz),Lm (H)", "7.027674,0.034316", ""},  // a unit given is taken at its word
        {"Fs,Lm (H)", "2e9,1e-7", "Fs has no unit, so 2e9 is read in Hz: far above a crystal's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto row = Read(c.header + "\n" + c.row + "\n").rows.at(0);
        EXPECT_TRUE(row.IsSound());
        EXPECT_EQ(row.note, c.note);
    }
    EXPECT_EQ(Read("Fs,Lm (H)\n7.027674,0.034316\n").rows[0].Fo, 0.007027674);  // never rescaled
}

TEST_F(MotionalTable, RowsWithoutAResult)
{
    const auto table = Read("Fs,Lm,Cm,Qu,C0\n"
                            ",0.034316,,,\n"
                            "7027674,,,,\n"
                            "7027674,x,,,\n"
                            "-7027674,0.034316,,,\n"
                            "7027674,0.034316,,0,-1e-12\n"
                            "0,0.034316,,,\n"
                            "7027674,0.034316,,\n");
    const std::pair<RowKind, std::string> expected[] = {
        {RowKind::Failed, "no value for Fs"},
        {RowKind::Failed, "no value for Lm or Cm"},
        {RowKind::Failed, "Lm: 'x' is not a valid floating point value."},
        {RowKind::NotPhysical, "not a physical crystal: Fs is not positive"},
        {RowKind::NotPhysical, "not a physical crystal: Qu is not positive, C0 is negative"},
        {RowKind::Failed, "not a physical crystal: Fs is not positive"},
        {RowKind::Ragged, "ragged row: 4 cells where the header has 5"},
    };
    ASSERT_EQ(table.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.rows[i].kind, expected[i].first);
        EXPECT_EQ(table.rows[i].note, expected[i].second);
    }
    EXPECT_EQ(table.rows[3].Fo, -7027.674);  // the numbers stay, as for swapped F1 and F2
}

TEST_F(MotionalTable, TheIdColumn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"PART,FS,LM\nX1,7027674,0.034316\n", "X1"},
        {"x,Name,ID,Fs,Lm\na,b,c,7027674,0.034316\n", "b"},  // the first of them
        {"№;Fs;Lm\n7;7027674;0,034316\n", "7"},
        {"Fs,Lm\n7027674,0.034316\n", "1"},
        {"name,F1,F2\nq,8862.531,8866.043\n", "q"},
    };
    for (const auto& [bytes, id] : cases) {
        SCOPED_TRACE(bytes);
        const auto table = Read(bytes);
        EXPECT_EQ(sets::RowId(table.header, table.rows.at(0)), id);
    }
}

// ldfo's own result columns count as results only as a whole block at the
// end, after columns that make a table.
TEST_F(MotionalTable, ItsOwnResultColumns)
{
    const auto own = Read("id,Fs,Lm,note,Fo_kHz,Cd_fF,group,Ld_mH,note\n");
    ASSERT_TRUE(own.header.Results());
    EXPECT_EQ(own.header.Results()->fo, 4);
    EXPECT_EQ(own.header.Results()->group, 6);
    EXPECT_EQ(own.header.Results()->note, 8);
    EXPECT_EQ(own.header.Find("note"), 3);
    EXPECT_EQ(own.header.Column(sets::Quantity::Lm).column, 2);
    EXPECT_TRUE(Read("F1,F2,Ld_mH,Cd_fF,Fo_kHz,note\n").header.Results());
    // In other roles, as before: a note alone, or the inputs of a motional table.
    EXPECT_FALSE(Read("F1,F2,note\n").header.Results());
    EXPECT_FALSE(Read("F1,F2,Ld_mH,Fo_kHz,note\n").header.Results());
    const auto inputs = Read("id,Fo_kHz,Ld_mH,Cd_fF,note\nA,7027.674,34.316,14.9,x\n");
    EXPECT_FALSE(inputs.header.Results());
    EXPECT_EQ(inputs.header.Kind(), TableKind::Motional);
    EXPECT_EQ(inputs.rows.at(0).Ld, 34.316);
}

}  // namespace
