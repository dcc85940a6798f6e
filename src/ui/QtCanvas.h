// The model's canvas painted with QPainter, pixel for pixel.
#pragma once

#include <QColor>

#include "pento/Canvas.h"

// Lets the model draw through QPainter: the colours set last are held here and used by the next
// Rectangle, while Letter is given its own.
class QPainter;

QColor ToQColor(pento::TColor color);

class TQtCanvas final : public pento::TCanvas {
public:
    explicit TQtCanvas(QPainter& painter) : painter(painter) {}
    void SetPenColor(pento::TColor color) override { pen = ToQColor(color); }
    void SetBrushColor(pento::TColor color) override { brush = ToQColor(color); }
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Letter(int X1, int Y1, int X2, int Y2, char letter, pento::TColor color) override;

private:
    // Borrowed, so the painter must outlive the canvas.
    QPainter& painter;
    QColor pen{Qt::black};
    QColor brush{Qt::white};
};
