// One sweep as a network analyser saved it, read from its file: Touchstone
// version 1 (*.s1p, *.s2p, or no such name), Touchstone version 2
// ([Version] 2.0), or a CSV export.
//
// Which kind a file is: a name *.csv is a CSV; otherwise the first line
// that is not blank nor a "!" comment decides: "#" is Touchstone 1's option
// line, "[" a Touchstone 2 keyword, a name *.sNp Touchstone 1 with its
// defaults (GHz, S, MA, R 50), a line with "," or ";" (or a tab and a word
// that is not a number) a CSV, anything else Touchstone 1 with its defaults.
// Only *.s1p and *.s2p among *.sNp names (and 1 or 2 [Number of Ports]).
//
// A CSV is split at ";" when its first line holds one (then "," is also a
// decimal mark, as with a tab), else at ",", else at tabs, else at spaces.
// Its first line names the columns when any of its cells is not a number:
//   - the frequency: a name with "freq", or "Hz", "kHz", "MHz", "GHz" or
//     "f" alone; a unit in the name holds (Hz when none);
//   - the magnitude in dB (a name with "dB" or "log mag"): of the
//     transmission when the name says S21, transmission, insertion, gain,
//     thru or through, or names no parameter; of the reflection (ports = 1)
//     when no such column exists and one says S11, reflection or return;
//   - the phase of that parameter (or one naming no parameter): a name with
//     "phase", "ang", "deg" or a degree sign, in degrees, or radians when it
//     says "rad"; an impedance's angle ("Theta") is not it;
//   - every other column is ignored.
//   A column named as a loss ("Transmission Loss", "Return Loss",
//   "Insertion Loss", "attenuation") holds the loss, positive dB for a
//   passive part, so S21 dB = -value. Some analysers write S21 dB (negative)
//   under such a name: when more than half of the column's values are
//   negative, they are taken as S21 dB as they stand. Any other dB column is
//   S21 (S11) in dB as it stands.
//   Without names, 2 or 3 columns are Hz, dB and degrees.
//
// Points may repeat a frequency (printed with too few digits) or fall back
// below the last one: a repeated frequency is one point, the mean of the
// complex values; a point that falls back is skipped; both are counted.
//
// Numbers are read in the C locale to the nearest double; anything else,
// and every other fault, is a FileProblem with the line it is on.
//
// The layer below, FilePoints.h, gives the points as the file writes them,
// one at a time, to readers that want them so (filter::ReadMeasured).
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace instrument {

// One sweep as a file holds it: frequencies rising, in Hz; at each the
// measured parameter as a complex ratio: S21 of a 2-port file (S12 of a
// Touchstone 2 file in [Matrix Format] Upper), S11 of a 1-port file, a
// CSV's transmission (or reflection). Without phase, the magnitude on the
// real axis.
struct Sweep {
    std::vector<double> hz;
    std::vector<std::complex<double>> s;
    bool hasPhase = true;
    int ports = 2;                       // 1: reflection (S11); 2: transmission (S21)
    std::optional<double> referenceOhm;  // the file's reference resistance: always in Touchstone (50 by
                                         // default), never in a CSV
    long repeatedPoints = 0;             // points merged or skipped because their frequency repeated or fell back
};

struct FileProblem {
    long line = 0;  // from 1, 0 when none
    std::string message;
};

using FileRead = std::variant<Sweep, FileProblem>;

// At least 3 different frequencies; fileName gives the kind (its folder is
// not looked at).
FileRead ReadInstrumentFile(std::string_view bytes, std::string_view fileName);

}  // namespace instrument
