#include "Schematic.h"

#include "LabelBoxes.h"
#include "LabelFont.h"
#include "Symbols.h"

#include <QPainter>

namespace artwork {

namespace {

QRect BoxOf(const LabelBox& label)
{
    return QRect(QPoint(label.left, label.top), QPoint(label.right, label.bottom));
}

// The field labels are fitted to their boxes; the others use the size found
// for "C1-", so that all the part names look alike.
void DrawFieldLabels(Symbols& draw, int& partLabelSize)
{
    for (const LabelBox& label : FieldLabels) {
        const QString text = QString::fromUtf8(label.text);
        const FittedLabel fitted = FitLabel(text, BoxOf(label));
        draw.TextAtBaseline(fitted.baseline, text, fitted.font);
        if (text == QStringLiteral("C1-"))
            partLabelSize = fitted.font.pixelSize();
    }
}

void DrawCircuit(Symbols& draw, const QFont& font)
{
    auto text = [&](int x, int y, const char* utf8) {
        draw.Text({x, y}, QString::fromUtf8(utf8), font);
    };
    auto upward = [&](int x, int bottom, const char* utf8) {
        draw.UpwardText({x, bottom}, QString::fromUtf8(utf8), font);
    };
    // Centred on x, its ink's top at top.
    auto centred = [&](int x, int top, const char* utf8) {
        const QString label = QString::fromUtf8(utf8);
        draw.Text({x - InkBounds(font, label).width() / 2, top}, label, font);
    };
    // Upward beside a vertical part, level with its middle.
    auto beside = [&](int x, int middle, const char* utf8) {
        const QString label = QString::fromUtf8(utf8);
        draw.UpwardText({x, middle + InkBounds(font, label).width() / 2}, label, font);
    };

    constexpr int rail = 30;          // supply rail
    constexpr int branch = 165;       // crystal branch and the two bases
    constexpr int groundLevel = 288;  // where the lower parts meet ground

    // Switch K1 and C1 from the crystal's left node to ground.
    constexpr int c1X = 80, k1X = 40, k1Tap = 205;
    draw.Wire({{c1X, branch}, {c1X, 240}});
    draw.Capacitor({c1X, 240}, {c1X, 268});
    draw.Wire({{c1X, 268}, {c1X, groundLevel}});
    draw.Ground({c1X, groundLevel});
    draw.Wire({{c1X, k1Tap}, {k1X, k1Tap}, {k1X, 225}});
    draw.Junction({c1X, k1Tap});
    draw.OpenContact({k1X, 225}, {k1X, 265});
    draw.Wire({{k1X, 265}, {k1X, groundLevel}});
    draw.Ground({k1X, groundLevel});
    text(12, 230, "K1");

    // The crystal in its holder, the stray capacitance Cs below it.
    constexpr int holderLeft = 105, holderRight = 175, csLeft = 92, csRight = 190, csLevel = 195;
    draw.Wire({{c1X, branch}, {holderLeft - 3, branch}});
    draw.Terminal({holderLeft, branch});
    draw.Crystal({holderLeft + 3, branch}, {holderRight - 3, branch});
    draw.Terminal({holderRight, branch});
    text(130, 136, "ZQ");
    draw.Wire({{csLeft, branch}, {csLeft, csLevel}, {126, csLevel}}, true);
    draw.Capacitor({126, csLevel}, {155, csLevel}, true);
    draw.Wire({{155, csLevel}, {csRight, csLevel}, {csRight, branch}}, true);
    draw.Junction({csLeft, branch});
    draw.Junction({csRight, branch});

    // VT1's base: the crystal, R1 from the rail, R2 to ground, C2 to the emitter.
    constexpr int biasX = 205, c2X = 228, vt1X = 336, emitterLine = 100;
    draw.Wire({{holderRight + 3, branch}, {vt1X - 17, branch}});
    draw.Resistor({biasX, rail}, {biasX, emitterLine});
    draw.Wire({{biasX, emitterLine}, {biasX, branch}});
    beside(215, (rail + emitterLine) / 2, "R1-100к");
    draw.Junction({biasX, branch});
    draw.Resistor({biasX, branch}, {biasX, groundLevel - 20});
    draw.Wire({{biasX, groundLevel - 20}, {biasX, groundLevel}});
    draw.Ground({biasX, groundLevel});
    beside(215, (branch + groundLevel - 20) / 2, "R2-100к");
    draw.Junction({c2X, branch});
    // Plates level with the label "C2-".
    draw.Wire({{c2X, branch}, {c2X, 148}});
    draw.Capacitor({c2X, 148}, {c2X, emitterLine});

    // VT1, an emitter follower; its emitter feeds C3, R3 and VT2's base.
    constexpr int vt1Leg = vt1X + 6, c3X = 385;
    draw.PnpTransistor({vt1X, branch}, {vt1X - 17, branch}, {vt1Leg, emitterLine}, {vt1Leg, 200});
    draw.Ground({vt1Leg, 200});
    text(298, 186, "VT1");
    draw.Wire({{c2X, emitterLine}, {c3X, emitterLine}, {c3X, 235}});
    draw.Junction({vt1Leg, emitterLine});
    draw.Resistor({vt1Leg, rail}, {vt1Leg, emitterLine});
    beside(350, (rail + emitterLine) / 2, "R3-5,1к");
    draw.Capacitor({c3X, 235}, {c3X, 274});
    draw.Wire({{c3X, 274}, {c3X, groundLevel}});
    draw.Ground({c3X, groundLevel});

    // VT2, the output follower: R4 from the rail, C5 to the output.
    constexpr int vt2X = 431, vt2Leg = vt2X + 6, outputLine = 125, terminalX = 552;
    draw.Junction({c3X, branch});
    draw.Wire({{c3X, branch}, {vt2X - 17, branch}});
    draw.PnpTransistor({vt2X, branch}, {vt2X - 17, branch}, {vt2Leg, outputLine}, {vt2Leg, 200});
    draw.Ground({vt2Leg, 200});
    text(456, 186, "VT2");
    draw.Resistor({vt2Leg, rail}, {vt2Leg, outputLine});
    beside(420, (rail + outputLine) / 2, "R4-1к");
    draw.Junction({vt2Leg, outputLine});
    draw.Capacitor({vt2Leg, outputLine}, {terminalX - 3, outputLine});
    centred((vt2Leg + terminalX) / 2, outputLine + 15, "C5-0,01");
    draw.Terminal({terminalX, outputLine});
    centred(terminalX, 104, "Uвых");
    draw.Terminal({terminalX, outputLine + 35});
    draw.Wire({{terminalX, outputLine + 38}, {terminalX, outputLine + 48}});
    draw.Ground({terminalX, outputLine + 48});

    // The rail, fed from +12 V through R5 and decoupled by C4.
    constexpr int c4X = 470;
    draw.Wire({{biasX, rail}, {c4X, rail}});
    draw.Junction({vt1Leg, rail});
    draw.Junction({vt2Leg, rail});
    draw.Junction({c4X, rail});
    draw.Capacitor({c4X, rail}, {c4X, 80});
    draw.Ground({c4X, 80});
    upward(490, 97, "C4-0,047");
    constexpr int r5End = 530;
    draw.Resistor({c4X, rail}, {r5End, rail});
    draw.Wire({{r5End, rail}, {terminalX - 3, rail}});
    centred((c4X + r5End) / 2, 12, "R5-100");
    draw.Terminal({terminalX, rail});
    centred(terminalX, 12, "+12В");
    draw.Terminal({terminalX, rail + 35});
    draw.Wire({{terminalX, rail + 38}, {terminalX, rail + 48}});
    draw.Ground({terminalX, rail + 48});

    // The transistors' type.
    text(450, 250, "VT1, VT2-");
    text(470, 268, "-КТ326А");
}

}  // namespace

QImage DrawSchematic()
{
    QImage image(SchematicWidth, SchematicHeight, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    Symbols draw(painter);
    int partLabelSize = 0;
    DrawFieldLabels(draw, partLabelSize);
    DrawCircuit(draw, LabelFont(partLabelSize));
    painter.end();
    return image;
}

}  // namespace artwork
