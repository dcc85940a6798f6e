// Copying what can still be read out of a damaged database into a new one; private to src/store.
#pragma once

#include <string>
#include <vector>

#include "store/PageScan.h"
#include "store/StoreData.h"

namespace store {

struct TSalvaged {
    // The new database, whole; empty when it could not be made.
    std::string Made;
    // The saved game, or any of the record, could not be read or kept.
    bool LostGame = false;
    bool LostRecord = false;
    TKept Finds;
    TKept Challenges;
};

// Makes a database of this build's version at `made` with every row of
// `from` (a read-only connection) that can still be read, and every row
// the file's pages (`pages`) still hold that SQLite could not reach: the
// saved game whole and a game, or not at all; each row of the record
// apart, a completion whose table row is gone from its index without its
// date (0); the preferences as far as SQLite reads them.
TSalvaged Salvage(TDb& from, const std::string& made, const TPageScan& pages);

// The bytes of a database file and of its WAL, read through descriptors
// kept open until this goes: closing one drops every lock this process
// holds on the file, those of a connection reading it too, so this must
// go after that connection.
class TFileBytes {
public:
    TFileBytes() = default;
    ~TFileBytes();
    TFileBytes(const TFileBytes&) = delete;
    TFileBytes& operator=(const TFileBytes&) = delete;
    // Reads path and path-wal; what cannot be read stays empty.
    void Read(const std::string& path);
    std::string File;
    std::string Wal;

private:
    std::vector<int> descriptors;
};

}  // namespace store
