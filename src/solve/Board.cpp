// Cell numbering, symmetries and the placement lists of a board.
#include "solve/Board.h"

#include <algorithm>
#include <bit>

#include "solve/Cache.h"

namespace solve {

namespace {

// The image of cell (col, row) of a rows x cols board; quarter turns and
// diagonal mirrors only on a square one.
void ImageOfCell(TSymmetry s, int rows, int cols, int& col, int& row)
{
    // Both coordinates are copied first because col and row are overwritten in turn. On an 8 x 8
    // board a quarter turn takes (0, 0) to (7, 0), top left to top right.
    const int c = col, r = row;
    switch (s) {
    case TSymmetry::Identity: break;
    case TSymmetry::QuarterTurn: col = rows - 1 - r; row = c; break;
    case TSymmetry::HalfTurn: col = cols - 1 - c; row = rows - 1 - r; break;
    case TSymmetry::ThreeQuarterTurn: col = r; row = cols - 1 - c; break;
    case TSymmetry::MirrorLeftRight: col = cols - 1 - c; break;
    case TSymmetry::MirrorTopBottom: row = rows - 1 - r; break;
    case TSymmetry::Transpose: col = r; row = c; break;
    case TSymmetry::AntiTranspose: col = rows - 1 - r; row = cols - 1 - c; break;
    }
}

}  // namespace

// Builds every table in dependency order: cell masks, symmetries, placements, their index, then
// their images. The initializers after Board read the member, not the parameter, so a board that
// is not Shaped() is 1 x 1 throughout; they run in the order the class declares the members.
TGeometry::TGeometry(const TBoard& board)
    : Board(board.Shaped() ? board : pento::Rectangle(1, 1)), Rows(Board.Rows), Cols(Board.Cols),
      Cells(Rows * Cols), Full(0), byColumns(Rows <= Cols), line(byColumns ? Rows : Cols)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            // The one is 64 bits wide before the shift, since bit numbers can pass 31.
            const TMask bit = TMask{1} << Bit(c, r);
            if (!Board.Hole(c, r))
                Full |= bit;
            // Neighbours needs these two masks to drop bits that a shift by one carries into the
            // next line. On 6 x 10, bit 5 is the foot of column 0; shifted up it becomes bit 6,
            // the top of column 1, which is no neighbour.
            if ((byColumns ? r : c) == 0)
                firstOfLine |= bit;
            if ((byColumns ? r : c) == line - 1)
                lastOfLine |= bit;
        }

    for (int k = 0; k < SymmetryKinds; ++k) {
        const auto s = static_cast<TSymmetry>(k);
        const bool square = Rows == Cols;
        if (!square && (s == TSymmetry::QuarterTurn || s == TSymmetry::ThreeQuarterTurn || s == TSymmetry::Transpose ||
                        s == TSymmetry::AntiTranspose))
            continue;
        bool keepsHoles = true;
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c) {
                int ic = c, ir = r;
                ImageOfCell(s, Rows, Cols, ic, ir);
                keepsHoles = keepsHoles && Board.Hole(c, r) == Board.Hole(ic, ir);
            }
        // Identity has value 0 and maps each hole to itself, so it is always pushed first.
        if (keepsHoles)
            Symmetries.push_back(s);
    }

    for (int p = 0; p < PieceCount; ++p) {
        const pento::TShape& s = pento::ShapeOf(p);
        const std::size_t pieceStart = Placements.size();
        for (int o = 0; o < s.Count; ++o)
            for (int row = 0; row < Rows; ++row)
                for (int col = 0; col < Cols; ++col) {
                    TMask mask = 0;
                    // Step -1 is the anchor cell itself; steps 0 to 3 add the four offsets of the
                    // orientation. One cell off the board or on a hole clears the mask, which
                    // marks the placement as not fitting.
                    for (int i = -1; i < 4; ++i) {
                        const int c = col + (i < 0 ? 0 : s.Dx[o][i]), r = row + (i < 0 ? 0 : s.Dy[o][i]);
                        if (!Board.Open(c, r)) {
                            mask = 0;
                            break;
                        }
                        mask |= TMask{1} << Bit(c, r);
                    }
                    // Only this piece's own placements are compared, from pieceStart on.
                    // Orientations are tried in ascending order, so the one kept for a set of
                    // cells has the lowest number.
                    const auto same = [mask](const TPlaced& q) { return q.Mask == mask; };
                    if (mask && std::none_of(Placements.begin() + static_cast<std::ptrdiff_t>(pieceStart),
                                             Placements.end(), same)) {
                        TPlaced q;
                        q.Piece = p;
                        q.Orientation = o;
                        q.Col = col;
                        q.Row = row;
                        q.Mask = mask;
                        Placements.push_back(q);
                    }
                }
    }
    // The index below relies on this order: equal (lowest cell, piece) pairs must be adjacent, and
    // orientations 0-3 must precede 4-7 within them. No two entries tie on all three keys, so an
    // unstable sort still gives one fixed order.
    std::sort(Placements.begin(), Placements.end(), [](const TPlaced& a, const TPlaced& b) {
        const int la = std::countr_zero(a.Mask), lb = std::countr_zero(b.Mask);
        if (la != lb)
            return la < lb;
        if (a.Piece != b.Piece)
            return a.Piece < b.Piece;
        return a.Orientation < b.Orientation;
    });

    for (const TPlaced& q : Placements)
        Masks.push_back(q.Mask);

    starts.assign(static_cast<std::size_t>(Cells * PieceCount + 1), 0);
    plainEnds.assign(static_cast<std::size_t>(Cells * PieceCount), 0);
    // Each count goes one slot past its key, so the running sum turns starts[k] into the number of
    // placements with smaller keys. Counts 2, 0, 3 for the first three keys give starts 0, 2, 2,
    // 5: key 1 has the empty range [2, 2).
    for (const TPlaced& q : Placements)
        ++starts[static_cast<std::size_t>(std::countr_zero(q.Mask) * PieceCount + q.Piece + 1)];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    for (int k = 0; k < Cells * PieceCount; ++k) {
        int e = starts[static_cast<std::size_t>(k)];
        while (e < starts[static_cast<std::size_t>(k + 1)] && Placements[static_cast<std::size_t>(e)].Orientation < 4)
            ++e;
        plainEnds[static_cast<std::size_t>(k)] = e;
    }

    // Must come after starts is complete, because Find looks placements up through it. Images are
    // stored in the order of Symmetries, so ImageOf's k is an index into that list, not a
    // TSymmetry value.
    for (TSymmetry sym : Symmetries) {
        auto& image = images.emplace_back(Placements.size());
        for (std::size_t i = 0; i < Placements.size(); ++i)
            image[i] = static_cast<std::int16_t>(Find(Placements[i].Piece, Image(Placements[i].Mask, sym)));
    }
}

TBoard ImageOfBoard(const TBoard& board, TSymmetry symmetry)
{
    const bool turns = symmetry == TSymmetry::QuarterTurn || symmetry == TSymmetry::ThreeQuarterTurn ||
                       symmetry == TSymmetry::Transpose || symmetry == TSymmetry::AntiTranspose;
    if (!board.Shaped() || (turns && board.Rows != board.Cols))
        return board;
    // Starts from a rectangle without holes and adds each hole at its mapped place; the map is one
    // to one, so the number of holes stays the same.
    TBoard image = pento::Rectangle(board.Rows, board.Cols);
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            if (board.Hole(c, r)) {
                int ic = c, ir = r;
                ImageOfCell(symmetry, board.Rows, board.Cols, ic, ir);
                image = image.With(ic, ir, true);
            }
    return image;
}

TMask TGeometry::Image(TMask mask, TSymmetry symmetry) const
{
    TMask image = 0;
    // Clearing the lowest set bit each round visits each cell once; holes are masked off
    // beforehand.
    for (TMask m = mask & Full; m; m &= m - 1) {
        const int bit = std::countr_zero(m);
        int c = ColOfBit(bit), r = RowOfBit(bit);
        ImageOfCell(symmetry, Rows, Cols, c, r);
        // A quarter turn of a board that is not square can leave it: on 6 x 10, cell (9, 0) goes
        // to column 5, row 9. Such cells are dropped, so the image may have fewer cells than the
        // mask.
        if (Board.Inside(c, r))
            image |= TMask{1} << Bit(c, r);
    }
    return image;
}

int TGeometry::Find(int piece, TMask mask) const
{
    // An empty mask has no lowest cell: countr_zero would give 64, which is no cell number to look
    // up in starts.
    if (piece < 0 || piece >= PieceCount || mask == 0 || (mask & ~Full))
        return -1;
    // A placement is filed under its lowest cell, so only the short range for this cell and piece
    // has to be scanned.
    const int cell = std::countr_zero(mask);
    for (int i = First(cell, piece); i < End(cell, piece); ++i)
        if (Placements[static_cast<std::size_t>(i)].Mask == mask)
            return i;
    return -1;
}

namespace {

// Never destroyed: a worker still running at exit finds it intact.
TBoardCache<const TGeometry>& Geometries()
{
    static auto* cache = new TBoardCache<const TGeometry>(KeptGeometries);
    return *cache;
}

}  // namespace

std::shared_ptr<const TGeometry> Geometry(const TBoard& board)
{
    // Positions ask for their geometry over and over; most ask for the same
    // board. Holding it here keeps one more geometry alive for each thread.
    thread_local std::shared_ptr<const TGeometry> last;
    // A board that is not Shaped() never matches here, because its geometry holds the 1 x 1 board
    // instead; it goes through the shared cache on each call.
    if (last && last->Board == board)
        return last;
    // Replacing the key as the constructor does lets all such boards share one cache entry.
    const TBoard key = board.Shaped() ? board : pento::Rectangle(1, 1);
    last = Geometries().Get(key);
    return last;
}

// The count includes a geometry the cache has let go while some thread's last pointer still holds
// it.
int LiveGeometries()
{
    return Geometries().Live();
}

}  // namespace solve
