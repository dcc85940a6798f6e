// Building the tiling tables, and the one shared table of each size.
#include "solve/Table.h"

#include <algorithm>
#include <mutex>
#include <numeric>

namespace solve {

TPosition Image(const TPosition& position, TSymmetry symmetry)
{
    if (!position.Valid())
        return position;
    const TGeometry& g = Geometry(position.Size);
    TPosition image = position;
    for (int p = 0; p < PieceCount; ++p)
        if (position.Placed(p))
            image.Placement[static_cast<std::size_t>(p)] =
                static_cast<std::int16_t>(g.ImageOf(position.Placement[static_cast<std::size_t>(p)], symmetry));
    return image;
}

TPosition CanonicalTiling(const TPosition& tiling)
{
    if (!tiling.Valid() || !tiling.Complete())
        return tiling;
    TPosition best = tiling;
    std::string bestLetters = Letters(tiling);
    for (TSymmetry s : AllSymmetries) {
        const TPosition image = Image(tiling, s);
        std::string letters = Letters(image);
        if (letters < bestLetters) {
            best = image;
            bestLetters = std::move(letters);
        }
    }
    return best;
}

std::unique_ptr<const TTilingTable> TTilingTable::Build(TBoardSize size, TCancel cancel)
{
    if (static_cast<int>(size) >= BoardSizeCount)
        return nullptr;
    std::vector<TPosition> found;
    if (SearchDistinct(size, [&found](const TPosition& t) { found.push_back(t); return true; }, cancel) !=
        TSearchEnd::Done)
        return nullptr;

    // Each solution found and its three images; none of these boards has a
    // tiling that is its own image, but equal ones are merged all the same.
    std::vector<TPosition> all;
    all.reserve(found.size() * 4);
    for (const TPosition& t : found) {
        all.push_back(t);
        for (TSymmetry s : AllSymmetries)
            all.push_back(Image(t, s));
    }
    std::vector<std::string> letters;
    letters.reserve(all.size());
    for (const TPosition& t : all)
        letters.push_back(Letters(t));
    std::vector<std::size_t> order(all.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&letters](std::size_t a, std::size_t b) { return letters[a] < letters[b]; });
    order.erase(std::unique(order.begin(), order.end(),
                            [&letters](std::size_t a, std::size_t b) { return letters[a] == letters[b]; }),
                order.end());

    std::unique_ptr<TTilingTable> table(new TTilingTable(size));
    for (std::size_t i : order)
        table->tilings.push_back(all[i].Placement);

    // Solutions: the tilings that are their own canonical form, which come
    // out in canonical order as the tilings are in letter order.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const TPosition& t = all[order[k]];
        if (Letters(CanonicalTiling(t)) == letters[order[k]]) {
            table->canonical.push_back(letters[order[k]]);
            table->distinct.push_back(static_cast<std::uint16_t>(k));
        }
    }

    const std::size_t placements = Geometry(size).Placements.size();
    table->withStart.assign(placements + 1, 0);
    for (const auto& t : table->tilings)
        for (std::int16_t q : t)
            ++table->withStart[static_cast<std::size_t>(q) + 1];
    std::partial_sum(table->withStart.begin(), table->withStart.end(), table->withStart.begin());
    table->with.resize(table->withStart.back());
    std::vector<std::uint32_t> fill(table->withStart.begin(), table->withStart.end() - 1);
    for (std::size_t k = 0; k < table->tilings.size(); ++k)
        for (std::int16_t q : table->tilings[k])
            table->with[fill[static_cast<std::size_t>(q)]++] = static_cast<std::uint16_t>(k);
    return table;
}

TPosition TTilingTable::Tiling(int i) const
{
    TPosition t = EmptyPosition(size);
    if (i >= 0 && i < TilingCount())
        t.Placement = tilings[static_cast<std::size_t>(i)];
    return t;
}

bool TTilingTable::Keeps(int i, const TPosition& position) const
{
    if (i < 0 || i >= TilingCount() || position.Size != size)
        return false;
    const auto& t = tilings[static_cast<std::size_t>(i)];
    for (int p = 0; p < PieceCount; ++p)
        if (position.Placed(p) && position.Placement[static_cast<std::size_t>(p)] != t[static_cast<std::size_t>(p)])
            return false;
    return true;
}

std::span<const std::uint16_t> TTilingTable::TilingsWith(int placement) const
{
    if (placement < 0 || static_cast<std::size_t>(placement) + 1 >= withStart.size())
        return {};
    return {with.data() + withStart[static_cast<std::size_t>(placement)],
            with.data() + withStart[static_cast<std::size_t>(placement) + 1]};
}

TPosition TTilingTable::Solution(int number) const
{
    if (number < 1 || number > DistinctCount())
        return EmptyPosition(size);
    return Tiling(distinct[static_cast<std::size_t>(number - 1)]);
}

int TTilingTable::Number(const TPosition& tiling) const
{
    if (tiling.Size != size || !tiling.Valid() || !tiling.Complete())
        return 0;
    const std::string form = Letters(CanonicalTiling(tiling));
    const auto it = std::lower_bound(canonical.begin(), canonical.end(), form);
    return it != canonical.end() && *it == form ? static_cast<int>(it - canonical.begin()) + 1 : 0;
}

namespace {

struct TSlot {
    std::mutex Building;
    std::atomic<const TTilingTable*> Ready{nullptr};
    std::unique_ptr<const TTilingTable> Owner;
};

TSlot& SlotOf(TBoardSize size)
{
    static TSlot slots[BoardSizeCount];
    return slots[static_cast<int>(size) % BoardSizeCount];
}

}  // namespace

const TTilingTable* ReadyTable(TBoardSize size)
{
    if (static_cast<int>(size) >= BoardSizeCount)
        return nullptr;
    return SlotOf(size).Ready.load(std::memory_order_acquire);
}

const TTilingTable* BuildTable(TBoardSize size, TCancel cancel)
{
    if (static_cast<int>(size) >= BoardSizeCount)
        return nullptr;
    TSlot& slot = SlotOf(size);
    if (const TTilingTable* t = slot.Ready.load(std::memory_order_acquire))
        return t;
    const std::lock_guard<std::mutex> lock(slot.Building);
    if (const TTilingTable* t = slot.Ready.load(std::memory_order_acquire))
        return t;
    std::unique_ptr<const TTilingTable> built = TTilingTable::Build(size, cancel);
    if (!built)
        return nullptr;
    slot.Owner = std::move(built);
    slot.Ready.store(slot.Owner.get(), std::memory_order_release);
    return slot.Owner.get();
}

const TTilingTable& Table(TBoardSize size)
{
    // Without a cancel flag the build always finishes.
    return *BuildTable(static_cast<int>(size) < BoardSizeCount ? size : TBoardSize::B6x10);
}

}  // namespace solve
