#include "SetPlot.h"

#include "PlacedBoxes.h"

#include "calc/Cp1251.h"
#include "calc/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sets {

namespace {

// Colours that stay apart for the colour-blind too; grey is for no group.
const char* const GroupColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                                    "#8c564b", "#e377c2", "#17becf", "#bcbd22", "#393b79"};
constexpr const char* NoGroupColour = "#8a8a8a";

std::string Format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Text for SVG: UTF-8, the five XML characters escaped, controls as "?".
std::string XmlText(const std::string& text, Encoding encoding)
{
    const std::string utf8 = encoding == Encoding::Utf8 ? text : calc::Cp1251ToUtf8(text);
    std::string escaped;
    for (const char c : utf8) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
    }
    return escaped;
}

// Tick values at a step of 1, 2 or 5 times a power of ten, about `count`.
std::vector<double> Ticks(double low, double high, int count, double& step)
{
    const double raw = (high - low) / count;
    const double power = calc::portable::Pow(10.0, std::floor(calc::portable::Log10(raw)));
    step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= raw)
            break;
    }
    std::vector<double> ticks;
    for (double tick = std::ceil(low / step) * step; tick <= high + step * 1e-9; tick += step)
        ticks.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    return ticks;
}

std::string TickText(double value, double step)
{
    const int decimals = std::max(0, static_cast<int>(-std::floor(calc::portable::Log10(step) + 1e-9)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Past ten groups the colours come round again, on another shape.
// `row` is the data row number a crystal's mark carries; 0 for none.
std::string Mark(double x, double y, double r, std::size_t group, const char* fill, const char* stroke,
                 long row = 0)
{
    const std::string dataRow = row > 0 ? " data-row=\"" + std::to_string(row) + "\"" : std::string();
    const std::string style =
        std::string("\" fill=\"") + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"1.5\"/>\n";
    const auto point = [](double px, double py) {
        return Format("%.1f", px) + "," + Format("%.1f", py) + " ";
    };
    switch (group == 0 ? 0 : (group - 1) / std::size(GroupColours) % 4) {
    case 1:
        return "<rect" + dataRow + " x=\"" + Format("%.1f", x - r) + "\" y=\"" + Format("%.1f", y - r)
            + "\" width=\"" + Format("%.1f", 2 * r) + "\" height=\"" + Format("%.1f", 2 * r) + style;
    case 2:
        return "<polygon" + dataRow + " points=\"" + point(x, y - 1.2 * r)
            + point(x + 1.1 * r, y + 0.8 * r) + point(x - 1.1 * r, y + 0.8 * r) + style;
    case 3:
        return "<polygon" + dataRow + " points=\"" + point(x, y - 1.3 * r) + point(x + 1.3 * r, y)
            + point(x, y + 1.3 * r) + point(x - 1.3 * r, y) + style;
    default:
        return "<circle" + dataRow + " cx=\"" + Format("%.1f", x) + "\" cy=\"" + Format("%.1f", y)
            + "\" r=\"" + Format("%.1f", r) + style;
    }
}

}  // namespace

std::optional<double> MedianFoKHz(const CrystalTable& table)
{
    std::vector<double> fos;
    for (const auto& row : table.rows) {
        if (row.IsSound())
            fos.push_back(row.Fo);
    }
    if (fos.empty())
        return std::nullopt;
    std::sort(fos.begin(), fos.end());
    const std::size_t middle = fos.size() / 2;
    return fos.size() % 2 ? fos[middle] : (fos[middle - 1] + fos[middle]) / 2;
}

double FoOffsetHz(double foKHz, double medianFoKHz) { return (foKHz - medianFoKHz) * 1000; }

std::string SetPlotSvg(const CrystalTable& table, const std::vector<RowGroup>& groups)
{
    const auto groupOf = GroupOfEachRow(table, groups);
    std::vector<std::size_t> sound;
    std::size_t failed = 0, notPhysical = 0, ragged = 0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        switch (table.rows[i].kind) {
        case RowKind::Sound:
            sound.push_back(i);
            break;
        case RowKind::Failed:
            ++failed;
            break;
        case RowKind::NotPhysical:
            ++notPhysical;
            break;
        case RowKind::Ragged:
            ++ragged;
            break;
        }
    }

    // More crystals get a larger canvas and smaller marks.
    const double many = std::clamp((static_cast<double>(sound.size()) - 10) / 190, 0.0, 1.0);
    const double plotWidth = 640 + 640 * many, plotHeight = 400 + 320 * many;
    const double legendWidth = groups.empty() ? 0 : 170;
    const double left = 80, top = 56, bottom = 86;
    const double width = left + plotWidth + 30 + legendWidth, height = top + plotHeight + bottom;
    const double radius = 5 - 2 * many, fontSize = 12 - 3 * many;

    const double medianFo = MedianFoKHz(table).value_or(0);
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    for (std::size_t k = 0; k < sound.size(); ++k) {
        const auto& row = table.rows[sound[k]];
        const double x = FoOffsetHz(row.Fo, medianFo);
        xLow = k == 0 ? x : std::min(xLow, x), xHigh = k == 0 ? x : std::max(xHigh, x);
        yLow = k == 0 ? row.Ld : std::min(yLow, row.Ld),
        yHigh = k == 0 ? row.Ld : std::max(yHigh, row.Ld);
    }
    // Room around the marks; a set of one, or of equal crystals, still has axes.
    const double xPad = std::max((xHigh - xLow) * 0.06, 0.5),
                 yPad = std::max((yHigh - yLow) * 0.08, yHigh * 0.005 + 1e-9);
    xLow -= xPad, xHigh += xPad, yLow -= yPad, yHigh += yPad;
    if (sound.empty())
        xLow = -1, xHigh = 1, yLow = 0, yHigh = 1;
    const auto px = [&](double x) { return left + (x - xLow) / (xHigh - xLow) * plotWidth; };
    const auto py = [&](double y) { return top + (yHigh - y) / (yHigh - yLow) * plotHeight; };

    std::string svg;
    const auto add = [&](const std::string& text) { svg += text; };
    add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Format("%.0f", width) + "\" height=\""
        + Format("%.0f", height) + "\" viewBox=\"0 0 " + Format("%.0f", width) + " "
        + Format("%.0f", height) + "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n");
    add("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    add("<text x=\"" + Format("%.1f", left)
        + "\" y=\"30\" font-size=\"16\" font-weight=\"bold\">Crystal set: "
        + std::to_string(sound.size()) + " sound crystal" + (sound.size() == 1 ? "" : "s")
        + (sound.empty() ? "" : ", median Fo " + Format("%.4f", medianFo) + " kHz") + "</text>\n");

    // Axes, grid and ticks.
    double step = 1;
    add("<g font-size=\"11\" fill=\"#333\">\n");
    for (const double tick : Ticks(xLow, xHigh, 8, step)) {
        const double x = px(tick);
        add("<line x1=\"" + Format("%.1f", x) + "\" y1=\"" + Format("%.1f", top) + "\" x2=\""
            + Format("%.1f", x) + "\" y2=\"" + Format("%.1f", top + plotHeight + 5) + "\" stroke=\""
            + (tick == 0 ? "#bbb" : "#eee") + "\"/>\n");
        add("<text x=\"" + Format("%.1f", x) + "\" y=\"" + Format("%.1f", top + plotHeight + 19)
            + "\" text-anchor=\"middle\">" + TickText(tick, step) + "</text>\n");
    }
    for (const double tick : Ticks(yLow, yHigh, 6, step)) {
        const double y = py(tick);
        add("<line x1=\"" + Format("%.1f", left - 5) + "\" y1=\"" + Format("%.1f", y) + "\" x2=\""
            + Format("%.1f", left + plotWidth) + "\" y2=\"" + Format("%.1f", y)
            + "\" stroke=\"#eee\"/>\n");
        add("<text x=\"" + Format("%.1f", left - 8) + "\" y=\"" + Format("%.1f", y + 4)
            + "\" text-anchor=\"end\">" + TickText(tick, step) + "</text>\n");
    }
    add("</g>\n");
    add("<rect x=\"" + Format("%.1f", left) + "\" y=\"" + Format("%.1f", top) + "\" width=\""
        + Format("%.1f", plotWidth) + "\" height=\"" + Format("%.1f", plotHeight)
        + "\" fill=\"none\" stroke=\"#333\"/>\n");
    add("<text x=\"" + Format("%.1f", left + plotWidth / 2) + "\" y=\""
        + Format("%.1f", top + plotHeight + 40)
        + "\" font-size=\"13\" text-anchor=\"middle\">Fo offset from the median (Hz)</text>\n");
    add("<text transform=\"translate(22 " + Format("%.1f", top + plotHeight / 2)
        + ") rotate(-90)\" font-size=\"13\" text-anchor=\"middle\">Ld (mH)</text>\n");

    // Each group's extent, with its number and spread beside it.
    PlacedBoxes taken;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const std::size_t i : groups[g].rows) {
            const double x = px(FoOffsetHz(table.rows[i].Fo, medianFo)), y = py(table.rows[i].Ld);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        const char* colour = GroupColours[g % std::size(GroupColours)];
        const double pad = radius + 3;
        add("<rect x=\"" + Format("%.1f", x0 - pad) + "\" y=\"" + Format("%.1f", y0 - pad)
            + "\" width=\"" + Format("%.1f", x1 - x0 + 2 * pad) + "\" height=\""
            + Format("%.1f", y1 - y0 + 2 * pad) + "\" rx=\"4\" fill=\"" + colour
            + "\" fill-opacity=\"0.07\" stroke=\"" + colour + "\" stroke-opacity=\"0.6\"/>\n");
        const std::string label =
            "G" + std::to_string(g + 1) + " " + Format("%.3g", groups[g].spreadHz) + " Hz";
        const double labelWidth = 0.62 * fontSize * label.size();
        // Above the box, else below it, at either end: where it meets no other label.
        const double spots[][2] = {{x0 - pad, y0 - pad - 3},
                                   {x1 + pad - labelWidth, y0 - pad - 3},
                                   {x0 - pad, y1 + pad + fontSize},
                                   {x1 + pad - labelWidth, y1 + pad + fontSize}};
        Box box{};
        double labelX = spots[0][0], labelY = spots[0][1];
        for (const auto& spot : spots) {
            box = {spot[0], spot[1] - fontSize, spot[0] + labelWidth, spot[1] + 2};
            labelX = spot[0], labelY = spot[1];
            if (taken.CountOverlaps(box) == 0)
                break;
        }
        add("<text x=\"" + Format("%.1f", labelX) + "\" y=\"" + Format("%.1f", labelY)
            + "\" font-size=\"" + Format("%.1f", fontSize) + "\" font-weight=\"bold\" fill=\"" + colour
            + "\">" + label + "</text>\n");
        taken.Add(box);
    }

    // The marks, then each id where it collides least.
    std::vector<std::pair<double, double>> marks;
    for (const std::size_t i : sound) {
        const auto& row = table.rows[i];
        const double x = px(FoOffsetHz(row.Fo, medianFo)), y = py(row.Ld);
        marks.emplace_back(x, y);
        taken.Add({x - radius, y - radius, x + radius, y + radius});
        const bool grouped = groupOf[i] != 0;
        const char* colour =
            grouped ? GroupColours[(groupOf[i] - 1) % std::size(GroupColours)] : NoGroupColour;
        add(Mark(x, y, radius, groupOf[i], grouped ? colour : "white", colour, row.number));
    }
    add("<g font-size=\"" + Format("%.1f", fontSize) + "\" fill=\"#222\">\n");
    for (std::size_t k = 0; k < sound.size(); ++k) {
        const auto [x, y] = marks[k];
        const std::string id = RowId(table.header, table.rows[sound[k]]);
        const double textWidth = 0.6 * fontSize * std::min<std::size_t>(id.size(), 40);
        const double gap = radius + 2;
        // Right, left, above, below, then the corners, then further out.
        const double offsets[][2] = {{gap, 0},
                                     {-gap - textWidth, 0},
                                     {-textWidth / 2, -gap - fontSize / 2},
                                     {-textWidth / 2, gap + fontSize / 2},
                                     {gap, -gap},
                                     {-gap - textWidth, -gap},
                                     {gap, gap},
                                     {-gap - textWidth, gap},
                                     {2 * gap, -2 * gap},
                                     {-2 * gap - textWidth, 2 * gap},
                                     {2 * gap, 2 * gap},
                                     {-2 * gap - textWidth, -2 * gap}};
        Box best{};
        int bestCollisions = -1;
        double bestX = 0, bestY = 0;
        for (const auto& offset : offsets) {
            const double tx = x + offset[0], ty = y + offset[1] + fontSize * 0.35;
            const Box box{tx, ty - fontSize * 0.8, tx + textWidth, ty + fontSize * 0.2};
            const int collisions = static_cast<int>(taken.CountOverlaps(box));
            if (bestCollisions < 0 || collisions < bestCollisions) {
                best = box, bestCollisions = collisions, bestX = tx, bestY = ty;
                if (collisions == 0)
                    break;
            }
        }
        taken.Add(best);
        add("<text x=\"" + Format("%.1f", bestX) + "\" y=\"" + Format("%.1f", bestY) + "\">"
            + XmlText(id, table.format.encoding) + "</text>\n");
    }
    add("</g>\n");

    // The legend: one line per group.
    if (!groups.empty()) {
        const double lx = left + plotWidth + 30;
        add("<g font-size=\"12\">\n<text x=\"" + Format("%.1f", lx) + "\" y=\""
            + Format("%.1f", top + 10) + "\" font-weight=\"bold\">Group: spread</text>\n");
        const std::size_t shown =
            std::min<std::size_t>(groups.size(), static_cast<std::size_t>((plotHeight - 20) / 17));
        for (std::size_t g = 0; g < shown; ++g) {
            const double ly = top + 30 + 17 * g;
            const char* colour = GroupColours[g % std::size(GroupColours)];
            add(Mark(lx + 5, ly - 4, 5, g + 1, colour, colour));
            add("<text x=\"" + Format("%.1f", lx + 16) + "\" y=\"" + Format("%.1f", ly) + "\">G"
                + std::to_string(g + 1) + ": " + Format("%.4g", groups[g].spreadHz) + " Hz</text>\n");
        }
        if (shown < groups.size())
            add("<text x=\"" + Format("%.1f", lx) + "\" y=\"" + Format("%.1f", top + 30 + 17 * shown)
                + "\">and " + std::to_string(groups.size() - shown) + " more</text>\n");
        add("</g>\n");
    }

    // The caption: what is not drawn.
    std::string caption;
    const auto count = [&](std::size_t n, const char* one, const char* several) {
        if (n == 0)
            return;
        caption += (caption.empty() ? "" : "; ") + std::to_string(n) + " " + (n == 1 ? one : several);
    };
    count(failed, "row failed", "rows failed");
    count(notPhysical, "row is not a physical crystal", "rows are not physical crystals");
    count(ragged, "row has the wrong number of cells", "rows have the wrong number of cells");
    caption = caption.empty() ? "Every row is drawn." : "Not drawn: " + caption + ".";
    add("<text x=\"" + Format("%.1f", left) + "\" y=\"" + Format("%.1f", height - 16)
        + "\" font-size=\"12\" fill=\"#555\">" + caption + "</text>\n");
    add("</svg>\n");
    return svg;
}

}  // namespace sets
