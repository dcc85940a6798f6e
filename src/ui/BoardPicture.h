// The board's frame and placed pieces as a picture, drawn again only when
// they change, so a move repaints just the squares the carried piece leaves
// and enters.
#pragma once

#include <QPixmap>

#include "pento/Game.h"

class QPainter;

class TBoardPicture final {
public:
    // Paints the part `dirty` of the client area, at the screen's pixel ratio.
    void Paint(QPainter& painter, const QRect& dirty, const pento::TPentoGame& game, qreal ratio);
    // The board looks new but is the same, as when letters are shown or hidden.
    void Forget() { version = -1; }

private:
    void Draw(const pento::TPentoGame& game, qreal ratio);

    QPixmap picture;
    unsigned version = 0;
    unsigned marks = 0;
};
