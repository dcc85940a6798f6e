// The piece table: names, shapes in orientation 0 and colours.
#include "pento/PieceSet.h"

#include <array>

namespace pento {

// The row number is the piece number, shared with PieceColors and written into board cells, so
// both tables must keep the same order. Negative Dy is up: T has three cells in the row above the
// anchor and one cell below it.
const TPieceSpec PieceTable[PieceCount] = {
    {"Croix", 'X', 1, {0, 0, -1, 1}, {-1, 1, 0, 0}},
    {"Barre", 'I', 2, {-2, -1, 1, 2}, {0, 0, 0, 0}},
    {"T", 'T', 4, {-1, 0, 1, 0}, {-1, -1, -1, 1}},
    {"Pont", 'U', 4, {-1, -1, 1, 1}, {-1, 0, 0, -1}},
    {"Coin", 'V', 4, {0, 0, 1, 2}, {-2, -1, 0, 0}},
    {"W", 'W', 4, {-1, -1, 0, 1}, {-1, 0, 1, 1}},
    {"Bloc", 'P', 8, {-1, -1, 0, 1}, {-1, 0, -1, 0}},
    {"Z", 'Z', 8, {-1, 0, 0, 1}, {-1, -1, 1, 1}},
    {"L", 'L', 8, {0, 1, 2, 3}, {-1, 0, 0, 0}},
    {"Bequille", 'Y', 8, {0, -1, 1, 2}, {-1, 0, 0, 0}},
    {"Baillonette", 'N', 8, {-1, 0, 1, 2}, {1, 1, 0, 0}},
    {"Chaise", 'F', 8, {-1, -1, 0, 1}, {-1, 0, 1, 0}},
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

const TShape& ShapeOf(int piece)
{
    // Built on the first call; the language makes this initialisation happen once even when
    // threads race for it. The references returned stay valid until the program ends.
    static const auto shapes = [] {
        std::array<TShape, PieceCount> all;
        for (int p = 0; p < PieceCount; ++p) {
            TShape& s = all[static_cast<std::size_t>(p)];
            s.Count = PieceTable[p].OrientationCount;
            for (int i = 0; i < 4; ++i) {
                s.Dx[0][i] = PieceTable[p].Dx[i];
                s.Dy[0][i] = PieceTable[p].Dy[i];
            }
            DeriveOrientations(s);
        }
        return all;
    }();
    // The remainder keeps the index in range: 12 reads row 0.
    return shapes[static_cast<std::size_t>(piece) % PieceCount];
}

// Weighs brightness in thousandths, from 0 to 255,000. Red gives 299 * 255 = 76,245 and gets the
// light mark; lime gives 587 * 255 = 149,685 and gets the dark one.
TColor MarkOn(TColor c)
{
    return 299 * ColorRed(c) + 587 * ColorGreen(c) + 114 * ColorBlue(c) > 128'000 ? LockDark : LockLight;
}

int PieceOfLetter(char c)
{
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (int i = 0; i < PieceCount; ++i)
        if (PieceTable[i].Letter == upper)
            return i;
    return -1;
}

// index must be 0..11, as it goes straight into the table. The caller owns the piece and must
// delete it.
TPentomino* NewPiece(int index)
{
    const TPieceSpec& s = PieceTable[index];
    return new TPentomino(s.Name, index, s.OrientationCount,
                          s.Dx[0], s.Dx[1], s.Dx[2], s.Dx[3],
                          s.Dy[0], s.Dy[1], s.Dy[2], s.Dy[3]);
}

}  // namespace pento
