// Data derived from a board, shared: the most recently used boards are kept,
// the others freed once nobody holds them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "pento/Board.h"

namespace solve {

// Entries are made on first use from the board (T(const TBoard&); T may be
// const) and handed out as shared_ptr: whoever still reads one, such as a
// worker building a table, keeps it alive after the cache lets it go. An
// entry let go while held elsewhere is still found by board until its last
// holder drops it, so no board has two entries in use at once.
// Thread-safe.
template <class T>
class TBoardCache {
public:
    explicit TBoardCache(std::size_t bound) : bound(bound) {}

    // The board's entry, made unless it is kept or held.
    std::shared_ptr<T> Get(const pento::TBoard& board)
    {
        if (std::shared_ptr<T> found = Find(board))
            return found;
        // Made outside the lock: an index takes up to a fraction of a second
        // to make, and the other thread may want another board meanwhile.
        std::shared_ptr<T> made = std::make_shared<std::remove_const_t<T>>(board);
        std::shared_ptr<T> dropped;  // freed after the lock is released
        const std::lock_guard<std::mutex> lock(mutex);
        // Another thread may have made it first: there is one entry a board.
        if (std::shared_ptr<T> found = FindLocked(board, dropped))
            return found;
        dropped = Keep(board, made);
        return made;
    }

    // The board's entry if it is kept or held; never makes one.
    std::shared_ptr<T> Find(const pento::TBoard& board)
    {
        std::shared_ptr<T> dropped;
        const std::lock_guard<std::mutex> lock(mutex);
        return FindLocked(board, dropped);
    }

    // The entries alive: those kept and those still held elsewhere.
    int Live()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto alive = std::count_if(held.begin(), held.end(), [](const THeld& h) { return !h.Entry.expired(); });
        return static_cast<int>(kept.size() + static_cast<std::size_t>(alive));
    }

private:
    struct TKept {
        pento::TBoard Board;
        std::shared_ptr<T> Entry;
    };
    struct THeld {
        pento::TBoard Board;
        std::weak_ptr<T> Entry;
    };

    // Marks the entry found as the most recently used; one held elsewhere
    // is kept again. Sets dropped to any entry that leaves the kept ones.
    std::shared_ptr<T> FindLocked(const pento::TBoard& board, std::shared_ptr<T>& dropped)
    {
        const auto it = std::find_if(kept.begin(), kept.end(), [&board](const TKept& k) { return k.Board == board; });
        if (it != kept.end()) {
            std::rotate(it, it + 1, kept.end());
            return kept.back().Entry;
        }
        std::erase_if(held, [](const THeld& h) { return h.Entry.expired(); });
        const auto h = std::find_if(held.begin(), held.end(), [&board](const THeld& e) { return e.Board == board; });
        if (h == held.end())
            return nullptr;
        std::shared_ptr<T> entry = h->Entry.lock();
        held.erase(h);
        if (entry)
            dropped = Keep(board, entry);
        return entry;
    }

    // Keeps the entry as the most recently used; returns the least recently
    // used one when that makes one too many, remembered while it is held.
    std::shared_ptr<T> Keep(const pento::TBoard& board, std::shared_ptr<T> entry)
    {
        std::shared_ptr<T> dropped;
        if (kept.size() >= bound) {
            dropped = std::move(kept.front().Entry);
            held.push_back({kept.front().Board, dropped});
            kept.erase(kept.begin());
        }
        kept.push_back({board, std::move(entry)});
        return dropped;
    }

    const std::size_t bound;
    std::mutex mutex;
    // Least recently used first; a handful, so a scan is cheapest.
    std::vector<TKept> kept;
    // Let go while someone may still hold them.
    std::vector<THeld> held;
};

// The entries alive in the geometry and search index caches, for CachedBoards().
int LiveGeometries();
int LiveSearchIndexes();

}  // namespace solve
