// A batch of sweeps, one crystal each, into the table, the JSON and the
// picture that `ldfo-calc sweep` writes. The one entry for the command and
// the workbench page alike: files and options in, every byte out.
#pragma once

#include "Fixture.h"
#include "MeasuredPoints.h"
#include "SweepAnalysis.h"

#include <optional>
#include <string>
#include <vector>

namespace sweep {

struct NamedFile {
    std::string name;   // as given: the id is its name without folder and extension
    std::string bytes;
    std::string unreadable;  // not empty: why the file could not be opened; its row says so
};

struct SweepOptions {
    std::optional<FixtureKind> fixture;     // else series for 2-port files, reflection for 1-port
    std::optional<double> r0Ohm;            // else the file's reference, else 50
    std::optional<double> throughLossDb;
    std::optional<NamedFile> through;       // the fixture swept with a shorting link
    std::optional<double> strayPicoFarad;
    std::optional<NamedFile> open;          // the empty fixture swept
    double ppm = 0;
    char decimalMark = '.';                 // ',' makes the table ";"-delimited
};

struct SweepRow {
    std::string id, file;
    Fixture fixture;
    std::optional<MeasuredPoints> points;   // as fitted
    std::optional<SweepAnalysis> analysis;  // none when the file could not be read or used
    std::vector<std::string> notes;         // the failure, or the analysis's notes

    bool Failed() const { return !analysis || !analysis->figures; }
};

struct SweepRun {
    std::vector<SweepRow> rows;
    std::vector<std::string> warnings;
    std::string problem;  // not empty: a through or open file that cannot be used; nothing else is done
    std::optional<double> strayF;

    bool AllSound() const;
};

SweepRun RunSweeps(const std::vector<NamedFile>& files, const SweepOptions& options);

// id,Fs_kHz,Lm_mH,Cm_fF,Rm_ohm,Qu,C0_pF,Fp_kHz,QL,note: the exact doubles.
std::string SweepTable(const SweepRun& run, char decimalMark);
std::string SweepJson(const SweepRun& run);
std::string SweepPlotSvg(const SweepRun& run);

// The id of a file: its name without folder and extension.
std::string IdOf(const std::string& name);

}  // namespace sweep
