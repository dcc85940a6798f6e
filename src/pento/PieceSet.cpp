// The piece table: names, shapes in orientation 0 and colours.
#include "pento/PieceSet.h"

namespace pento {

const TPieceSpec PieceTable[PieceCount] = {
    {"Croix", 1, {0, 0, -1, 1}, {-1, 1, 0, 0}},         // X
    {"Barre", 2, {-2, -1, 1, 2}, {0, 0, 0, 0}},         // I
    {"T", 4, {-1, 0, 1, 0}, {-1, -1, -1, 1}},           // T
    {"Pont", 4, {-1, -1, 1, 1}, {-1, 0, 0, -1}},        // U
    {"Coin", 4, {0, 0, 1, 2}, {-2, -1, 0, 0}},          // V
    {"W", 4, {-1, -1, 0, 1}, {-1, 0, 1, 1}},            // W
    {"Bloc", 8, {-1, -1, 0, 1}, {-1, 0, -1, 0}},        // P
    {"Z", 8, {-1, 0, 0, 1}, {-1, -1, 1, 1}},            // Z
    {"L", 8, {0, 1, 2, 3}, {-1, 0, 0, 0}},              // L
    {"Bequille", 8, {0, -1, 1, 2}, {-1, 0, 0, 0}},      // Y
    {"Baillonette", 8, {-1, 0, 1, 2}, {1, 1, 0, 0}},    // N
    {"Chaise", 8, {-1, -1, 0, 1}, {-1, 0, 1, 0}},       // F
};

const TColor PieceColors[PieceCount] = {
    0x000000,  // clBlack
    0xFF0000,  // clBlue
    0x008000,  // clGreen
    0x0000FF,  // clRed
    0x800080,  // clPurple
    0x00FFFF,  // clYellow
    0xFFFF00,  // clAqua
    0xFF00FF,  // clFuchsia
    0xF0CAA6,  // clSkyBlue
    0x000080,  // clMaroon
    0x808000,  // clTeal
    0x00FF00,  // clLime
};

TPentomino* NewPiece(int index)
{
    const TPieceSpec& s = PieceTable[index];
    return new TPentomino(s.Name, index, s.OrientationCount,
                          s.Dx[0], s.Dx[1], s.Dx[2], s.Dx[3],
                          s.Dy[0], s.Dy[1], s.Dy[2], s.Dy[3]);
}

}  // namespace pento
