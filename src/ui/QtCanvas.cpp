// Rectangles as two solid fills, so no antialiasing or pen geometry can blur an edge.
#include "ui/QtCanvas.h"

#include <algorithm>

#include <QPainter>

// Turns the model's colours, rectangles and letters into QPainter calls, with ToQColor converting
// each colour on its way to Qt.
QColor ToQColor(pento::TColor color)
{
    return QColor(pento::ColorRed(color), pento::ColorGreen(color), pento::ColorBlue(color));
}

void TQtCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    // X2 and Y2 lie just outside: from 0 to 10 the pen fills 10 by 10 pixels and the brush the
    // inner 8 by 8.
    painter.fillRect(QRect(X1, Y1, X2 - X1, Y2 - Y1), pen);
    if (X2 - X1 > 2 && Y2 - Y1 > 2)
        painter.fillRect(QRect(X1 + 1, Y1 + 1, X2 - X1 - 2, Y2 - Y1 - 2), brush);
}

void TQtCanvas::Letter(int X1, int Y1, int X2, int Y2, char letter, pento::TColor color)
{
    QFont font = painter.font();
    font.setPixelSize(std::max((Y2 - Y1) * 11 / 20, 6));
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.drawText(QRect(X1, Y1, X2 - X1, Y2 - Y1), Qt::AlignCenter, QString(QChar::fromLatin1(letter)));
    painter.restore();
}
