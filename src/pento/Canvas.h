// The drawing surface the model paints on; the front end supplies the real one.
#pragma once

#include "pento/Types.h"

namespace pento {

class TCanvas {
public:
    virtual ~TCanvas() = default;
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    // Outlines [X1, X2) x [Y1, Y2) one pixel wide in the pen colour and fills
    // the inside with the brush colour: right and bottom edges are exclusive.
    virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
    // Writes a letter in the middle of [X1, X2) x [Y1, Y2), in the colour
    // given; a canvas that has no letters draws nothing.
    virtual void Letter(int X1, int Y1, int X2, int Y2, char letter, TColor color)
    {
        (void)X1, (void)Y1, (void)X2, (void)Y2, (void)letter, (void)color;
    }
};

}  // namespace pento
