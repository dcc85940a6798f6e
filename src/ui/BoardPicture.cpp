// The board's picture, drawn from the game and painted in parts.
#include "ui/BoardPicture.h"

#include <QPainter>

#include "ui/QtCanvas.h"

// Keeps the board's frame and pieces in a pixmap and copies only the exposed part of it to the
// screen. Paint calls Draw first, which renders the pixmap anew only when the game's version
// counters, the pixel size or the screen ratio differ from those of the last drawing.
void TBoardPicture::Draw(const pento::TPentoGame& game, qreal ratio)
{
    const pento::TLayout& layout = game.Layout;
    const QSize size(game.Cols * layout.CellSize + 2, game.Rows * layout.CellSize + 2);
    if (version == game.BoardVersion && marks == game.MarksVersion && picture.size() == size * ratio &&
        picture.devicePixelRatio() == ratio)
        return;
    picture = QPixmap(size * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.translate(1 - layout.OriginX, 1 - layout.OriginY);
    TQtCanvas canvas(painter);
    game.PaintBoard(canvas);
    version = game.BoardVersion;
    marks = game.MarksVersion;
}

void TBoardPicture::Paint(QPainter& painter, const QRect& dirty, const pento::TPentoGame& game, qreal ratio)
{
    Draw(game, ratio);
    const QRect where(QPoint(game.Layout.OriginX - 1, game.Layout.OriginY - 1), picture.deviceIndependentSize().toSize());
    const QRect part = where.intersected(dirty);
    if (part.isEmpty())
        return;
    const qreal scale = picture.devicePixelRatio();
    // The source rectangle counts device pixels: at ratio 2, a part 10 units right of the
    // picture's corner starts at pixel 20.
    const QRectF source(QPointF(part.topLeft() - where.topLeft()) * scale, QSizeF(part.size()) * scale);
    painter.drawPixmap(QRectF(part), picture, source);
}
