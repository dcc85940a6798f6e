// A canvas that writes each drawing call as numbers, for the page to replay on an HTML canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "pento/Canvas.h"

namespace web {

// Each call is seven numbers: the operation, X1, Y1, X2, Y2, then for a
// rectangle its pen and brush colours, for a letter the letter and its colour.
class TWebCanvas final : public pento::TCanvas {
public:
    enum TOperation : std::int32_t { OpRectangle = 1, OpLetter = 2 };
    static constexpr int CallSize = 7;

    void SetPenColor(pento::TColor color) override { pen = color; }
    void SetBrushColor(pento::TColor color) override { brush = color; }
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Letter(int X1, int Y1, int X2, int Y2, char letter, pento::TColor color) override;

    void Clear() { calls.clear(); }
    const std::vector<std::int32_t>& Calls() const { return calls; }

private:
    void Add(TOperation op, int X1, int Y1, int X2, int Y2, std::int32_t a, std::int32_t b);

    pento::TColor pen = pento::clBlack;
    pento::TColor brush = pento::clWhite;
    std::vector<std::int32_t> calls;
};

}  // namespace web
