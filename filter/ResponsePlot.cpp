#include "ResponsePlot.h"

#include "calc/PortableMath.h"

#include "GroupDelay.h"
#include "Simulate.h"
#include "SvgEscaped.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace filter {

namespace {

constexpr double Width = 900;
constexpr double Left = 80, Right = 870;
constexpr double HalfPowerDb = 3.0102999566398120;

// A value that rounds to nothing reads 0, never "-0.00".
std::string Number(double value, int decimals = 2)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number = text;
    if (number.front() == '-' && number.find_first_not_of("0.", 1) == std::string::npos)
        number.erase(0, 1);
    return number;
}


// 1, 2 or 5 times a power of ten, giving about `count` intervals.
double NiceStep(double span, int count)
{
    const double rough = span / count;
    const double decade = calc::portable::Pow(10.0, std::floor(calc::portable::Log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * decade >= rough)
            return factor * decade;
    }
    return 10 * decade;
}

// Tick text: the step's decimals, so a tick never reads longer than it is.
std::string TickText(double value, double step)
{
    const int decimals = std::max(0, static_cast<int>(-std::floor(calc::portable::Log10(step) + 1e-9)));
    if (std::abs(value) < step / 2)
        value = 0;
    return Number(value, decimals);
}

struct Panel {
    double top, bottom;   // pixels
    double fromHz, toHz;  // offsets
    double low, high;     // dB, or µs

    double X(double hz) const { return Left + (hz - fromHz) / (toHz - fromHz) * (Right - Left); }
    double Y(double value) const { return top + (high - value) / (high - low) * (bottom - top); }
};

const char* const BuiltColour = "#1f4e9c";
const char* const IdealColour = "#888";
const char* const MeasuredColour = "#1e8449";
const char* const DelayColour = "#8e44ad";
const char* const MarkColour = "#c0392b";

class Picture {
public:
    Picture(const FilterDesign& design, double requestedHz, const PlotBeside& beside)
        : design_(design), requested_(requestedHz), beside_(beside)
    {}

    void Draw(const Panel& panel, int id, const std::string& label, bool delay)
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
        // The ideal curve thin and dashed on top, so that it shows where the
        // parts hardly move the response.
        if (delay) {
            Curve(panel, clip, DelayOf(design_), DelayColour, 1.8);
            if (beside_.ideal)
                Curve(panel, clip, DelayOf(*beside_.ideal), IdealColour, 1, " stroke-dasharray=\"6,3\"");
        } else {
            if (beside_.measured)
                Measured(panel, clip);
            Curve(panel, clip, GainOf(design_), BuiltColour, 1.8);
            if (beside_.ideal)
                Curve(panel, clip, GainOf(*beside_.ideal), IdealColour, 1, " stroke-dasharray=\"6,3\"");
        }
        HalfPowerMarks(panel, !delay);
        svg_ += "<rect x=\"" + Number(Left) + "\" y=\"" + Number(panel.top) + "\" width=\""
            + Number(Right - Left) + "\" height=\"" + Number(panel.bottom - panel.top)
            + "\" fill=\"none\" stroke=\"#333\"/>\n";
        Text(Left + 8, panel.top + 18, label, "start", "#333");
    }

    void Text(double x, double y, const std::string& text, const char* anchor, const char* colour,
              const char* extra = "")
    {
        svg_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor
            + "\" fill=\"" + colour + "\"" + extra + ">" + SvgEscaped(text) + "</text>\n";
    }

    std::string& Svg() { return svg_; }

    double Centre() const { return design_.figures.threeDb.Centre(); }

private:
    std::function<double(double)> GainOf(const FilterDesign& design) const
    {
        return [&design, centre = Centre()](double offset) {
            return -InsertionLossDb(MeshTransmission(design.circuit, centre + offset));
        };
    }

    std::function<double(double)> DelayOf(const FilterDesign& design) const
    {
        return [&design, centre = Centre()](double offset) {
            return GroupDelay(design.circuit, centre + offset) * 1e6;
        };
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
        const double yStep = NiceStep(panel.high - panel.low, 6);
        for (double y = std::ceil(panel.low / yStep) * yStep; y <= panel.high; y += yStep) {
            const double py = panel.Y(y);
            svg_ += "<line x1=\"" + Number(Left) + "\" y1=\"" + Number(py) + "\" x2=\"" + Number(Right)
                + "\" y2=\"" + Number(py) + "\" stroke=\"#ccc\"/>\n";
            Text(Left - 6, py + 4, TickText(y, yStep), "end", "#333");
        }
    }

    void Polyline(const std::string& clip, const std::string& points, const char* colour, double width,
                  const char* extra = "")
    {
        svg_ += "<polyline clip-path=\"url(#" + clip + ")\" fill=\"none\" stroke=\"" + colour
            + "\" stroke-width=\"" + Number(width, 1) + "\"" + extra + " points=\"" + points + "\"/>\n";
    }

    void Curve(const Panel& panel, const std::string& clip, const std::function<double(double)>& value,
               const char* colour, double width, const char* extra = "")
    {
        std::string points;
        const int count = 900;
        for (int i = 0; i <= count; ++i) {
            const double offset = panel.fromHz + (panel.toHz - panel.fromHz) * i / count;
            const double y = std::clamp(value(offset), panel.low - 10, panel.high + 10);
            points += Number(panel.X(offset)) + ',' + Number(panel.Y(y)) + ' ';
        }
        Polyline(clip, points, colour, width, extra);
    }

    void Measured(const Panel& panel, const std::string& clip)
    {
        const MeasuredCurve& curve = *beside_.measured;
        std::string points;
        for (std::size_t i = 0; i < curve.hz.size(); ++i) {
            const double offset = curve.hz[i] - Centre();
            if (offset < panel.fromHz || offset > panel.toHz || !std::isfinite(curve.lossDb[i]))
                continue;
            const double y = std::clamp(-curve.lossDb[i], panel.low - 10, panel.high + 10);
            points += Number(panel.X(offset)) + ',' + Number(panel.Y(y)) + ' ';
        }
        if (!points.empty())
            Polyline(clip, points, MeasuredColour, 1.4);
    }

    void HalfPowerMarks(const Panel& panel, bool dots)
    {
        const Band& band = design_.figures.threeDb;
        const double db = -(design_.figures.lossDb + HalfPowerDb);
        for (double hz : {band.lowerHz, band.upperHz}) {
            const double px = panel.X(hz - Centre());
            svg_ += "<line x1=\"" + Number(px) + "\" y1=\"" + Number(panel.top) + "\" x2=\"" + Number(px)
                + "\" y2=\"" + Number(panel.bottom) + "\" stroke=\"" + MarkColour
                + "\" stroke-dasharray=\"5,4\"/>\n";
            if (dots && db >= panel.low && db <= panel.high)
                svg_ += "<circle cx=\"" + Number(px) + "\" cy=\"" + Number(panel.Y(db))
                    + "\" r=\"4\" fill=\"" + MarkColour + "\"/>\n";
        }
    }

    const FilterDesign& design_;
    double requested_;
    PlotBeside beside_;
    std::string svg_;
};

// The delay scale: from 0 to a little above the largest delay in the span.
double DelayTop(const FilterDesign& design, double fromHz, double toHz, double centre)
{
    double most = design.delay.maxUs;
    for (int i = 0; i <= 200; ++i)
        most = std::max(most,
                        GroupDelay(design.circuit, centre + fromHz + (toHz - fromHz) * i / 200) * 1e6);
    return std::isfinite(most) && most > 0 ? std::min(most, 3 * design.delay.maxUs) * 1.1 : 1;
}

}  // namespace

std::string ResponsePlotSvg(const FilterDesign& design, double requestedHz, const std::string& title)
{
    return ResponsePlotSvg(design, requestedHz, title, PlotBeside{});
}

std::string ResponsePlotSvg(const FilterDesign& design, double requestedHz, const std::string& title,
                            const PlotBeside& beside)
{
    const SimulatedFigures& figures = design.figures;
    const double width3 = figures.threeDb.Width();
    const double span = std::max(width3, requestedHz);
    const double least = -figures.lossDb;
    const double depth = std::max(4.0, 1.25 * figures.rippleDb + HalfPowerDb + 1);

    Picture picture(design, requestedHz, beside);
    const Panel passband{60, 280, -0.65 * span, 0.65 * span, least - depth, least + 0.5};
    const Panel delay{
        310,           470, passband.fromHz,
        passband.toHz, 0,   DelayTop(design, passband.fromHz, passband.toHz, picture.Centre())};
    const Panel skirts{
        500, 700, -2 * span, 2 * span, std::min(-100.0, least - 20), std::max(5.0, least + 5)};
    const double height = 850;

    auto& svg = picture.Svg();
    svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + Number(Width, 0) + "\" height=\"" + Number(height, 0) + "\" viewBox=\"0 0 " + Number(Width, 0)
        + ' ' + Number(height, 0)
        + "\" font-family=\"sans-serif\" font-size=\"13\">\n"
          "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    picture.Text(Width / 2, 30, title, "middle", "#000", " font-size=\"16\" font-weight=\"bold\"");
    picture.Draw(passband, 1, "passband, gain dB", false);
    picture.Draw(delay, 2, "group delay, µs", true);
    picture.Draw(skirts, 3, "skirts, gain dB", false);
    picture.Text((Left + Right) / 2, 736,
                 "offset from " + Number(figures.threeDb.Centre() / 1000, 3) + " kHz, Hz", "middle",
                 "#333");
    svg += "<text transform=\"translate(22,380) rotate(-90)\" text-anchor=\"middle\" "
           "fill=\"#333\">gain, dB · group delay, µs</text>\n";
    const std::string built = beside.ideal ? "as built" : "simulated";
    picture.Text(Left, 762,
                 "3 dB points (red): " + Number(figures.threeDb.lowerHz / 1000, 3) + " and "
                     + Number(figures.threeDb.upperHz / 1000, 3) + " kHz, bandwidth " + Number(width3, 1)
                     + " Hz",
                 "start", MarkColour);
    picture.Text(Left, 782,
                 "requested band (shaded): " + Number(requestedHz, 1) + " Hz; " + built
                     + " (blue): ripple " + Number(figures.rippleDb, 2) + " dB, least loss "
                     + Number(figures.lossDb, 2) + " dB",
                 "start", BuiltColour);
    picture.Text(Left, 802,
                 "group delay (purple): " + Number(design.delay.centreUs, 1) + " µs at the centre, max "
                     + Number(design.delay.maxUs, 1) + " µs, variation "
                     + Number(design.delay.variationUs, 1) + " µs",
                 "start", DelayColour);
    std::string others;
    if (beside.ideal)
        others += "ideal design (thin grey, dashed): bandwidth " + Number(beside.ideal->asked.Width(), 1)
            + " Hz, ripple " + Number(beside.ideal->figures.rippleDb, 2) + " dB";
    if (beside.measured)
        others += std::string(others.empty() ? "" : "; ") + "measured (green)";
    if (!others.empty())
        picture.Text(Left, 822, others, "start", "#333");
    svg += "</svg>\n";
    return svg;
}

std::string RunPlotSvg(const FilterRun& run, double requestedHz)
{
    const PlotBeside beside{run.built ? &*run.design : nullptr,
                            run.measured ? &run.measured->curve : nullptr};
    return ResponsePlotSvg(run.Shown(), requestedHz, run.title, beside);
}

}  // namespace filter
