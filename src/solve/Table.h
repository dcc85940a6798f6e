// Every tiling of a board, found once and kept, and the shared table of each board.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "solve/Search.h"

namespace solve {

// Of a complete tiling and its images under the board's symmetries, the one
// whose letters (Letters) are smallest in byte order: the solution's
// canonical form. An invalid or incomplete position is returned as it is.
TPosition CanonicalTiling(const TPosition& tiling);

// Immutable once built; every member may be used from several threads at once.
class TTilingTable {
public:
    // Finds the distinct solutions, adds their images, sorts and indexes
    // them. Null when cancel was seen set; tens of milliseconds otherwise.
    // A board that is not Playable() has no tilings.
    static std::unique_ptr<const TTilingTable> Build(const TBoard& board, TCancel cancel = nullptr);
    // The table from the board's distinct solutions, one tiling of each in
    // any order, as SearchDistinct finds them: for a search made elsewhere.
    // Null when one is not a complete tiling of the board, or two are images
    // of each other; a missing solution cannot be seen.
    static std::unique_ptr<const TTilingTable> FromDistinct(const TBoard& board, std::span<const TPosition> found);

    const TBoard& Board() const { return board; }
    int TilingCount() const { return static_cast<int>(tilings.size()); }
    int DistinctCount() const { return static_cast<int>(distinct.size()); }

    // Tiling i, 0 <= i < TilingCount(), numbered in the byte order of their
    // letters; any other i gives the empty board.
    TPosition Tiling(int i) const;
    // Whether tiling i puts every placed piece of position where it lies.
    bool Keeps(int i, const TPosition& position) const;
    // The numbers of the tilings in which the placement lies, ascending.
    std::span<const std::uint32_t> TilingsWith(int placement) const;

    // Solution n, 1 <= n <= DistinctCount(), in its canonical form; any
    // other n gives the empty board.
    TPosition Solution(int number) const;
    // The number of a complete tiling of this board: 1..DistinctCount(),
    // the same for the tiling and its images; 0 for any other position.
    int Number(const TPosition& tiling) const;

private:
    explicit TTilingTable(const TBoard& b) : board(b) {}

    TBoard board;
    std::vector<std::array<std::int16_t, PieceCount>> tilings;
    // TilingsWith(q) is with[withStart[q] .. withStart[q + 1]).
    std::vector<std::uint32_t> withStart;
    std::vector<std::uint32_t> with;
    // Canonical letters by solution number - 1, and the tiling they are.
    std::vector<std::string> canonical;
    std::vector<std::uint32_t> distinct;
};

// The shared table of each board: built by the first BuildTable or Table
// call that finishes, and never changed. The last KeptTables boards asked
// for keep theirs; any other table lives on while anyone holds it, and is
// handed out again meanwhile, then freed.

// The table if it is built; never waits.
std::shared_ptr<const TTilingTable> ReadyTable(const TBoard& board);
inline bool TableReady(const TBoard& board) { return ReadyTable(board) != nullptr; }
// Builds the table unless it is built, and returns it; null when cancel was
// seen set first (a later call starts over). A call made while another
// thread builds the same board waits for it. Out of memory, it throws
// std::bad_alloc and a later call starts over.
std::shared_ptr<const TTilingTable> BuildTable(const TBoard& board, TCancel cancel = nullptr);
// Makes a table built by FromDistinct its board's shared table, unless the
// board has one already; returns the shared table (null for null).
std::shared_ptr<const TTilingTable> AdoptTable(std::unique_ptr<const TTilingTable> table);
// BuildTable without a cancel flag: waits for the table; never null.
std::shared_ptr<const TTilingTable> Table(const TBoard& board);
// Slow to build again (up to a fraction of a second) and mostly small (an
// 8 x 8 board with holes under 0.2 MB; the largest, without corners, 1.9 MB):
// enough for the seven named boards, the rectangles turned and a few of the
// player's own.
constexpr int KeptTables = 16;

// The derived data of boards alive now, kept or still held by someone: the
// geometries, the search's indexes and the tables' slots (a slot lives as
// long as its table). Without holders these stay within KeptGeometries,
// KeptSearchIndexes and KeptTables, plus each thread's last geometry.
struct TCachedBoards {
    int Geometries = 0;
    int SearchIndexes = 0;
    int Tables = 0;
};
TCachedBoards CachedBoards();

}  // namespace solve
