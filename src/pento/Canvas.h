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
};

}  // namespace pento
