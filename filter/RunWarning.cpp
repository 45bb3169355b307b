#include "RunWarning.h"

#include "Shortest.h"
#include "TextColumns.h"

namespace filter {

std::string WarningLine(const RunWarning& warning)
{
    switch (warning.kind) {
    case WarningKind::NoC0:
        return "warning: no C0 column and no --c0, so C0 is taken as 0: the real filter will come out "
               "narrower";
    case WarningKind::CrystalWithoutC0:
        return "warning: a crystal has no C0 and there is no --c0, so its C0 is taken as 0: the real "
               "filter will come out narrower";
    case WarningKind::RowsNotSound:
        return "warning: " + std::to_string(warning.rows)
            + (warning.rows == 1 ? " row is not a sound crystal and stays"
                                 : " rows are not sound crystals and stay")
            + " out of the ladder";
    case WarningKind::LowQ:
        return "warning: the crystals' Q is too low for this shape: in the middle of the band the "
               "response lies up to "
            + Shortest(warning.roundingDb) + " dB below the lossless one, at a least loss of "
            + Shortest(warning.lossDb) + " dB; a wider band, fewer poles or crystals of higher Q would help";
    case WarningKind::MeasuredReference: {
        const std::string design = warning.sourceOhm == warning.loadOhm
            ? Shortest(warning.sourceOhm) + " ohm"
            : Shortest(warning.sourceOhm) + " ohm (source) and " + Shortest(warning.loadOhm) + " ohm (load)";
        return "warning: " + warning.fileName + " was measured against " + Shortest(warning.referenceOhm)
            + " ohm, the design is terminated in " + design + ": the mismatch distorts the measured shape";
    }
    case WarningKind::PredistortionTooLowQ:
        return "warning: the crystals' Q is too low for any predistortion: their dissipation "
            + Shortest(warning.dissipation) + " reaches the limit " + Shortest(warning.limit)
            + " of this order and band; the ordinary design is given";
    case WarningKind::PredistortionDeparture:
        return "warning: predistorted for a dissipation of " + Shortest(warning.dissipation) + " (the limit "
            + Shortest(warning.limit) + "), the lossy response departs from the asked shape: the ripple by "
            + Signed(warning.rippleDb) + " dB, the 3 dB band by " + Signed(warning.bandPercent)
            + " %; the crystals' C0 makes the loss rise across the band, which no shift of the poles "
              "removes (nearer the limit, and with a larger C0 / Qu, the more)";
    }
    return "warning";
}

std::vector<std::string> WarningLines(const std::vector<RunWarning>& warnings)
{
    std::vector<std::string> lines;
    lines.reserve(warnings.size());
    for (const auto& warning : warnings)
        lines.push_back(WarningLine(warning));
    return lines;
}

}  // namespace filter
