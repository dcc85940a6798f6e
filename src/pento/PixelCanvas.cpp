// In-memory canvas with the same pixel coverage as the window's painter.
#include "pento/PixelCanvas.h"

#include <algorithm>

namespace pento {

// The parameters hide the members of the same name, so this->width is needed to size the grid from
// the clamped values. The members must stay declared before pixels, since declaration order sets
// initialisation order.
TPixelCanvas::TPixelCanvas(int width, int height, TColor background)
    : width(std::max(width, 0)), height(std::max(height, 0)), background(background),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), background)
{
}

TColor TPixelCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return background;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

// x2 and y2 are exclusive. A rectangle wholly outside the grid clips to an empty range and writes
// nothing.
void TPixelCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width);
    y2 = std::min(y2, height);
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = color;
}

void TPixelCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    // Paints all in the pen colour, then the inside over it, leaving a one-pixel outline: 0 to 40
    // covers pixels 0..39, with the brush on 1..38.
    Fill(X1, Y1, X2, Y2, PenColor);
    Fill(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1, BrushColor);
}

}  // namespace pento
