// The pieces on the board, in the order they were put down; owns none of them.
#pragma once

#include <cassert>

#include "pento/PieceSet.h"

namespace pento {

class TPlacedList {
public:
    int Count() const { return count; }
    // Null for an index outside 0..Count() - 1.
    TPentomino* Items(int index) const { return index >= 0 && index < count ? items[index] : nullptr; }
    // Appends at the end. Each piece is on the board at most once, so the
    // list is never full here.
    void Add(TPentomino* piece)
    {
        assert(count < PieceCount && IndexOf(piece) < 0);
        if (count < PieceCount)
            items[count++] = piece;
    }
    // Puts the piece at index; later entries move up.
    void Insert(int index, TPentomino* piece)
    {
        assert(count < PieceCount && IndexOf(piece) < 0 && index >= 0 && index <= count);
        if (count >= PieceCount || index < 0 || index > count)
            return;
        for (int i = count; i > index; --i)
            items[i] = items[i - 1];
        items[index] = piece;
        ++count;
    }
    // Removes the entry at index; later entries move down.
    void Delete(int index)
    {
        assert(index >= 0 && index < count);
        if (index < 0 || index >= count)
            return;
        for (int i = index; i + 1 < count; ++i)
            items[i] = items[i + 1];
        --count;
    }
    int IndexOf(const TPentomino* piece) const
    {
        for (int i = 0; i < count; ++i)
            if (items[i] == piece)
                return i;
        return -1;
    }
    void Clear() { count = 0; }

private:
    TPentomino* items[PieceCount] = {};
    int count = 0;
};

}  // namespace pento
