// Every tiling of a board size, found once and kept, and the shared table of each size.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "solve/Search.h"

namespace solve {

// The image of a position under a symmetry of its board.
TPosition Image(const TPosition& position, TSymmetry symmetry);
// Of a complete tiling and its three images, the one whose letters are
// smallest in byte order: the solution's canonical form. An invalid or
// incomplete position is returned as it is.
TPosition CanonicalTiling(const TPosition& tiling);

// Immutable once built; every member may be used from several threads at once.
class TTilingTable {
public:
    // Finds the distinct solutions, adds their images, sorts and indexes
    // them. Null when cancel was seen set; tens of milliseconds otherwise.
    static std::unique_ptr<const TTilingTable> Build(TBoardSize size, TCancel cancel = nullptr);

    TBoardSize Size() const { return size; }
    int TilingCount() const { return static_cast<int>(tilings.size()); }
    int DistinctCount() const { return static_cast<int>(distinct.size()); }

    // Tiling i, 0 <= i < TilingCount(), numbered in the byte order of their
    // letters; any other i gives the empty board.
    TPosition Tiling(int i) const;
    // Whether tiling i puts every placed piece of position where it lies.
    bool Keeps(int i, const TPosition& position) const;
    // The numbers of the tilings in which the placement lies, ascending.
    std::span<const std::uint16_t> TilingsWith(int placement) const;

    // Solution n, 1 <= n <= DistinctCount(), in its canonical form; any
    // other n gives the empty board.
    TPosition Solution(int number) const;
    // The number of a complete tiling of this size: 1..DistinctCount(),
    // the same for the tiling and its images; 0 for any other position.
    int Number(const TPosition& tiling) const;

private:
    explicit TTilingTable(TBoardSize s) : size(s) {}

    TBoardSize size;
    std::vector<std::array<std::int16_t, PieceCount>> tilings;
    // TilingsWith(q) is with[withStart[q] .. withStart[q + 1]).
    std::vector<std::uint32_t> withStart;
    std::vector<std::uint16_t> with;
    // Canonical letters by solution number - 1, and the tiling they are.
    std::vector<std::string> canonical;
    std::vector<std::uint16_t> distinct;
};

// The shared table of each size: built at most once per process, by the
// first BuildTable or Table call that finishes, and never changed or freed
// before the process ends.

// The table if it is built; never waits.
const TTilingTable* ReadyTable(TBoardSize size);
inline bool TableReady(TBoardSize size) { return ReadyTable(size) != nullptr; }
// Builds the table unless it is built, and returns it; null when cancel was
// seen set first (a later call starts over). A call made while another
// thread builds the same size waits for it.
const TTilingTable* BuildTable(TBoardSize size, TCancel cancel = nullptr);
// BuildTable without a cancel flag: waits for the table. (A value outside
// the four sizes gives the 6 x 10 table.)
const TTilingTable& Table(TBoardSize size);

}  // namespace solve
