// The twelve pentominoes of the puzzle and their colours.
#pragma once

#include "pento/Pentomino.h"
#include "pento/Types.h"

namespace pento {

constexpr int PieceCount = 12;

// One row of the piece table: orientation 0 as offsets of the four cells
// other than the anchor, in the order the board operations visit them.
struct TPieceSpec {
    const char* Name;
    // The usual pentomino letter of the shape, upper case.
    char Letter;
    int OrientationCount;
    int Dx[4];
    int Dy[4];
};

extern const TPieceSpec PieceTable[PieceCount];

// Every orientation of a shape: Dx[o][i], Dy[o][i] are the offsets of the
// four cells other than the anchor in orientation o, numbered as
// TPentomino numbers them; cell i of every orientation is the image of
// cell i of orientation 0.
struct TShape {
    int Count = 1;
    int Dx[8][4] = {};
    int Dy[8][4] = {};
};
// Fills orientations 1..count - 1 of shape from its orientation 0.
void DeriveOrientations(TShape& shape);
// The orientations of piece p (0..11) from the piece table, made once.
const TShape& ShapeOf(int piece);

// Fill colour by piece number, and the outline shared by all pieces.
extern const TColor PieceColors[PieceCount];
constexpr TColor OutlineColor = clGray;

// What stands out on a piece of colour c: a dark mark on a light piece, a
// light one on a dark piece (a challenge's locked dots, letters, outlines).
TColor MarkOn(TColor c);

// The piece whose shape letter is c, in either case; -1 for any other character.
int PieceOfLetter(char c);

// Builds piece `index` from its row of the table, with new.
TPentomino* NewPiece(int index);

}  // namespace pento
