// The player's record — completed boards and challenges — and the settings.
#include <limits>
#include <set>

#include "store/StoreData.h"

namespace store {

namespace {

// A row of the record that is a completion, as SQL (the tables' types see
// to the rest), pasted into the queries that count; FindOf is the same rule.
#define FIVORA_COMPLETION "number BETWEEN 1 AND 2147483647 AND ms >= 0 AND helped IN (0, 1)"

// A row of number, at, ms, helped; none for a row that is no completion.
std::optional<TFind> FindOf(const QSqlQuery& row)
{
    const std::optional<qint64> number = Integer(row.value(0)), at = Integer(row.value(1)), ms = Integer(row.value(2)),
                                helped = Integer(row.value(3));
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max() || !at || !ms || *ms < 0 || !helped ||
        (*helped != 0 && *helped != 1))
        return std::nullopt;
    return TFind{static_cast<int>(*number), QDateTime::fromMSecsSinceEpoch(*at, Qt::UTC), *ms, *helped != 0};
}

// The first completion of each number; none on an SQL error. Rows that are
// no completion are passed over, and the others kept.
std::optional<std::vector<TFind>> ReadFinds(TStoreData& d, const pento::TBoard& board)
{
    QSqlQuery* rows =
        d.Run("SELECT number, at, ms, helped FROM solved WHERE board = ? ORDER BY number, at, id", {store::BoardKey(board)});
    if (!rows)
        return std::nullopt;
    std::vector<TFind> finds;
    while (rows->next()) {
        const std::optional<TFind> find = FindOf(*rows);
        if (find && (finds.empty() || finds.back().Number != find->Number))
            finds.push_back(*find);
    }
    const bool error = rows->lastError().isValid();
    rows->finish();
    if (error)
        return std::nullopt;
    return finds;
}

std::optional<QDate> DayOf(const QVariant& value)
{
    const std::optional<QString> text = Text(value);
    if (!text)
        return std::nullopt;
    const QDate day = QDate::fromString(*text, Qt::ISODate);
    if (!day.isValid() || day.toString(Qt::ISODate) != *text)
        return std::nullopt;
    return day;
}

}  // namespace

std::optional<TRecorded> TStore::RecordSolved(const TSolve& solve)
{
    TStoreData& d = *data;
    if (!solve.Board.Shaped() || solve.Number < 1 || !solve.At.isValid() || solve.Ms < 0 || !d.Begin())
        return std::nullopt;
    // Counted by SQLite on the board's index: a player's record of a board
    // may hold thousands of completions.
    const QString key = store::BoardKey(solve.Board);
    TRecorded recorded;
    bool ok = false;
    if (QSqlQuery* seen = d.Run(
            "SELECT EXISTS (SELECT 1 FROM solved WHERE board = ? AND number = ? AND " FIVORA_COMPLETION ")",
            {key, solve.Number})) {
        ok = seen->next();
        recorded.New = ok && seen->value(0).toLongLong() == 0;
        seen->finish();
    }
    ok = ok && d.Run("INSERT INTO solved (board, number, at, ms, helped) VALUES (?, ?, ?, ?, ?)",
                     {key, solve.Number, solve.At.toMSecsSinceEpoch(), static_cast<qint64>(solve.Ms),
                      solve.Helped ? 1 : 0});
    QSqlQuery* found =
        ok ? d.Run("SELECT count(DISTINCT number) FROM solved WHERE board = ? AND " FIVORA_COMPLETION, {key}) : nullptr;
    ok = found && found->next();
    if (found) {
        recorded.Found = ok ? static_cast<int>(found->value(0).toLongLong()) : 0;
        found->finish();
    }
    if (!d.End(ok))
        return std::nullopt;
    return recorded;
}

std::vector<TFind> TStore::Finds(const pento::TBoard& board) const
{
    if (!data->Readable || !board.Shaped())
        return {};
    return ReadFinds(*data, board).value_or(std::vector<TFind>{});
}

std::optional<TFind> TStore::BestTime(const pento::TBoard& board) const
{
    TStoreData& d = *data;
    if (!d.Readable || !board.Shaped())
        return std::nullopt;
    QSqlQuery* rows = d.Run("SELECT number, at, ms, helped FROM solved WHERE board = ? AND helped = 0"
                            " ORDER BY ms, at, id",
                            {store::BoardKey(board)});
    if (!rows)
        return std::nullopt;
    std::optional<TFind> best;
    while (!best && rows->next())
        best = FindOf(*rows);
    rows->finish();
    return best;
}

bool TStore::RecordChallenge(const TChallengeSolve& solve)
{
    TStoreData& d = *data;
    if (solve.Code.isEmpty() || !solve.At.isValid() || solve.Ms < 0 || !d.Begin())
        return false;
    const QVariant daily = solve.Daily.isValid() ? QVariant(solve.Daily.toString(Qt::ISODate)) : QVariant();
    return d.End(d.Run("INSERT INTO challenge (code, at, ms, helped, daily) VALUES (?, ?, ?, ?, ?)",
                       {solve.Code, solve.At.toMSecsSinceEpoch(), static_cast<qint64>(solve.Ms),
                        solve.Helped ? 1 : 0, daily}) != nullptr);
}

int TStore::ChallengesSolved() const
{
    TStoreData& d = *data;
    if (!d.Readable)
        return 0;
    QSqlQuery* count = d.Run("SELECT count(DISTINCT code) FROM challenge WHERE code <> ''");
    const int n = count && count->next() ? static_cast<int>(Integer(count->value(0)).value_or(0)) : 0;
    if (count)
        count->finish();
    return n;
}

int TStore::DailyStreak(QDate today) const
{
    TStoreData& d = *data;
    if (!d.Readable || !today.isValid())
        return 0;
    QSqlQuery* rows = d.Run("SELECT DISTINCT daily FROM challenge WHERE daily IS NOT NULL AND daily <= ?",
                            {today.toString(Qt::ISODate)});
    if (!rows)
        return 0;
    std::set<qint64> days;
    while (rows->next())
        if (const std::optional<QDate> day = DayOf(rows->value(0)))
            days.insert(day->toJulianDay());
    rows->finish();
    qint64 day = today.toJulianDay();
    if (!days.count(day))
        --day;
    int streak = 0;
    while (days.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

std::optional<QString> TStore::Setting(const QString& key) const
{
    TStoreData& d = *data;
    if (!d.Readable)
        return std::nullopt;
    QSqlQuery* row = d.Run("SELECT value FROM setting WHERE key = ?", {key});
    if (!row)
        return std::nullopt;
    const std::optional<QString> value = row->next() ? Text(row->value(0)) : std::nullopt;
    row->finish();
    return value;
}

bool TStore::SetSetting(const QString& key, const QString& value)
{
    TStoreData& d = *data;
    if (!d.Begin())
        return false;
    // A null string would be bound as NULL.
    const auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    return d.End(d.Run("INSERT OR REPLACE INTO setting (key, value) VALUES (?, ?)", {text(key), text(value)}) !=
                 nullptr);
}

#undef FIVORA_COMPLETION

}  // namespace store
