// Building the tiling tables, and the one shared table of each board.
#include "solve/Table.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <numeric>

#include "solve/Cache.h"

namespace solve {

// Expands the distinct solutions of a board into a sorted, indexed table of its tilings, and
// shares such tables between threads. A build runs the search, adds the images of each solution,
// sorts by letters, and derives both the canonical list and the index by placement from that
// order. The shared functions go through a slot for the board: its mutex lets one thread at a time
// build or adopt, and its atomic pointer, set last, lets the others read without the lock.
TPosition CanonicalTiling(const TPosition& tiling)
{
    if (!tiling.Valid() || !tiling.Complete())
        return tiling;
    TPosition best = tiling;
    std::string bestLetters = Letters(tiling);
    const int symmetries = static_cast<int>(Geometry(tiling.Board)->Symmetries.size());
    // Starts at 1 because best already holds the tiling itself; this relies on symmetry 0 being
    // the identity.
    for (int k = 1; k < symmetries; ++k) {
        const TPosition image = Image(tiling, k);
        std::string letters = Letters(image);
        if (letters < bestLetters) {
            best = image;
            bestLetters = std::move(letters);
        }
    }
    return best;
}

std::unique_ptr<const TTilingTable> TTilingTable::Build(const TBoard& board, TCancel cancel)
{
    // An unplayable board gets an empty table, not null, so that callers can take null to mean a
    // cancelled search.
    if (!board.Playable())
        return std::unique_ptr<const TTilingTable>(new TTilingTable(board));
    std::vector<TPosition> found;
    // The visitor never stops the search, so any end but Done is a cancel. The partial list must
    // be dropped here, as FromDistinct cannot tell that solutions are missing.
    if (SearchDistinct(board, [&found](const TPosition& t) { found.push_back(t); return true; }, cancel) !=
        TSearchEnd::Done)
        return nullptr;
    std::unique_ptr<const TTilingTable> table = FromDistinct(board, found);
    // The search finds each solution once, as one of its tilings.
    assert(table);
    return table;
}

std::unique_ptr<const TTilingTable> TTilingTable::FromDistinct(const TBoard& board, std::span<const TPosition> found)
{
    std::unique_ptr<TTilingTable> table(new TTilingTable(board));
    if (!board.Playable())
        return found.empty() ? std::move(table) : nullptr;
    // The placement numbers index withStart further down without a range check, so only valid,
    // complete tilings may pass.
    for (const TPosition& t : found)
        if (t.Board != board || !t.Valid() || !t.Complete())
            return nullptr;

    // Each solution found and its images.
    const auto geometry = Geometry(board);
    const TGeometry& g = *geometry;
    const int symmetries = static_cast<int>(g.Symmetries.size());
    std::vector<TPosition> all;
    all.reserve(found.size() * static_cast<std::size_t>(symmetries));
    for (const TPosition& t : found)
        for (int k = 0; k < symmetries; ++k)
            all.push_back(Image(t, k));
    std::vector<std::string> letters;
    letters.reserve(all.size());
    for (const TPosition& t : all)
        letters.push_back(Letters(t));
    // Sorting indexes leaves all and letters in step, so one index reaches both the tiling and its
    // letters.
    std::vector<std::size_t> order(all.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&letters](std::size_t a, std::size_t b) { return letters[a] < letters[b]; });
    // Equal letters are neighbours after the sort, so one index is left for each different tiling.
    // With 4 symmetries, two separate solutions leave 8 indexes; if one is an image of the other,
    // only 4 are left and the size check rejects the input.
    order.erase(std::unique(order.begin(), order.end(),
                            [&letters](std::size_t a, std::size_t b) { return letters[a] == letters[b]; }),
                order.end());
    // Twelve different pieces: no tiling is its own image, so each solution
    // is exactly as many tilings as the board has symmetries, unless two of
    // those given are images of each other.
    if (order.size() != found.size() * static_cast<std::size_t>(symmetries))
        return nullptr;

    for (std::size_t i : order)
        table->tilings.push_back(all[i].Placement);

    // Solutions: the tilings that are their own canonical form, which come
    // out in canonical order as the tilings are in letter order.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const TPosition& t = all[order[k]];
        // Holds for exactly one tiling of each solution. Both lists grow together, so the same
        // index serves both, and canonical stays sorted for the binary search in Number.
        if (Letters(CanonicalTiling(t)) == letters[order[k]]) {
            table->canonical.push_back(letters[order[k]]);
            table->distinct.push_back(static_cast<std::uint32_t>(k));
        }
    }

    // Counts are stored one place up so that the running sum turns them into starts. If placements
    // 0, 1 and 2 lie in 2, 0 and 3 tilings, the counts 0, 2, 0, 3 become 0, 2, 2, 5: placement 1
    // has the empty range 2 to 2, placement 2 the range 2 to 5.
    table->withStart.assign(g.Placements.size() + 1, 0);
    for (const auto& t : table->tilings)
        for (std::int16_t q : t)
            ++table->withStart[static_cast<std::size_t>(q) + 1];
    std::partial_sum(table->withStart.begin(), table->withStart.end(), table->withStart.begin());
    table->with.resize(table->withStart.back());
    // A copy of the starts serves as write positions, since withStart itself must stay as it is.
    // Tilings are taken in rising order, so each placement's list comes out ascending, which the
    // solver's ordered answers depend on.
    std::vector<std::uint32_t> fill(table->withStart.begin(), table->withStart.end() - 1);
    for (std::size_t k = 0; k < table->tilings.size(); ++k)
        for (std::int16_t q : table->tilings[k])
            table->with[fill[static_cast<std::size_t>(q)]++] = static_cast<std::uint32_t>(k);
    return table;
}

TPosition TTilingTable::Tiling(int i) const
{
    TPosition t = EmptyPosition(board);
    if (i >= 0 && i < TilingCount())
        t.Placement = tilings[static_cast<std::size_t>(i)];
    return t;
}

bool TTilingTable::Keeps(int i, const TPosition& position) const
{
    if (i < 0 || i >= TilingCount() || position.Board != board)
        return false;
    const auto& t = tilings[static_cast<std::size_t>(i)];
    // Pieces not yet placed are skipped, so an empty position is kept by every tiling.
    for (int p = 0; p < PieceCount; ++p)
        if (position.Placed(p) && position.Placement[static_cast<std::size_t>(p)] != t[static_cast<std::size_t>(p)])
            return false;
    return true;
}

std::span<const std::uint32_t> TTilingTable::TilingsWith(int placement) const
{
    // The last entry of withStart is only an end mark, hence the + 1. In the table of an
    // unplayable board withStart is empty, and every placement ends here.
    if (placement < 0 || static_cast<std::size_t>(placement) + 1 >= withStart.size())
        return {};
    return {with.data() + withStart[static_cast<std::size_t>(placement)],
            with.data() + withStart[static_cast<std::size_t>(placement) + 1]};
}

TPosition TTilingTable::Solution(int number) const
{
    if (number < 1 || number > DistinctCount())
        return EmptyPosition(board);
    return Tiling(static_cast<int>(distinct[static_cast<std::size_t>(number - 1)]));
}

int TTilingTable::Number(const TPosition& tiling) const
{
    if (tiling.Board != board || !tiling.Valid() || !tiling.Complete())
        return 0;
    const std::string form = Letters(CanonicalTiling(tiling));
    // Images share one canonical form and so one number. A form that is absent, as when
    // FromDistinct was given too few solutions, yields 0.
    const auto it = std::lower_bound(canonical.begin(), canonical.end(), form);
    return it != canonical.end() && *it == form ? static_cast<int>(it - canonical.begin()) + 1 : 0;
}

namespace {

// The table of a board once built. Tables handed out share the slot's
// ownership, so a held table keeps its slot, and the slot stays findable.
struct TSlot {
    explicit TSlot(const TBoard&) {}
    // Held for the whole build, so a second caller for the same board waits and then finds Ready
    // set.
    std::mutex Building;
    // Null until the table is complete. The release store pairs with the acquire loads, so a
    // thread that sees the pointer also sees the finished contents.
    std::atomic<const TTilingTable*> Ready{nullptr};
    std::unique_ptr<const TTilingTable> Owner;
};

// Never destroyed: a worker still running at exit finds it intact.
TBoardCache<TSlot>& Slots()
{
    static auto* cache = new TBoardCache<TSlot>(KeptTables);
    return *cache;
}

std::shared_ptr<const TTilingTable> Shared(const std::shared_ptr<TSlot>& slot, const TTilingTable* table)
{
    // Points at the table but counts references to the slot, whose Owner frees the table when the
    // slot goes.
    return table ? std::shared_ptr<const TTilingTable>(slot, table) : nullptr;
}

}  // namespace

std::shared_ptr<const TTilingTable> ReadyTable(const TBoard& board)
{
    if (!board.Shaped())
        return nullptr;
    const std::shared_ptr<TSlot> slot = Slots().Find(board);
    return slot ? Shared(slot, slot->Ready.load(std::memory_order_acquire)) : nullptr;
}

std::shared_ptr<const TTilingTable> BuildTable(const TBoard& board, TCancel cancel)
{
    // Boards without a proper shape all share the slot of a 1 x 1 board, whose table is empty, so
    // Table still has something to return.
    const TBoard key = board.Shaped() ? board : pento::Rectangle(1, 1);
    const std::shared_ptr<TSlot> slot = Slots().Get(key);
    if (const TTilingTable* t = slot->Ready.load(std::memory_order_acquire))
        return Shared(slot, t);
    const std::lock_guard<std::mutex> lock(slot->Building);
    // Another thread may have finished the table while this one waited for the lock.
    if (const TTilingTable* t = slot->Ready.load(std::memory_order_acquire))
        return Shared(slot, t);
    std::unique_ptr<const TTilingTable> built = TTilingTable::Build(key, cancel);
    if (!built)
        return nullptr;
    // Owner is never reset: it goes with the slot.
    slot->Owner = std::move(built);
    slot->Ready.store(slot->Owner.get(), std::memory_order_release);
    return Shared(slot, slot->Owner.get());
}

std::shared_ptr<const TTilingTable> AdoptTable(std::unique_ptr<const TTilingTable> table)
{
    if (!table || !table->Board().Shaped())
        return nullptr;
    const std::shared_ptr<TSlot> slot = Slots().Get(table->Board());
    const std::lock_guard<std::mutex> lock(slot->Building);
    // The table already shared wins, as others may hold it; the one passed in is then freed on
    // return.
    if (const TTilingTable* t = slot->Ready.load(std::memory_order_acquire))
        return Shared(slot, t);
    slot->Owner = std::move(table);
    slot->Ready.store(slot->Owner.get(), std::memory_order_release);
    return Shared(slot, slot->Owner.get());
}

std::shared_ptr<const TTilingTable> Table(const TBoard& board)
{
    // Without a cancel flag the build always finishes.
    return BuildTable(board);
}

TCachedBoards CachedBoards()
{
    // The three counts are read one after another, so they may not match a single moment while
    // other threads work.
    TCachedBoards c;
    c.Geometries = LiveGeometries();
    c.SearchIndexes = LiveSearchIndexes();
    c.Tables = Slots().Live();
    return c;
}

}  // namespace solve
