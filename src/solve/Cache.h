// Data derived from a board, made once per board and process and never freed.
#pragma once

#include <map>
#include <mutex>

#include "pento/Board.h"

namespace solve {

// Entries are made on first use from the board and live until the process
// ends: a worker thread still reading one while the process exits never
// sees it freed. T is made from a const TBoard&.
template <class T>
class TBoardCache {
public:
    // The cache itself is never destroyed either.
    static TBoardCache& Instance()
    {
        static TBoardCache* cache = new TBoardCache;
        return *cache;
    }

    T& Get(const pento::TBoard& board)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        T*& entry = entries[board];
        if (!entry)
            entry = new T(board);
        return *entry;
    }

private:
    TBoardCache() = default;
    std::mutex mutex;
    std::map<pento::TBoard, T*> entries;
};

}  // namespace solve
