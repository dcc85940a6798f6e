// The player's record — completed boards and challenges — and the preferences.
#include <chrono>
#include <limits>
#include <set>

#include "store/StoreData.h"

namespace store {

namespace {

// A row of the record that is a completion, as SQL (the tables' types see
// to the rest), pasted into the queries that count; FindOf is the same rule.
#define FIVORA_COMPLETION "number BETWEEN 1 AND 2147483647 AND ms >= 0 AND helped IN (0, 1)"

// A row of number, at, ms, helped; none for a row that is no completion.
std::optional<TFind> FindOf(const TRows& row)
{
    const std::optional<std::int64_t> number = row.Integer(0), at = row.Integer(1), ms = row.Integer(2),
                                      helped = row.Integer(3);
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max() || !at || !ms || *ms < 0 || !helped ||
        (*helped != 0 && *helped != 1))
        return std::nullopt;
    return TFind{static_cast<int>(*number), *at, *ms, *helped != 0};
}

// The day of YYYY-MM-DD text as days since 1970; none for any other text.
std::optional<std::int64_t> DayOf(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = starts[i]; k < starts[i] + lengths[i]; ++k) {
            if (text[k] < '0' || text[k] > '9')
                return std::nullopt;
            parts[i] = parts[i] * 10 + (text[k] - '0');
        }
    using namespace std::chrono;
    const year_month_day day{year{parts[0]}, month{static_cast<unsigned>(parts[1])}, std::chrono::day{static_cast<unsigned>(parts[2])}};
    if (!day.ok())
        return std::nullopt;
    return sys_days(day).time_since_epoch().count();
}

// Input that is no record is refused as a failed write no retry mends.
template <typename T>
T Refused(TStoreData& d, T nothing)
{
    d.LastWriteError = TWriteError::Other;
    return nothing;
}

}  // namespace

std::optional<TRecorded> TStore::RecordSolved(const TSolve& solve)
{
    TStoreData& d = *data;
    if (!solve.Board.Shaped() || solve.Number < 1 || solve.Ms < 0)
        return Refused(d, std::optional<TRecorded>());
    if (!d.Begin())
        return std::nullopt;
    // Counted by SQLite on the board's index: a player's record of a board
    // may hold thousands of completions.
    const std::string key = store::BoardKey(solve.Board);
    TRecorded recorded;
    bool ok = false;
    {
        TRows seen = d.Db.Query(
            "SELECT EXISTS (SELECT 1 FROM solved WHERE board = ? AND number = ? AND " FIVORA_COMPLETION ")",
            {key, solve.Number});
        ok = seen.Next();
        recorded.New = ok && seen.Integer(0) == 0;
    }
    ok = ok && d.Db.Exec("INSERT INTO solved (board, number, at, ms, helped) VALUES (?, ?, ?, ?, ?)",
                         {key, solve.Number, solve.AtMs, solve.Ms, solve.Helped ? 1 : 0});
    if (ok) {
        TRows found = d.Db.Query("SELECT count(DISTINCT number) FROM solved WHERE board = ? AND " FIVORA_COMPLETION,
                                 {key});
        ok = found.Next();
        recorded.Found = ok ? static_cast<int>(found.Integer(0).value_or(0)) : 0;
    }
    if (!d.End(ok))
        return std::nullopt;
    return recorded;
}

std::vector<TFind> TStore::Finds(const pento::TBoard& board) const
{
    TStoreData& d = *data;
    if (!d.Readable || !board.Shaped())
        return {};
    // Rows that are no completion are passed over, and the others kept.
    TRows rows =
        d.Db.Query("SELECT number, at, ms, helped FROM solved WHERE board = ? ORDER BY number, at, id", {store::BoardKey(board)});
    std::vector<TFind> finds;
    while (rows.Next()) {
        const std::optional<TFind> find = FindOf(rows);
        if (find && (finds.empty() || finds.back().Number != find->Number))
            finds.push_back(*find);
    }
    if (rows.Failed())
        return {};
    return finds;
}

std::optional<TFind> TStore::BestTime(const pento::TBoard& board) const
{
    TStoreData& d = *data;
    if (!d.Readable || !board.Shaped())
        return std::nullopt;
    TRows rows = d.Db.Query("SELECT number, at, ms, helped FROM solved WHERE board = ? AND helped = 0"
                            " ORDER BY ms, at, id",
                            {store::BoardKey(board)});
    std::optional<TFind> best;
    while (!best && rows.Next())
        best = FindOf(rows);
    return best;
}

bool TStore::RecordChallenge(const TChallengeSolve& solve)
{
    TStoreData& d = *data;
    if (solve.Code.empty() || solve.Ms < 0 || (!solve.Daily.empty() && !DayOf(solve.Daily)))
        return Refused(d, false);
    if (!d.Begin())
        return false;
    const TValue daily = solve.Daily.empty() ? TValue() : TValue(solve.Daily);
    return d.End(d.Db.Exec("INSERT INTO challenge (code, at, ms, helped, daily) VALUES (?, ?, ?, ?, ?)",
                           {solve.Code, solve.AtMs, solve.Ms, solve.Helped ? 1 : 0, daily}));
}

int TStore::ChallengesSolved() const
{
    TStoreData& d = *data;
    if (!d.Readable)
        return 0;
    TRows count = d.Db.Query("SELECT count(DISTINCT code) FROM challenge WHERE code <> ''");
    return count.Next() ? static_cast<int>(count.Integer(0).value_or(0)) : 0;
}

std::set<std::string> TStore::ChallengeCodes() const
{
    TStoreData& d = *data;
    std::set<std::string> codes;
    if (!d.Readable)
        return codes;
    TRows rows = d.Db.Query("SELECT DISTINCT code FROM challenge WHERE code <> ''");
    while (rows.Next())
        if (std::optional<std::string> code = rows.Text(0))
            codes.insert(std::move(*code));
    return codes;
}

std::set<std::string> TStore::DailyDays() const
{
    TStoreData& d = *data;
    std::set<std::string> days;
    if (!d.Readable)
        return days;
    TRows rows = d.Db.Query("SELECT DISTINCT daily FROM challenge WHERE daily IS NOT NULL");
    while (rows.Next())
        if (std::optional<std::string> day = rows.Text(0))
            days.insert(std::move(*day));
    return days;
}

int TStore::DailyStreak(const std::string& today) const
{
    return data->Readable ? Streak(DailyDays(), today) : 0;
}

int Streak(const std::set<std::string>& days, const std::string& today)
{
    const std::optional<std::int64_t> todayNumber = DayOf(today);
    if (!todayNumber)
        return 0;
    std::set<std::int64_t> numbers;
    for (const std::string& text : days)
        if (const std::optional<std::int64_t> day = DayOf(text); day && *day <= *todayNumber)
            numbers.insert(*day);
    std::int64_t day = *todayNumber;
    if (!numbers.count(day))
        --day;
    int streak = 0;
    while (numbers.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

std::optional<std::string> TStore::Preference(const std::string& key) const
{
    TStoreData& d = *data;
    if (!d.Readable)
        return std::nullopt;
    TRows row = d.Db.Query("SELECT value FROM preference WHERE key = ?", {key});
    return row.Next() ? row.Text(0) : std::nullopt;
}

bool TStore::SetPreference(const std::string& key, const std::string& value)
{
    TStoreData& d = *data;
    if (!d.Begin())
        return false;
    return d.End(d.Db.Exec("INSERT OR REPLACE INTO preference (key, value) VALUES (?, ?)", {key, value}));
}

std::map<std::string, std::string> TStore::Preferences() const
{
    TStoreData& d = *data;
    std::map<std::string, std::string> all;
    if (!d.Readable)
        return all;
    TRows rows = d.Db.Query("SELECT key, value FROM preference");
    while (rows.Next()) {
        const std::optional<std::string> key = rows.Text(0), value = rows.Text(1);
        if (key && value)
            all.emplace(*key, *value);
    }
    return all;
}

#undef FIVORA_COMPLETION

}  // namespace store
