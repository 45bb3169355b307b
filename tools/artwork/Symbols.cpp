#include "Symbols.h"

#include "LabelFont.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

constexpr int ResistorLength = 30;
constexpr int ResistorWidth = 10;
constexpr int PlateLength = 20;
constexpr int PlateGap = 6;  // white rows between the two plates
constexpr int TransistorRadius = 17;

bool Vertical(QPoint a, QPoint b) { return a.x() == b.x(); }

}  // namespace

Symbols::Symbols(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void Symbols::Line(QPoint a, QPoint b, bool dashed)
{
    QPen pen(Qt::black, 1, dashed ? Qt::CustomDashLine : Qt::SolidLine, Qt::FlatCap);
    if (dashed)
        pen.setDashPattern({4, 3});
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.drawLine(a, b);
}

void Symbols::Wire(std::initializer_list<QPoint> corners, bool dashed)
{
    const QPoint* previous = nullptr;
    for (const QPoint& corner : corners) {
        if (previous)
            Line(*previous, corner, dashed);
        previous = &corner;
    }
}

void Symbols::Junction(QPoint at)
{
    painter_.fillRect(at.x() - 2, at.y() - 1, 5, 3, Qt::black);
    painter_.fillRect(at.x() - 1, at.y() - 2, 3, 5, Qt::black);
}

void Symbols::Terminal(QPoint at)
{
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(at, 3, 3);
    painter_.setBrush(Qt::NoBrush);
}

void Symbols::Ground(QPoint leadEnd)
{
    const int x = leadEnd.x(), y = leadEnd.y();
    painter_.fillRect(x - 8, y, 17, 2, Qt::black);
    painter_.fillRect(x - 5, y + 4, 11, 2, Qt::black);
    painter_.fillRect(x - 2, y + 8, 5, 2, Qt::black);
}

void Symbols::Resistor(QPoint from, QPoint to)
{
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::NoBrush);
    const QPoint mid = (from + to) / 2;
    if (Vertical(from, to)) {
        const QRect body(mid.x() - ResistorWidth / 2, mid.y() - ResistorLength / 2, ResistorWidth + 1,
                         ResistorLength + 1);
        Line(from, QPoint(from.x(), body.top()));
        Line(QPoint(to.x(), body.bottom()), to);
        painter_.drawRect(body.adjusted(0, 0, -1, -1));
    } else {
        const QRect body(mid.x() - ResistorLength / 2, mid.y() - ResistorWidth / 2, ResistorLength + 1,
                         ResistorWidth + 1);
        Line(from, QPoint(body.left(), from.y()));
        Line(QPoint(body.right(), to.y()), to);
        painter_.drawRect(body.adjusted(0, 0, -1, -1));
    }
}

void Symbols::Capacitor(QPoint from, QPoint to, bool dashed)
{
    const QPoint mid = (from + to) / 2;
    // Each plate is two pixels thick; PlateGap white lines lie between them.
    const int nearSide = -(PlateGap / 2) - 2;  // first row of the first plate, from mid
    const int farSide = nearSide + 2 + PlateGap;
    auto plate = [&](QPoint corner, int w, int h) {
        if (!dashed) {
            painter_.fillRect(corner.x(), corner.y(), w, h, Qt::black);
            return;
        }
        // Dashes of 4 pixels with 3 between, as in the dashed wires.
        const bool across = w > h;
        const int length = across ? w : h;
        for (int i = 0; i < length; i += 7) {
            const int piece = std::min(4, length - i);
            if (across)
                painter_.fillRect(corner.x() + i, corner.y(), piece, h, Qt::black);
            else
                painter_.fillRect(corner.x(), corner.y() + i, w, piece, Qt::black);
        }
    };
    if (Vertical(from, to)) {
        const int first = mid.y() + nearSide, second = mid.y() + farSide;
        Line(from, QPoint(from.x(), first), dashed);
        Line(QPoint(to.x(), second + 1), to, dashed);
        plate(QPoint(mid.x() - PlateLength / 2, first), PlateLength + 1, 2);
        plate(QPoint(mid.x() - PlateLength / 2, second), PlateLength + 1, 2);
    } else {
        const int first = mid.x() + nearSide, second = mid.x() + farSide;
        Line(from, QPoint(first, from.y()), dashed);
        Line(QPoint(second + 1, to.y()), to, dashed);
        plate(QPoint(first, mid.y() - PlateLength / 2), 2, PlateLength + 1);
        plate(QPoint(second, mid.y() - PlateLength / 2), 2, PlateLength + 1);
    }
}

void Symbols::Crystal(QPoint from, QPoint to)
{
    const QPoint mid = (from + to) / 2;
    constexpr int plateHalf = 12, boxHalfWidth = 5, boxHalfHeight = 9, gap = 3;
    const int leftPlate = mid.x() - boxHalfWidth - gap - 2;
    const int rightPlate = mid.x() + boxHalfWidth + gap + 1;
    Line(from, QPoint(leftPlate, mid.y()));
    Line(QPoint(rightPlate + 1, mid.y()), to);
    painter_.fillRect(leftPlate, mid.y() - plateHalf, 2, 2 * plateHalf + 1, Qt::black);
    painter_.fillRect(rightPlate, mid.y() - plateHalf, 2, 2 * plateHalf + 1, Qt::black);
    painter_.setPen(Qt::black);
    painter_.drawRect(mid.x() - boxHalfWidth, mid.y() - boxHalfHeight, 2 * boxHalfWidth,
                      2 * boxHalfHeight);
}

void Symbols::OpenContact(QPoint top, QPoint bottom)
{
    const int length = bottom.y() - top.y();
    const QPoint pivot(top.x(), top.y() + length / 4);
    const QPoint fixed(bottom.x(), bottom.y() - length / 4);
    Line(top, pivot);
    Line(fixed, bottom);
    // The blade stands open, leaning away from the fixed contact.
    Line(pivot, QPoint(top.x() - 12, fixed.y() - 2));
    // The fixed contact's stop, a short bar the blade would touch.
    Line(QPoint(fixed.x() - 6, fixed.y()), QPoint(fixed.x(), fixed.y()));
}

void Symbols::PnpTransistor(QPoint centre, QPoint baseFrom, QPoint emitterEnd, QPoint collectorEnd)
{
    painter_.setPen(Qt::black);
    painter_.drawEllipse(centre, TransistorRadius, TransistorRadius);
    const int barX = centre.x() - 7;
    const int legX = emitterEnd.x();
    const int legTop = centre.y() - 14, legBottom = centre.y() + 14;
    Line(baseFrom, QPoint(barX, centre.y()));
    painter_.fillRect(barX, centre.y() - 10, 2, 21, Qt::black);
    // Emitter and collector legs: from the bar to the circle, then straight on.
    const QPoint emitterFoot(barX + 2, centre.y() - 5);
    const QPoint collectorFoot(barX + 2, centre.y() + 5);
    Line(emitterFoot, QPoint(legX, legTop));
    Line(QPoint(legX, legTop), emitterEnd);
    Line(collectorFoot, QPoint(legX, legBottom));
    Line(QPoint(legX, legBottom), collectorEnd);
    // p-n-p: the emitter's arrow points into the base.
    const QPointF along = QPointF(legX - emitterFoot.x(), legTop - emitterFoot.y());
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF normal(-unit.y(), unit.x());
    const QPointF tip = QPointF(emitterFoot) + unit * 2.0;
    const QPointF back = tip + unit * 8.0;
    const QPolygonF head({tip, back + normal * 3.5, back - normal * 3.5});
    painter_.setBrush(Qt::black);
    painter_.drawPolygon(head.toPolygon());
    painter_.setBrush(Qt::NoBrush);
}

void Symbols::TextAtBaseline(QPoint baseline, const QString& text, const QFont& font)
{
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(baseline, text);
}

void Symbols::Text(QPoint topLeft, const QString& text, const QFont& font)
{
    TextAtBaseline(topLeft - InkBounds(font, text).topLeft(), text, font);
}

void Symbols::UpwardText(QPoint bottomLeft, const QString& text, const QFont& font)
{
    // Turned a quarter left, the ink's top-left corner becomes its bottom-left.
    const QRect ink = InkBounds(font, text);
    painter_.save();
    painter_.translate(bottomLeft);
    painter_.rotate(-90);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(-ink.topLeft(), text);
    painter_.restore();
}

}  // namespace artwork
