// An in-memory canvas: a plain pixel grid, for tests and off-screen pictures.
#pragma once

#include <vector>

#include "pento/Canvas.h"

namespace pento {

class TPixelCanvas final : public TCanvas {
public:
    TPixelCanvas(int width, int height, TColor background = clWhite);

    void SetPenColor(TColor color) override { PenColor = color; }
    void SetBrushColor(TColor color) override { BrushColor = color; }
    void Rectangle(int X1, int Y1, int X2, int Y2) override;

    // Pixels outside the grid read as the background colour.
    TColor Pixel(int x, int y) const;

    TColor PenColor = clBlack;
    TColor BrushColor = clWhite;

private:
    void Fill(int x1, int y1, int x2, int y2, TColor color);

    int width;
    int height;
    TColor background;
    std::vector<TColor> pixels;
};

}  // namespace pento
