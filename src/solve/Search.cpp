// Depth-first search over bitboards: always fill the lowest empty cell.
#include "solve/Search.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "solve/Cache.h"

namespace solve {

namespace {

constexpr int PieceX = 0;
constexpr int PieceP = 6;
constexpr unsigned AllPieces = (1u << PieceCount) - 1;

// The placements that can start at a cell, listed for each occupancy of
// the PatternBits cells after it (so that most overlaps are never tried),
// grouped by piece (so that only free pieces are looked at).
constexpr int PatternBits = 8;
constexpr int PatternCount = 1 << PatternBits;

class TSearchIndex {
public:
    // Offsets fit a byte: fewer than 64 placements start at any one cell.
    struct TList {
        std::uint32_t Base = 0;
        std::uint16_t Present = 0;  // pieces with at least one placement here
        std::uint8_t Offset[PieceCount + 1] = {};
        std::uint8_t PlainPEnd = 0;  // the P's orientations 0-3 end here
    };

    explicit TSearchIndex(const TBoard& board)
    {
        const auto geometry = Geometry(board);
        const TGeometry& g = *geometry;
        lists.resize(static_cast<std::size_t>(g.Cells * PatternCount));
        for (int cell = 0; cell < g.Cells; ++cell)
            for (int k = 0; k < PatternCount; ++k) {
                TList& list = lists[static_cast<std::size_t>(cell * PatternCount + k)];
                list.Base = static_cast<std::uint32_t>(Masks.size());
                // In two steps: cell + 1 may be 64.
                const TMask pattern = (static_cast<TMask>(k) << cell) << 1;
                for (int p = 0; p < PieceCount; ++p) {
                    list.Offset[p] = static_cast<std::uint8_t>(Masks.size() - list.Base);
                    for (int i = g.First(cell, p); i < g.End(cell, p); ++i) {
                        const TPlaced& q = g.Placements[static_cast<std::size_t>(i)];
                        if ((q.Mask & pattern) || LeavesPocket(g, cell, pattern, q.Mask))
                            continue;
                        if (p == PieceP && q.Orientation < 4)
                            list.PlainPEnd = static_cast<std::uint8_t>(Masks.size() + 1 - list.Base);
                        Masks.push_back(q.Mask);
                        Indices.push_back(static_cast<std::int16_t>(i));
                    }
                    if (Masks.size() - list.Base > list.Offset[p])
                        list.Present = static_cast<std::uint16_t>(list.Present | 1u << p);
                }
                list.Offset[PieceCount] = static_cast<std::uint8_t>(Masks.size() - list.Base);
                if (list.PlainPEnd == 0)
                    list.PlainPEnd = list.Offset[PieceP];
            }
    }

    // Whether putting `mask` down leaves a closed region of empty cells,
    // of a size no set of pieces fills, among the cells whose state is
    // known from the pattern (every cell below `cell` is occupied).
    static bool LeavesPocket(const TGeometry& g, int cell, TMask pattern, TMask mask)
    {
        const TMask outside = ~g.Full;
        const int knownBits = std::min(cell + 1 + PatternBits, 64);
        const TMask known = (knownBits == 64 ? ~TMask{0} : (TMask{1} << knownBits) - 1) | mask | outside;
        const TMask occupied = ((TMask{1} << cell) - 1) | pattern | mask | outside;
        TMask left = known & ~occupied;
        while (left) {
            TMask region = left & (~left + 1);
            for (;;) {
                const TMask grown = (region | g.Neighbours(region)) & known & ~occupied;
                if (grown == region)
                    break;
                region = grown;
            }
            left &= ~region;
            if ((g.Neighbours(region) & ~known) == 0 && std::popcount(region) % 5 != 0)
                return true;
        }
        return false;
    }

    const TList& List(int cell, unsigned pattern) const { return lists[static_cast<std::size_t>(cell * PatternCount) + pattern]; }

    std::vector<TMask> Masks;
    std::vector<std::int16_t> Indices;  // into the geometry's placements

private:
    std::vector<TList> lists;
};

// Never destroyed: a worker still running at exit finds it intact.
TBoardCache<const TSearchIndex>& SearchIndexes()
{
    static auto* cache = new TBoardCache<const TSearchIndex>(KeptSearchIndexes);
    return *cache;
}

class TSearcher {
public:
    // Holds the geometry and the index while it lives: the search reads
    // them through plain references, with no count to keep.
    TSearcher(std::shared_ptr<const TGeometry> g, const TVisit& visit, TCancel cancel)
        : geometryOwner(std::move(g)), indexOwner(SearchIndexes().Get(geometryOwner->Board)), geometry(*geometryOwner),
          checkPockets(geometry.Board.Holes != 0), index(*indexOwner), masks(index.Masks.data()),
          indices(index.Indices.data()), outside(~geometry.Full), visit(visit), cancel(cancel)
    {
        Pos.Board = geometry.Board;
    }

    // Fills the empty cells of occupied with the free pieces.
    void Run(TMask occupied, unsigned freePieces)
    {
        if (checkPockets)
            Fill<true>(occupied, freePieces);
        else
            Fill<false>(occupied, freePieces);
    }

    TPosition Pos;
    // Keep the P to orientations 0-3, so that a mirror image is not found twice.
    bool PlainP = false;
    TSearchEnd End = TSearchEnd::Done;

private:
    // Run, with or without looking for pockets as pieces go down.
    template <bool Pockets>
    void Fill(TMask occupied, unsigned freePieces)
    {
        if (!freePieces) {
            if (!visit(Pos))
                End = TSearchEnd::Stopped;
            return;
        }
        if (Hopeless(occupied | outside, freePieces))
            return;
        // One frame per piece put down: an explicit stack is cheaper than
        // recursion on this path, which runs over a million times a search.
        TFrame stack[PieceCount];
        TFrame* top = stack;
        Enter(*top, occupied | outside, freePieces);
        top->Remember = false;
        // Whether the frames at each depth, with MemoLow..MemoHigh pieces
        // free, are looked up in and written to the memo.
        bool remember[PieceCount + 1] = {};
        // Whether pockets are looked for when a frame of each depth is entered.
        bool pockets[PieceCount + 1] = {};
        const int freeCount = std::popcount(freePieces);
        for (int d = 1; d <= PieceCount; ++d) {
            remember[d] = freeCount - d >= MemoLow && freeCount - d <= MemoHigh;
            pockets[d] = freeCount - d >= PocketFree;
        }
        if (freeCount > MemoLow && memo.empty())
            memo.resize(std::size_t{1} << MemoBits);
        for (;;) {
            TFrame& f = *top;
            // The next placement that fits, in this piece's range or the next piece's.
            while (f.At == f.End || (*f.At & f.Occupied)) {
                if (f.At != f.End) {
                    ++f.At;
                    continue;
                }
                if (!f.Pieces) {
                    if (top == stack)
                        return;
                    if (f.Remember && found == f.FoundBefore)
                        memo[MemoSlot(f.Occupied, f.Free)] = {f.Occupied, MemoFree(f.Free)};
                    --top;
                    goto next;
                }
                f.Piece = std::countr_zero(f.Pieces);
                f.Pieces &= f.Pieces - 1;
                f.At = f.Base + f.List->Offset[f.Piece];
                f.End = f.Base + (f.Piece == PieceP && PlainP ? f.List->PlainPEnd : f.List->Offset[f.Piece + 1]);
            }
            {
                const TMask placed = *f.At;
                Pos.Placement[static_cast<std::size_t>(f.Piece)] = indices[f.At - masks];
                ++f.At;
                const unsigned rest = f.Free & ~(1u << f.Piece);
                if (!rest) {
                    ++found;
                    if (!visit(Pos)) {
                        End = TSearchEnd::Stopped;
                        return;
                    }
                    continue;
                }
                if ((++nodes & 0xFFF) == 0 && cancel && cancel->load(std::memory_order_relaxed)) {
                    End = TSearchEnd::Cancelled;
                    return;
                }
                const TMask next = f.Occupied | placed;
                // One piece left: it fits the five empty cells or nothing
                // does, and its one try needs no frame of its own.
                if (!(rest & (rest - 1))) {
                    if (!FinishWith(next, std::countr_zero(rest)))
                        continue;
                    ++found;
                    if (!visit(Pos)) {
                        End = TSearchEnd::Stopped;
                        return;
                    }
                    continue;
                }
                // Near the leaves a flood costs more than it saves; a cell
                // shut in alone is still cheap to see.
                if constexpr (Pockets) {
                    if (pockets[top - stack + 1] ? ClosesPocket(next, placed, rest) : IsolatesCell(next))
                        continue;
                }
                const bool remembered = remember[top - stack + 1];
                if (remembered) {
                    const TMemo& m = memo[MemoSlot(next, rest)];
                    if (m.Occupied == next && m.Free == MemoFree(rest))
                        continue;
                }
                Enter(*++top, next, rest);
                top->Remember = remembered;
                top->FoundBefore = found;
            }
        next:;
        }
    }

    // Different orders of the same pieces often fill the same cells, and
    // nearly every such state leads nowhere: states whose whole subtree
    // gave no completion are kept in a direct-mapped table (a newer one
    // overwrites an older one in its slot) and not searched again. A state
    // is the occupied cells, the free pieces and the P rule: the same cells
    // can hold the X on a middle line (the P kept unmirrored) or off it.
    struct TMemo {
        TMask Occupied = 0;
        unsigned Free = 0;  // 0 for an empty slot
    };
    unsigned MemoFree(unsigned freePieces) const { return freePieces | (PlainP ? 1u << PieceCount : 0); }
    static constexpr int MemoBits = 16;
    static constexpr int MemoLow = 3;
    static constexpr int MemoHigh = 7;
    static std::size_t MemoSlot(TMask occupied, unsigned freePieces)
    {
        return static_cast<std::size_t>(((occupied ^ (TMask{freePieces} << 50)) * 0x9E3779B97F4A7C15ull) >> (64 - MemoBits));
    }
    std::vector<TMemo> memo;
    std::uint64_t found = 0;

    struct TFrame {
        TMask Occupied;
        unsigned Free;
        unsigned Pieces;  // free pieces still to try at this cell
        int Piece;
        const TSearchIndex::TList* List;
        const TMask* Base;
        const TMask* At;
        const TMask* End;
        bool Remember;
        std::uint64_t FoundBefore;
    };

    // Puts the last piece on the empty cells if it fits them.
    bool FinishWith(TMask occupied, int piece)
    {
        const int cell = std::countr_zero(~occupied);
        const TSearchIndex::TList& list = index.List(cell, static_cast<unsigned>((occupied >> cell) >> 1) & (PatternCount - 1));
        const TMask* at = masks + list.Base + list.Offset[piece];
        const TMask* end = masks + list.Base + (piece == PieceP && PlainP ? list.PlainPEnd : list.Offset[piece + 1]);
        for (; at != end; ++at)
            if (!(*at & occupied)) {
                Pos.Placement[static_cast<std::size_t>(piece)] = indices[at - masks];
                return true;
            }
        return false;
    }

    void Enter(TFrame& f, TMask occupied, unsigned freePieces) const
    {
        const int cell = std::countr_zero(~occupied);
        f.Occupied = occupied;
        f.Free = freePieces;
        // In two steps: cell + 1 may be 64.
        f.List = &index.List(cell, static_cast<unsigned>((occupied >> cell) >> 1) & (PatternCount - 1));
        f.Pieces = freePieces & f.List->Present;
        f.Base = masks + f.List->Base;
        f.At = f.End = nullptr;
    }

    // Whether a closed region of empty cells beside the piece just put
    // down cannot be filled: its size is no multiple of 5, or it has five
    // cells and no free piece has that shape. Most such regions are a few
    // cells in a corner or beside a hole; a region still growing after
    // PocketSteps steps is left to the search.
    bool ClosesPocket(TMask occupied, TMask placed, unsigned freePieces) const
    {
        const TMask empty = ~occupied;
        TMask seeds = geometry.Neighbours(placed) & empty;
        while (seeds) {
            TMask region = seeds & (~seeds + 1);
            for (int step = 0; step < PocketSteps; ++step) {
                const TMask grown = (region | geometry.Neighbours(region)) & empty;
                if (grown != region) {
                    region = grown;
                    continue;
                }
                const int size = std::popcount(region);
                if (size % 5 != 0)
                    return true;
                if (size == 5 && !FitsOnePiece(region, freePieces))
                    return true;
                break;
            }
            seeds &= ~region;
        }
        return false;
    }
    static constexpr int PocketSteps = 8;

    // Whether some empty cell has no empty neighbour.
    bool IsolatesCell(TMask occupied) const
    {
        const TMask empty = ~occupied;
        return (empty & ~geometry.Neighbours(empty)) != 0;
    }
    static constexpr int PocketFree = 5;

    bool FitsOnePiece(TMask region, unsigned freePieces) const
    {
        for (unsigned p = freePieces; p; p &= p - 1)
            if (geometry.Find(std::countr_zero(p), region) >= 0)
                return true;
        return false;
    }

    // Before a search: whether some empty region's size is no multiple of
    // 5, or some empty cell lies in no placement of a free piece that fits.
    // A board whose holes shut off a corner has no tiling, and this says so
    // at once instead of at the end of every search.
    bool Hopeless(TMask occupied, unsigned freePieces) const
    {
        const TMask empty = ~occupied;
        for (TMask left = empty; left;) {
            TMask region = left & (~left + 1);
            for (;;) {
                const TMask grown = (region | geometry.Neighbours(region)) & empty;
                if (grown == region)
                    break;
                region = grown;
            }
            if (std::popcount(region) % 5 != 0)
                return true;
            left &= ~region;
        }
        TMask covered = 0;
        for (const TPlaced& q : geometry.Placements)
            if ((freePieces >> q.Piece & 1) && !(q.Mask & occupied))
                covered |= q.Mask;
        return (empty & ~covered) != 0;
    }

    std::shared_ptr<const TGeometry> geometryOwner;
    std::shared_ptr<const TSearchIndex> indexOwner;
    const TGeometry& geometry;
    // Without holes the placement lists leave out nearly every pocket that
    // can close; beside holes they close far from the lowest empty cell.
    bool checkPockets;
    const TSearchIndex& index;
    const TMask* masks;
    const std::int16_t* indices;
    TMask outside;
    const TVisit& visit;
    TCancel cancel;
    unsigned nodes = 0;
};

TSearchEnd SearchDistinctAsIs(const TBoard& board, const TVisit& visit, TCancel cancel)
{
    const auto geometry = Geometry(board);
    const TGeometry& g = *geometry;
    const int symmetries = static_cast<int>(g.Symmetries.size());
    // The symmetries that map the X's placement onto itself; the tilings
    // found with the X there come in sets of that many images.
    std::vector<int> keep;
    const TVisit smallest = [&](const TPosition& t) {
        const std::string letters = Letters(t);
        for (int k : keep)
            if (Letters(Image(t, k)) < letters)
                return true;
        return visit(t);
    };
    TSearcher plain(geometry, visit, cancel);
    TSearcher filtered(geometry, smallest, cancel);
    for (std::size_t i = 0; i < g.Placements.size(); ++i) {
        const TPlaced& x = g.Placements[i];
        if (x.Piece != PieceX)
            continue;
        // Only the first of the placements the symmetries map it onto.
        bool first = true;
        keep.clear();
        for (int k = 1; k < symmetries; ++k) {
            const int image = g.ImageOf(static_cast<int>(i), k);
            first = first && image >= static_cast<int>(i);
            if (image == static_cast<int>(i))
                keep.push_back(k);
        }
        if (!first)
            continue;
        // One mirror keeps the X where it is: the P's handedness tells the
        // two images apart. Anything else is told apart by their letters.
        const bool oneMirror = keep.size() == 1 && Mirrors(g.Symmetries[static_cast<std::size_t>(keep[0])]);
        TSearcher& s = keep.empty() || oneMirror ? plain : filtered;
        s.PlainP = oneMirror;
        s.Pos = EmptyPosition(board);
        s.Pos.Placement[PieceX] = static_cast<std::int16_t>(i);
        s.Run(x.Mask, AllPieces & ~(1u << PieceX));
        if (s.End != TSearchEnd::Done)
            return s.End;
    }
    return TSearchEnd::Done;
}

// The search fills the cells in one fixed order, and a hole it meets late
// costs far more than one met early: the corners cut off beside it are
// found only when the search gets there, after every way to fill the cells
// before. Of the board's images under the symmetries of its rectangle, the
// one whose holes come earliest (least sum of squared places in that order,
// as TGeometry::Bit numbers cells) is searched. The same image for any board
// with no holes or holes its symmetries keep: the board itself.
TSymmetry SearchedImage(const TBoard& board)
{
    const bool square = board.Rows == board.Cols;
    TSymmetry best = TSymmetry::Identity;
    long bestScore = -1;
    for (int k = 0; k < SymmetryKinds; ++k) {
        const auto s = static_cast<TSymmetry>(k);
        const TBoard image = ImageOfBoard(board, s);
        if (k > 0 && image == board)
            continue;
        if (!square && (s == TSymmetry::QuarterTurn || s == TSymmetry::ThreeQuarterTurn || s == TSymmetry::Transpose ||
                        s == TSymmetry::AntiTranspose))
            continue;
        long score = 0;
        for (int r = 0; r < image.Rows; ++r)
            for (int c = 0; c < image.Cols; ++c)
                if (image.Hole(c, r)) {
                    const long place = image.Rows <= image.Cols ? c * image.Rows + r : r * image.Cols + c;
                    score += place * place;
                }
        if (bestScore < 0 || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

int LiveSearchIndexes()
{
    return SearchIndexes().Live();
}

TSearchEnd SearchCompletions(const TPosition& position, const TVisit& visit, TCancel cancel)
{
    if (!position.Valid())
        return TSearchEnd::Done;
    TSearcher s(Geometry(position.Board), visit, cancel);
    s.Pos = position;
    unsigned freePieces = 0;
    for (int p = 0; p < PieceCount; ++p)
        if (!position.Placed(p))
            freePieces |= 1u << p;
    s.Run(position.Occupied(), freePieces);
    return s.End;
}

TSearchEnd SearchDistinct(const TBoard& board, const TVisit& visit, TCancel cancel)
{
    if (!board.Playable())
        return TSearchEnd::Done;
    const TSymmetry turn = SearchedImage(board);
    if (turn == TSymmetry::Identity)
        return SearchDistinctAsIs(board, visit, cancel);
    // Each tiling of the image, turned back, is a tiling of the board, and
    // the images of a solution's tilings are that solution's tilings.
    const auto g = Geometry(board);
    const auto searched = Geometry(ImageOfBoard(board, turn));
    const TSymmetry back = Inverse(turn);
    TPosition tiling = EmptyPosition(board);
    return SearchDistinctAsIs(searched->Board, [&](const TPosition& t) {
        for (std::size_t p = 0; p < PieceCount; ++p) {
            const TMask mask = searched->Placements[static_cast<std::size_t>(t.Placement[p])].Mask;
            tiling.Placement[p] = static_cast<std::int16_t>(g->Find(static_cast<int>(p), searched->Image(mask, back)));
        }
        return visit(tiling);
    }, cancel);
}

}  // namespace solve
