// Copying what can still be read out of a damaged database into a new one; private to src/store.
#pragma once

#include <string>

#include "store/StoreData.h"

namespace store {

struct TSalvaged {
    // The new database, whole; empty when it could not be made.
    std::string Made;
    // The saved game, or any of the record, could not be read or kept.
    bool LostGame = false;
    bool LostRecord = false;
};

// Makes a database of this build's version at `made` with every row of
// `from` (a read-only connection) that can still be read: the saved game
// whole and a game, or not at all; each row of the record apart; the
// preferences as far as they read.
TSalvaged Salvage(TDb& from, const std::string& made);

}  // namespace store
