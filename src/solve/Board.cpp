// Board sizes, cell numbering and the placement lists of each size.
#include "solve/Board.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <mutex>

#include "pento/Pentomino.h"

namespace solve {

namespace {

struct TSizeRow {
    int Rows;
    int Cols;
    const char* Name;
};

constexpr TSizeRow Sizes[BoardSizeCount] = {
    {3, 20, "3x20"}, {4, 15, "4x15"}, {5, 12, "5x12"}, {6, 10, "6x10"}};

const TSizeRow& RowOf(TBoardSize size)
{
    return Sizes[static_cast<int>(size) % BoardSizeCount];
}

// Cell offsets (column, row) of every orientation, anchor first, in the
// model's own numbering.
struct TShape {
    int Count = 0;
    int Dx[8][5] = {};
    int Dy[8][5] = {};
};

std::array<TShape, PieceCount> ReadShapes()
{
    std::array<TShape, PieceCount> shapes;
    for (int p = 0; p < PieceCount; ++p) {
        const std::unique_ptr<pento::TPentomino> piece(pento::NewPiece(p));
        TShape& s = shapes[static_cast<std::size_t>(p)];
        s.Count = piece->OrientationCount;
        for (int o = 0; o < s.Count; ++o)
            for (int i = 0; i < 4; ++i) {
                s.Dx[o][i + 1] = piece->Dx[o][i];
                s.Dy[o][i + 1] = piece->Dy[o][i];
            }
    }
    return shapes;
}

}  // namespace

int RowsOf(TBoardSize size) { return RowOf(size).Rows; }
int ColsOf(TBoardSize size) { return RowOf(size).Cols; }
const char* SizeName(TBoardSize size) { return RowOf(size).Name; }

std::optional<TBoardSize> SizeOf(int rows, int cols)
{
    for (TBoardSize s : AllBoardSizes)
        if (RowsOf(s) == rows && ColsOf(s) == cols)
            return s;
    return std::nullopt;
}

std::optional<TBoardSize> ParseSize(std::string_view text)
{
    for (TBoardSize s : AllBoardSizes)
        if (text == SizeName(s))
            return s;
    return std::nullopt;
}

TGeometry::TGeometry(TBoardSize size)
    : Size(size), Rows(RowsOf(size)), Cols(ColsOf(size)), Full((TMask{1} << CellCount) - 1)
{
    for (int c = 0; c < Cols; ++c) {
        topRow |= TMask{1} << Bit(c, 0);
        bottomRow |= TMask{1} << Bit(c, Rows - 1);
    }
    static const std::array<TShape, PieceCount> shapes = ReadShapes();
    for (int p = 0; p < PieceCount; ++p) {
        const TShape& s = shapes[static_cast<std::size_t>(p)];
        const std::size_t pieceStart = Placements.size();
        for (int o = 0; o < s.Count; ++o)
            for (int row = 0; row < Rows; ++row)
                for (int col = 0; col < Cols; ++col) {
                    TMask mask = 0;
                    for (int i = 0; i < 5; ++i) {
                        const int c = col + s.Dx[o][i], r = row + s.Dy[o][i];
                        if (c < 0 || c >= Cols || r < 0 || r >= Rows) {
                            mask = 0;
                            break;
                        }
                        mask |= TMask{1} << Bit(c, r);
                    }
                    const auto same = [mask](const TPlacement& q) { return q.Mask == mask; };
                    if (mask && std::none_of(Placements.begin() + static_cast<std::ptrdiff_t>(pieceStart),
                                             Placements.end(), same))
                        Placements.push_back({mask, static_cast<std::int8_t>(p), static_cast<std::int8_t>(o),
                                              static_cast<std::int8_t>(col), static_cast<std::int8_t>(row)});
                }
    }
    std::sort(Placements.begin(), Placements.end(), [](const TPlacement& a, const TPlacement& b) {
        const int la = std::countr_zero(a.Mask), lb = std::countr_zero(b.Mask);
        if (la != lb)
            return la < lb;
        if (a.Piece != b.Piece)
            return a.Piece < b.Piece;
        return a.Orientation < b.Orientation;
    });

    for (const TPlacement& q : Placements)
        Masks.push_back(q.Mask);

    starts.assign(CellCount * PieceCount + 1, 0);
    plainEnds.assign(CellCount * PieceCount, 0);
    for (const TPlacement& q : Placements)
        ++starts[static_cast<std::size_t>(std::countr_zero(q.Mask) * PieceCount + q.Piece + 1)];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    for (int k = 0; k < CellCount * PieceCount; ++k) {
        int e = starts[static_cast<std::size_t>(k)];
        while (e < starts[static_cast<std::size_t>(k + 1)] && Placements[static_cast<std::size_t>(e)].Orientation < 4)
            ++e;
        plainEnds[static_cast<std::size_t>(k)] = e;
    }

    for (TSymmetry sym : AllSymmetries) {
        auto& image = images[static_cast<int>(sym)];
        image.resize(Placements.size());
        for (std::size_t i = 0; i < Placements.size(); ++i)
            image[i] = static_cast<std::int16_t>(Find(Placements[i].Piece, Image(Placements[i].Mask, sym)));
    }
}

TMask TGeometry::Image(TMask mask, TSymmetry symmetry) const
{
    TMask image = 0;
    for (TMask m = mask & Full; m; m &= m - 1) {
        const int bit = std::countr_zero(m);
        int c = ColOfBit(bit), r = RowOfBit(bit);
        if (symmetry != TSymmetry::MirrorTopBottom)
            c = Cols - 1 - c;
        if (symmetry != TSymmetry::MirrorLeftRight)
            r = Rows - 1 - r;
        image |= TMask{1} << Bit(c, r);
    }
    return image;
}

int TGeometry::Find(int piece, TMask mask) const
{
    if (piece < 0 || piece >= PieceCount || mask == 0 || (mask & ~Full))
        return -1;
    const int cell = std::countr_zero(mask);
    for (int i = First(cell, piece); i < End(cell, piece); ++i)
        if (Placements[static_cast<std::size_t>(i)].Mask == mask)
            return i;
    return -1;
}

const TGeometry& Geometry(TBoardSize size)
{
    static std::once_flag once[BoardSizeCount];
    static std::unique_ptr<const TGeometry> built[BoardSizeCount];
    const int i = static_cast<int>(size) % BoardSizeCount;
    std::call_once(once[i], [i] { built[i] = std::make_unique<const TGeometry>(AllBoardSizes[static_cast<std::size_t>(i)]); });
    return *built[i];
}

}  // namespace solve
