// The drawing calls of the model kept as numbers.
#include "WebCanvas.h"

namespace web {

void TWebCanvas::Add(TOperation op, int X1, int Y1, int X2, int Y2, std::int32_t a, std::int32_t b)
{
    calls.insert(calls.end(), {op, X1, Y1, X2, Y2, a, b});
}

void TWebCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    // Nothing to see: the same rule as the in-memory canvas.
    if (X2 <= X1 || Y2 <= Y1)
        return;
    Add(OpRectangle, X1, Y1, X2, Y2, static_cast<std::int32_t>(pen), static_cast<std::int32_t>(brush));
}

void TWebCanvas::Letter(int X1, int Y1, int X2, int Y2, char letter, pento::TColor color)
{
    Add(OpLetter, X1, Y1, X2, Y2, static_cast<unsigned char>(letter), static_cast<std::int32_t>(color));
}

}  // namespace web
