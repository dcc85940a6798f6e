// A damaged database's rows copied into a new one: the saved game and the record judged apart, so that losing one keeps the other.
#include "store/StoreSalvage.h"

#include <sqlite3.h>

#include "store/StoreOpen.h"

namespace store {

TSalvaged Salvage(TDb& from, const std::string& made)
{
    TSalvaged salvaged;
    TDb to;
    bool ok = to.Open(made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE) && to.Exec("BEGIN") &&
              BuildSchema(to, LatestVersion()) &&
              to.ExecOnce("PRAGMA application_id = " + std::to_string(ApplicationId)) &&
              to.ExecOnce("PRAGMA user_version = " + std::to_string(LatestVersion()));
    // One snapshot of the old file for all of it.
    const bool reading = ok && from.Exec("BEGIN");
    if (ok) {
        const std::optional<TGameRead> game = ReadGameRows(from);
        if (game && game->Found == TFound::Game)
            ok = WriteGameRows(to, game->State, nullptr);
        else
            salvaged.LostGame = !game || game->Found == TFound::Garbage;
    }
    if (ok) {
        const struct {
            const char* table;
            std::vector<std::string> columns;
        } record[] = {
            {"solved", {"id", "board", "number", "at", "ms", "helped"}},
            {"challenge", {"id", "code", "at", "ms", "helped", "daily"}},
        };
        for (const auto& r : record) {
            const TCopied copied = CopyRows(from, r.table, to, r.table, r.columns);
            salvaged.LostRecord = salvaged.LostRecord || !copied.Readable || copied.Lost;
        }
        // The first version's name for them, when the file is of it.
        if (!CopyRows(from, "preference", to, "preference", {"key", "value"}).Readable)
            CopyRows(from, "setting", to, "preference", {"key", "value"});
    }
    if (reading)
        from.Exec("COMMIT");
    ok = ok && to.Exec("COMMIT") && to.TextOnce("PRAGMA journal_mode = WAL") == "wal";
    to.Close();
    if (ok) {
        salvaged.Made = made;
        return salvaged;
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        Remove(made + suffix);
    return salvaged;
}

}  // namespace store
