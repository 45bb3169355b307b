// A sheet of small panels, one a crystal in file order: the measured |S|
// (green) against the fitted crystal in its fixture (blue) around Fs, the
// phase (thin, the cable's phase and delay taken off) where the file has
// it, and the 3 dB points (red).
#include "RunSweeps.h"
#include "RoundedText.h"

#include "calc/PortableMath.h"
#include "filter/SvgEscaped.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sweep {

namespace {

constexpr double PanelWidth = 360, PanelHeight = 250, Columns = 3;
constexpr double PlotLeft = 48, PlotRight = 12, PlotTop = 44, PlotBottom = 34;

std::string Fixed(double value, int decimals = 1) { return Rounded(value, decimals); }

std::string Digits(double value, int digits)
{
    char text[48];
    std::snprintf(text, sizeof text, "%#.*g", digits, value);
    return text;
}


std::string Text(double x, double y, const std::string& text, const char* extra = "")
{
    return "<text x=\"" + Fixed(x) + "\" y=\"" + Fixed(y) + "\"" + extra + ">" + filter::SvgEscaped(text) + "</text>\n";
}

double Db(const Complex& s) { return 10 * calc::portable::Log10(std::max(Norm(s), 1e-30)); }

std::string Panel(const SweepRow& row, double left, double top)
{
    std::string svg = "<rect x=\"" + Fixed(left + 4) + "\" y=\"" + Fixed(top + 4) + "\" width=\""
        + Fixed(PanelWidth - 8) + "\" height=\"" + Fixed(PanelHeight - 8)
        + "\" fill=\"none\" stroke=\"#bbb\"/>\n";
    svg += Text(left + 12, top + 20, row.id, " font-weight=\"bold\"");
    if (row.Failed()) {
        std::string note;
        for (const auto& text : row.notes)
            note += (note.empty() ? "" : "; ") + text;
        for (std::size_t at = 0, line = 0; at < note.size() && line < 6; at += 52, ++line)
            svg += Text(left + 12, top + 44 + 16 * line, note.substr(at, 52), " fill=\"#c0392b\"");
        return svg;
    }
    const SweepAnalysis& analysis = *row.analysis;
    const CrystalFigures& f = *analysis.figures;
    const FitResult& fit = *analysis.fit;
    const MeasuredPoints& points = *row.points;
    svg += Text(left + 12, top + 36,
                "Fs " + Fixed(f.fsHz, 1) + " Hz, Lm " + Digits(f.lmH * 1e3, 4) + " mH, Rm " + Fixed(f.rmOhm, 1)
                    + " \u03A9");
    const double width = f.fsHz / f.ql;
    const double from = std::max(points.hz.front(), f.fsHz - 4 * width);
    const double to = std::min(points.hz.back(), f.fsHz + 4 * width);
    const double x0 = left + PlotLeft, x1 = left + PanelWidth - PlotRight;
    const double y0 = top + PlotTop, y1 = top + PanelHeight - PlotBottom;
    double high = -1e300, low = 1e300;
    for (std::size_t i = 0; i < points.hz.size(); ++i) {
        if (points.hz[i] < from || points.hz[i] > to)
            continue;
        const double model = Db(ModelS(row.fixture, fit.crystal, points.hz[i]));
        high = std::max({high, Db(points.s[i]), model});
        low = std::min({low, Db(points.s[i]), model});
    }
    if (!(high > low))
        return svg;
    high = std::ceil(high + 0.5) + 0.0;  // never -0
    low = std::floor(std::max(low, high - 60)) + 0.0;
    const auto X = [&](double hz) { return x0 + (hz - from) / (to - from) * (x1 - x0); };
    const auto Y = [&](double db) { return y0 + (high - std::clamp(db, low, high)) / (high - low) * (y1 - y0); };
    svg += "<rect x=\"" + Fixed(x0) + "\" y=\"" + Fixed(y0) + "\" width=\"" + Fixed(x1 - x0) + "\" height=\""
        + Fixed(y1 - y0) + "\" fill=\"none\" stroke=\"#333\"/>\n";
    svg += Text(x0 - 4, y0 + 10, Fixed(high, 0) + " dB", " text-anchor=\"end\" font-size=\"10\"");
    svg += Text(x0 - 4, y1, Fixed(low, 0) + " dB", " text-anchor=\"end\" font-size=\"10\"");
    svg += Text(x0, y1 + 14, Fixed(from - f.fsHz, 0), " font-size=\"10\"");
    svg += Text(x1, y1 + 14, "+" + Fixed(to - f.fsHz, 0) + " Hz", " text-anchor=\"end\" font-size=\"10\"");
    svg += Text((x0 + x1) / 2, y1 + 14, "offset from Fs", " text-anchor=\"middle\" font-size=\"10\"");
    std::string measured, phase, model;
    for (std::size_t i = 0; i < points.hz.size(); ++i) {
        const double hz = points.hz[i];
        if (hz < from || hz > to)
            continue;
        measured += Fixed(X(hz)) + ',' + Fixed(Y(Db(points.s[i]))) + ' ';
        if (points.hasPhase) {
            const double cable = fit.phaseAtZeroRad - 2 * Pi * fit.delayS * hz;
            const Complex s = points.s[i];
            double angle = calc::portable::Atan2(s.imag(), s.real()) - cable;
            angle -= 2 * Pi * std::floor((angle + Pi) / (2 * Pi));
            phase += Fixed(X(hz)) + ',' + Fixed(y0 + (Pi - angle) / (2 * Pi) * (y1 - y0)) + ' ';
        }
    }
    for (int i = 0; i <= 300; ++i) {
        const double hz = from + (to - from) * i / 300;
        model += Fixed(X(hz)) + ',' + Fixed(Y(Db(ModelS(row.fixture, fit.crystal, hz)))) + ' ';
    }
    if (!phase.empty()) {
        svg += "<polyline fill=\"none\" stroke=\"#999\" stroke-width=\"0.8\" points=\"" + phase + "\"/>\n";
        svg += Text(x1 - 4, y0 + 12, "phase +180\u00B0 \u2026 -180\u00B0", " text-anchor=\"end\" font-size=\"10\" fill=\"#888\"");
    }
    svg += "<polyline fill=\"none\" stroke=\"#82c99d\" stroke-width=\"4\" points=\"" + measured + "\"/>\n";
    svg += "<polyline fill=\"none\" stroke=\"#1f4e9c\" stroke-width=\"1.2\" points=\"" + model + "\"/>\n";
    for (double hz : {f.fsHz - width / 2, f.fsHz + width / 2}) {
        if (hz < from || hz > to)
            continue;
        svg += "<line x1=\"" + Fixed(X(hz)) + "\" y1=\"" + Fixed(y0) + "\" x2=\"" + Fixed(X(hz)) + "\" y2=\""
            + Fixed(y1) + "\" stroke=\"#c0392b\" stroke-dasharray=\"4,3\"/>\n";
    }
    return svg;
}

}  // namespace

std::string SweepPlotSvg(const SweepRun& run)
{
    const std::size_t count = std::max<std::size_t>(run.rows.size(), 1);
    const std::size_t columns = std::min<std::size_t>(count, static_cast<std::size_t>(Columns));
    const std::size_t rows = (count + columns - 1) / columns;
    // The legend takes one line over a sheet of three panels and two over a
    // narrower one, so that it is never cut off.
    const bool oneLine = columns >= 3;
    const double header = oneLine ? 30 : 46;
    const double width = columns * PanelWidth, height = rows * PanelHeight + header;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + Fixed(width, 0) + "\" height=\"" + Fixed(height, 0) + "\" viewBox=\"0 0 " + Fixed(width, 0) + ' '
        + Fixed(height, 0) + "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        + "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    const std::string measured = "measured |S21| or |S11| (green), the fitted crystal (blue),";
    const std::string rest = "phase without the cable (grey), 3 dB points (red)";
    if (oneLine) {
        svg += Text(8, 20, measured + ' ' + rest, " fill=\"#333\"");
    } else {
        svg += Text(8, 18, measured, " fill=\"#333\"");
        svg += Text(8, 34, rest, " fill=\"#333\"");
    }
    for (std::size_t i = 0; i < run.rows.size(); ++i)
        svg += Panel(run.rows[i], (i % columns) * PanelWidth, header + (i / columns) * PanelHeight);
    return svg + "</svg>\n";
}

}  // namespace sweep
