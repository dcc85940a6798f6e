// Depth-first search over bitboards: always fill the lowest empty cell.
#include "solve/Search.h"

#include <bit>

namespace solve {

namespace {

constexpr int PieceX = 0;
constexpr int PieceP = 6;
constexpr unsigned AllPieces = (1u << PieceCount) - 1;

class TSearcher {
public:
    TSearcher(const TGeometry& g, const TVisit& visit, TCancel cancel)
        : geo(g), masks(g.Masks.data()), visit(visit), cancel(cancel), rows(g.Rows)
    {
        for (int c = 0; c < g.Cols; ++c) {
            topRow |= TMask{1} << g.Bit(c, 0);
            bottomRow |= TMask{1} << g.Bit(c, g.Rows - 1);
        }
        Pos.Size = g.Size;
    }

    // Fills the empty cells of occupied with the free pieces.
    void Run(TMask occupied, unsigned freePieces) { Go(occupied | ~geo.Full, freePieces); }

    TPosition Pos;
    // Keep the P to orientations 0-3, so that a mirror image is not found twice.
    bool PlainP = false;
    TSearchEnd End = TSearchEnd::Done;

private:
    void Go(TMask occupied, unsigned freePieces)
    {
        if (!freePieces) {
            if (!visit(Pos))
                End = TSearchEnd::Stopped;
            return;
        }
        if ((++nodes & 0xFFF) == 0 && cancel && cancel->load(std::memory_order_relaxed)) {
            End = TSearchEnd::Cancelled;
            return;
        }
        const int cell = std::countr_zero(~occupied);
        for (unsigned f = freePieces; f; f &= f - 1) {
            const int p = std::countr_zero(f);
            const int end = p == PieceP && PlainP ? geo.PlainEnd(cell, p) : geo.End(cell, p);
            for (int i = geo.First(cell, p); i < end; ++i) {
                const TMask m = masks[i];
                if (m & occupied)
                    continue;
                const TMask next = occupied | m;
                if (Dead(next))
                    continue;
                Pos.Placement[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(i);
                Go(next, freePieces & ~(1u << p));
                if (End != TSearchEnd::Done)
                    return;
            }
            Pos.Placement[static_cast<std::size_t>(p)] = -1;
        }
    }

    // Empty cells no piece can fill: a cell with no empty neighbour, or a
    // closed region at the frontier whose size is not a multiple of five.
    bool Dead(TMask occupied) const
    {
        const TMask empty = ~occupied & geo.Full;
        const TMask near = ((empty << 1) & ~topRow) | ((empty >> 1) & ~bottomRow) | (empty << rows) | (empty >> rows);
        if (empty & ~near)
            return true;
        TMask region = empty & (~empty + 1);
        for (int step = 0; step < RegionSteps; ++step) {
            const TMask grown = (region | ((region << 1) & ~topRow) | ((region >> 1) & ~bottomRow) |
                                 (region << rows) | (region >> rows)) & empty;
            if (grown == region)
                return std::popcount(region) % 5 != 0;
            region = grown;
        }
        return false;
    }

    static constexpr int RegionSteps = 6;

    const TGeometry& geo;
    const TMask* masks;
    const TVisit& visit;
    TCancel cancel;
    int rows;
    TMask topRow = 0;
    TMask bottomRow = 0;
    unsigned nodes = 0;
};

}  // namespace

TSearchEnd SearchCompletions(const TPosition& position, const TVisit& visit, TCancel cancel)
{
    if (!position.Valid())
        return TSearchEnd::Done;
    TSearcher s(Geometry(position.Size), visit, cancel);
    s.Pos = position;
    unsigned freePieces = 0;
    for (int p = 0; p < PieceCount; ++p)
        if (!position.Placed(p))
            freePieces |= 1u << p;
    s.Run(position.Occupied(), freePieces);
    return s.End;
}

TSearchEnd SearchDistinct(TBoardSize size, const TVisit& visit, TCancel cancel)
{
    if (static_cast<int>(size) >= BoardSizeCount)
        return TSearchEnd::Done;
    const TGeometry& g = Geometry(size);
    TSearcher s(g, visit, cancel);
    // The X goes first, with its centre (its anchor) in the quarter nearest
    // cell (0, 0): every other solution is an image of one found so.
    for (std::size_t i = 0; i < g.Placements.size(); ++i) {
        const TPlacement& x = g.Placements[i];
        if (x.Piece != PieceX || 2 * x.Col > g.Cols - 1 || 2 * x.Row > g.Rows - 1)
            continue;
        // On a middle line the X is its own mirror image there: the P's
        // handedness tells the two mirror images apart.
        s.PlainP = 2 * x.Col == g.Cols - 1 || 2 * x.Row == g.Rows - 1;
        s.Pos = EmptyPosition(size);
        s.Pos.Placement[PieceX] = static_cast<std::int16_t>(i);
        s.Run(x.Mask, AllPieces & ~(1u << PieceX));
        if (s.End != TSearchEnd::Done)
            return s.End;
    }
    return TSearchEnd::Done;
}

}  // namespace solve
