// Rectangles as two solid fills, so no antialiasing or pen geometry can blur an edge.
#include "ui/QtCanvas.h"

#include <QPainter>

QColor ToQColor(pento::TColor color)
{
    return QColor(pento::ColorRed(color), pento::ColorGreen(color), pento::ColorBlue(color));
}

void TQtCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    painter.fillRect(QRect(X1, Y1, X2 - X1, Y2 - Y1), pen);
    if (X2 - X1 > 2 && Y2 - Y1 > 2)
        painter.fillRect(QRect(X1 + 1, Y1 + 1, X2 - X1 - 2, Y2 - Y1 - 2), brush);
}
