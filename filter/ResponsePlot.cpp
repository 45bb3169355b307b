#include "ResponsePlot.h"

#include "Shortest.h"
#include "Simulate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace filter {

namespace {

constexpr double Width = 900;
constexpr double Left = 80, Right = 870;
constexpr double HalfPowerDb = 3.0102999566398120;

std::string Number(double value, int decimals = 2)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

// 1, 2 or 5 times a power of ten, giving about `count` intervals.
double NiceStep(double span, int count)
{
    const double rough = span / count;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * decade >= rough)
            return factor * decade;
    }
    return 10 * decade;
}

// Tick text: the step's decimals, so a tick never reads longer than it is.
std::string TickText(double value, double step)
{
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    if (std::abs(value) < step / 2)
        value = 0;
    return Number(value, decimals);
}

struct Panel {
    double top, bottom;   // pixels
    double fromHz, toHz;  // offsets
    double lowDb, highDb;

    double X(double hz) const { return Left + (hz - fromHz) / (toHz - fromHz) * (Right - Left); }
    double Y(double db) const { return top + (highDb - db) / (highDb - lowDb) * (bottom - top); }
};

class Picture {
public:
    Picture(const FilterDesign& design, double requestedHz) : design_(design), requested_(requestedHz) {}

    void Draw(const Panel& panel, int id, const std::string& label)
    {
        const std::string clip = "panel" + std::to_string(id);
        svg_ += "<clipPath id=\"" + clip + "\"><rect x=\"" + Number(Left) + "\" y=\"" + Number(panel.top)
            + "\" width=\"" + Number(Right - Left) + "\" height=\"" + Number(panel.bottom - panel.top)
            + "\"/></clipPath>\n";
        // The requested band, centred where the simulated band is.
        const double half = requested_ / 2;
        svg_ += "<rect x=\"" + Number(std::max(Left, panel.X(-half))) + "\" y=\"" + Number(panel.top)
            + "\" width=\"" + Number(std::min(Right, panel.X(half)) - std::max(Left, panel.X(-half)))
            + "\" height=\"" + Number(panel.bottom - panel.top) + "\" fill=\"#dbe9f7\"/>\n";
        Grid(panel);
        Curve(panel, clip);
        HalfPowerMarks(panel);
        svg_ += "<rect x=\"" + Number(Left) + "\" y=\"" + Number(panel.top) + "\" width=\""
            + Number(Right - Left) + "\" height=\"" + Number(panel.bottom - panel.top)
            + "\" fill=\"none\" stroke=\"#333\"/>\n";
        Text(Left + 8, panel.top + 18, label, "start", "#333");
    }

    void Text(double x, double y, const std::string& text, const char* anchor, const char* colour,
              const char* extra = "")
    {
        svg_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor
            + "\" fill=\"" + colour + "\"" + extra + ">" + Escaped(text) + "</text>\n";
    }

    std::string& Svg() { return svg_; }

private:
    double Centre() const { return design_.figures.threeDb.Centre(); }

    double Gain(double offset) const
    {
        return -InsertionLossDb(MeshTransmission(design_.circuit, Centre() + offset));
    }

    void Grid(const Panel& panel)
    {
        const double xStep = NiceStep(panel.toHz - panel.fromHz, 8);
        for (double x = std::ceil(panel.fromHz / xStep) * xStep; x <= panel.toHz; x += xStep) {
            const double px = panel.X(x);
            svg_ += "<line x1=\"" + Number(px) + "\" y1=\"" + Number(panel.top) + "\" x2=\"" + Number(px)
                + "\" y2=\"" + Number(panel.bottom) + "\" stroke=\"#ccc\"/>\n";
            Text(px, panel.bottom + 16, TickText(x, xStep), "middle", "#333");
        }
        const double yStep = NiceStep(panel.highDb - panel.lowDb, 6);
        for (double y = std::ceil(panel.lowDb / yStep) * yStep; y <= panel.highDb; y += yStep) {
            const double py = panel.Y(y);
            svg_ += "<line x1=\"" + Number(Left) + "\" y1=\"" + Number(py) + "\" x2=\"" + Number(Right)
                + "\" y2=\"" + Number(py) + "\" stroke=\"#ccc\"/>\n";
            Text(Left - 6, py + 4, TickText(y, yStep), "end", "#333");
        }
    }

    void Curve(const Panel& panel, const std::string& clip)
    {
        std::string points;
        const int count = 900;
        for (int i = 0; i <= count; ++i) {
            const double offset = panel.fromHz + (panel.toHz - panel.fromHz) * i / count;
            const double db = std::clamp(Gain(offset), panel.lowDb - 10, panel.highDb + 10);
            points += Number(panel.X(offset)) + ',' + Number(panel.Y(db)) + ' ';
        }
        svg_ += "<polyline clip-path=\"url(#" + clip
            + ")\" fill=\"none\" stroke=\"#1f4e9c\" stroke-width=\"1.8\" "
              "points=\""
            + points + "\"/>\n";
    }

    void HalfPowerMarks(const Panel& panel)
    {
        const Band& band = design_.figures.threeDb;
        const double db = -(design_.figures.lossDb + HalfPowerDb);
        for (double hz : {band.lowerHz, band.upperHz}) {
            const double px = panel.X(hz - Centre());
            svg_ += "<line x1=\"" + Number(px) + "\" y1=\"" + Number(panel.top) + "\" x2=\"" + Number(px)
                + "\" y2=\"" + Number(panel.bottom)
                + "\" stroke=\"#c0392b\" stroke-dasharray=\"5,4\"/>\n";
            if (db >= panel.lowDb && db <= panel.highDb)
                svg_ += "<circle cx=\"" + Number(px) + "\" cy=\"" + Number(panel.Y(db))
                    + "\" r=\"4\" fill=\"#c0392b\"/>\n";
        }
    }

    const FilterDesign& design_;
    double requested_;
    std::string svg_;
};

}  // namespace

std::string ResponsePlotSvg(const FilterDesign& design, double requestedHz, const std::string& title)
{
    const SimulatedFigures& figures = design.figures;
    const double width3 = figures.threeDb.Width();
    const double span = std::max(width3, requestedHz);
    const double least = -figures.lossDb;
    const double depth = std::max(4.0, 1.25 * figures.rippleDb + HalfPowerDb + 1);

    const Panel passband{60, 300, -0.65 * span, 0.65 * span, least - depth, least + 0.5};
    const Panel skirts{
        350, 600, -2 * span, 2 * span, std::min(-100.0, least - 20), std::max(5.0, least + 5)};
    const double height = 700;

    Picture picture(design, requestedHz);
    auto& svg = picture.Svg();
    svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + Number(Width, 0) + "\" height=\"" + Number(height, 0) + "\" viewBox=\"0 0 " + Number(Width, 0)
        + ' ' + Number(height, 0)
        + "\" font-family=\"sans-serif\" font-size=\"13\">\n"
          "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    picture.Text(Width / 2, 30, title, "middle", "#000", " font-size=\"16\" font-weight=\"bold\"");
    picture.Draw(passband, 1, "passband");
    picture.Draw(skirts, 2, "skirts");
    picture.Text((Left + Right) / 2, 636,
                 "offset from " + Shortest(figures.threeDb.Centre() / 1000) + " kHz, Hz", "middle",
                 "#333");
    svg += "<text transform=\"translate(22,330) rotate(-90)\" text-anchor=\"middle\" "
           "fill=\"#333\">gain, dB</text>\n";
    picture.Text(Left, 664,
                 "3 dB points (red): " + Shortest(figures.threeDb.lowerHz / 1000) + " and "
                     + Shortest(figures.threeDb.upperHz / 1000) + " kHz, bandwidth " + Shortest(width3)
                     + " Hz",
                 "start", "#c0392b");
    picture.Text(Left, 684,
                 "requested band (shaded): " + Shortest(requestedHz) + " Hz; ripple "
                     + Shortest(figures.rippleDb) + " dB, least loss " + Shortest(figures.lossDb)
                     + " dB",
                 "start", "#1f4e9c");
    svg += "</svg>\n";
    return svg;
}

}  // namespace filter
