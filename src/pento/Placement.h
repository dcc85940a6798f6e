// Where a piece lies on a board: the one type the model, the history and the solver share.
#pragma once

namespace pento {

// Piece number 0..11, orientation 0..7 (as TPentomino numbers them) and the
// board square (Col, Row) of the anchor cell.
struct TPlacement {
    int Piece = 0;
    int Orientation = 0;
    int Col = 0;
    int Row = 0;
    bool operator==(const TPlacement&) const = default;
};

}  // namespace pento
