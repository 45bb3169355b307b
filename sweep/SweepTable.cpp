// The table of a batch, as `set` and `filter` read it.
#include "RunSweeps.h"

#include "sets/TableWriter.h"

#include <sstream>

namespace sweep {

std::string SweepTable(const SweepRun& run, char decimalMark)
{
    std::ostringstream out;
    {
        sets::TableFormat format;
        format.delimiter = decimalMark == ',' ? ';' : ',';
        sets::TableWriter writer(out, format);
        for (const char* name : {"id", "Fs_kHz", "Lm_mH", "Cm_fF", "Rm_ohm", "Qu", "C0_pF", "Fp_kHz", "QL", "note"})
            writer.Cell(name);
        writer.EndRecord();
        const auto number = [&](double value) { writer.Cell(sets::ExactNumber(value, decimalMark)); };
        const auto optional = [&](const std::optional<double>& value) {
            if (value)
                number(*value);
            else
                writer.Cell("");
        };
        for (const SweepRow& row : run.rows) {
            writer.Cell(row.id);
            if (row.Failed()) {
                for (int i = 0; i < 8; ++i)
                    writer.Cell("");
            } else {
                const CrystalFigures& f = *row.analysis->figures;
                number(f.fsHz / 1e3);
                number(f.lmH * 1e3);
                number(f.cmF * 1e15);
                number(f.rmOhm);
                number(f.qu);
                optional(f.c0F ? std::optional<double>(*f.c0F * 1e12) : std::nullopt);
                optional(f.fpHz ? std::optional<double>(*f.fpHz / 1e3) : std::nullopt);
                number(f.ql);
            }
            std::string note;
            for (const std::string& text : row.notes)
                note += (note.empty() ? "" : "; ") + text;
            writer.Cell(note);
            writer.EndRecord();
        }
    }
    return out.str();
}

}  // namespace sweep
