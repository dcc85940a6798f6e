// Answers about positions by filtering the tilings of their board size.
#include "solve/Solver.h"

namespace solve {

namespace {

// The tiling numbers worth looking at: those holding the placed piece that
// lies in the fewest tilings, or all of them on an empty board. Tilings
// outside this set cannot complete the position.
struct TCandidates {
    std::span<const std::uint32_t> List;
    bool All = false;
    bool None = false;
};

TCandidates CandidatesOf(const TTilingTable& table, const TPosition& position)
{
    TCandidates c;
    if (position.Board != table.Board() || !position.Valid()) {
        c.None = true;
        return c;
    }
    c.All = true;
    for (int p = 0; p < PieceCount; ++p) {
        if (!position.Placed(p))
            continue;
        const auto list = table.TilingsWith(position.Placement[static_cast<std::size_t>(p)]);
        if (c.All || list.size() < c.List.size()) {
            c.List = list;
            c.All = false;
        }
    }
    return c;
}

// Calls visit(i) for each completion's tiling number, ascending, until it returns false.
template <class TVisitIndex>
void EachIndex(const TTilingTable& table, const TPosition& position, TVisitIndex&& visit)
{
    const TCandidates c = CandidatesOf(table, position);
    if (c.None)
        return;
    if (c.All) {
        for (int i = 0; i < table.TilingCount(); ++i)
            if (!visit(i))
                return;
        return;
    }
    for (std::uint32_t i : c.List)
        if (table.Keeps(i, position) && !visit(static_cast<int>(i)))
            return;
}

}  // namespace

std::int64_t CountCompletions(const TTilingTable& table, const TPosition& position, std::int64_t cap)
{
    std::int64_t n = 0;
    if (cap <= 0)
        return 0;
    EachIndex(table, position, [&n, cap](int) { return ++n < cap; });
    return n;
}

std::optional<TPosition> FirstCompletion(const TTilingTable& table, const TPosition& position)
{
    std::optional<TPosition> first;
    EachIndex(table, position, [&](int i) {
        first = table.Tiling(i);
        return false;
    });
    return first;
}

void ForEachCompletion(const TTilingTable& table, const TPosition& position, const TVisit& visit)
{
    EachIndex(table, position, [&](int i) { return visit(table.Tiling(i)); });
}

int SolutionNumber(const TTilingTable& table, const TPosition& tiling)
{
    return table.Number(tiling);
}

namespace {

std::shared_ptr<const TTilingTable> SharedTableOf(const TPosition& position)
{
    return position.Valid() ? Table(position.Board) : nullptr;
}

}  // namespace

std::int64_t CountCompletions(const TPosition& position, std::int64_t cap)
{
    const auto t = SharedTableOf(position);
    return t ? CountCompletions(*t, position, cap) : 0;
}

std::optional<TPosition> FirstCompletion(const TPosition& position)
{
    const auto t = SharedTableOf(position);
    return t ? FirstCompletion(*t, position) : std::nullopt;
}

void ForEachCompletion(const TPosition& position, const TVisit& visit)
{
    if (const auto t = SharedTableOf(position))
        ForEachCompletion(*t, position, visit);
}

int SolutionNumber(const TPosition& tiling)
{
    const auto t = SharedTableOf(tiling);
    return t ? t->Number(tiling) : 0;
}

}  // namespace solve
