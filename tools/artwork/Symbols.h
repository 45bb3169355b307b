// Schematic symbols drawn in black, one pixel wide, without smoothing, so that
// every pixel is either black or white.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <initializer_list>

namespace artwork {

class Symbols {
public:
    explicit Symbols(QPainter& painter);

    // A connection through the given corners.
    void Wire(std::initializer_list<QPoint> corners, bool dashed = false);
    void Junction(QPoint at);
    // A small open circle: a terminal of the circuit or of the crystal holder.
    void Terminal(QPoint at);
    // Ground below the end of a vertical lead.
    void Ground(QPoint leadEnd);

    // Resistors and capacitors between two points on one vertical or
    // horizontal line, with the body centred between them.
    void Resistor(QPoint from, QPoint to);
    void Capacitor(QPoint from, QPoint to, bool dashed = false);
    // Quartz crystal on a horizontal line.
    void Crystal(QPoint from, QPoint to);
    // Open contact on a vertical line: the blade hangs from the top end.
    void OpenContact(QPoint top, QPoint bottom);
    // p-n-p transistor in its circle, the base lead coming from baseFrom on
    // the left; the emitter leaves upwards to emitterEnd, the collector
    // downwards to collectorEnd.
    void PnpTransistor(QPoint centre, QPoint baseFrom, QPoint emitterEnd, QPoint collectorEnd);

    // Text with its ink's top-left corner at topLeft.
    void Text(QPoint topLeft, const QString& text, const QFont& font);
    // Text reading upwards, its ink's bottom-left corner at bottomLeft.
    void UpwardText(QPoint bottomLeft, const QString& text, const QFont& font);
    void TextAtBaseline(QPoint baseline, const QString& text, const QFont& font);

private:
    void Line(QPoint a, QPoint b, bool dashed = false);

    QPainter& painter_;
};

}  // namespace artwork
