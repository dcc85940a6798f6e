// The player's record — completed boards and challenges — and the preferences, and writes of several of them at once.
#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <set>

#include "pento/Game.h"
#include "store/StoreOpen.h"

namespace store {

namespace {

// A row of the record that is a completion, as SQL (the tables' types see
// to the rest), pasted into the queries that count; FindOf is the same rule.
#define FIVORA_COMPLETION "number BETWEEN 1 AND 2147483647 AND ms >= 0 AND helped IN (0, 1)"

// A row of number, at, ms, helped; none for a row that is no completion.
std::optional<TFind> FindOf(const TRows& row)
{
    // The queries that feed this must select number, at, ms and helped as their first four
    // columns, in that order.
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
    // Digits alone let 2023-02-29 or a month 13 through; ok() refuses what is not in the calendar.
    if (!day.ok())
        return std::nullopt;
    // Numbered this way, neighbouring days differ by 1 across months and years too, which Streak
    // counts on: 2024-02-29 is 19782 and 2024-03-01 is 19783.
    return sys_days(day).time_since_epoch().count();
}

// Input that is no record is refused as a failed write no retry mends.
template <typename T>
T Refuse(TStoreData& d, T nothing)
{
    d.LastWriteError = TWriteError::Other;
    return nothing;
}

// Letters row by row, '#' exactly on the board's holes.
bool SolutionFits(const pento::TBoard& board, const std::string& text)
{
    // Checked first so that each index below is inside the text. On a board of 20 columns the cell
    // at row 1, column 5 is letter 25, counted from 0.
    if (text.size() != static_cast<std::size_t>(board.Rows * board.Cols))
        return false;
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c) {
            const char letter = text[static_cast<std::size_t>(r * board.Cols + c)];
            // Hole takes the column first, then the row.
            if (board.Hole(c, r) ? letter != '#' : (letter < 'A' || letter > 'Z'))
                return false;
        }
    return true;
}

TValue SolutionValue(const TSolve& solve)
{
    // The counting queries find completions without a text by IS NULL, which an empty string would
    // not match.
    return solve.Solution.empty() ? TValue() : TValue(solve.Solution);
}

// Inside the caller's transaction: the completion added, and what it is to the record.
std::optional<TRecorded> InsertSolve(TStoreData& d, const TSolve& solve)
{
    // Counted by SQLite on the board's index: a player's record of a board
    // may hold thousands of completions. A completion kept without its
    // solution's text is the solution its number is.
    const std::string key = store::BoardKey(solve.Board);
    const TValue text = SolutionValue(solve);
    TRecorded recorded;
    {
        // Asked before the insert, since afterwards the new row would match itself. Two texts are
        // compared as texts; when either is missing the numbers decide, so a null ?2 leaves only
        // the number to match.
        TRows seen = d.Db.Query(
            "SELECT EXISTS (SELECT 1 FROM solved WHERE board = ?1 AND (solution = ?2 OR ((solution IS NULL OR ?2 IS NULL)"
            " AND number = ?3)) AND " FIVORA_COMPLETION ")",
            {key, text, solve.Number});
        if (!seen.Next())
            return std::nullopt;
        recorded.New = seen.Integer(0) == 0;
    }
    if (!d.Db.Exec("INSERT INTO solved (board, number, at, ms, helped, solution) VALUES (?, ?, ?, ?, ?, ?)",
                   {key, solve.Number, solve.AtMs, solve.Ms, solve.Helped ? 1 : 0, text}))
        return std::nullopt;
    // Different texts count once each, and a number without a text adds one only if no row of that
    // number has a text. Rows of 7 with a text, 7 without and 9 twice without give 1 + 1 = 2.
    TRows found = d.Db.Query(
        "SELECT (SELECT count(DISTINCT solution) FROM solved WHERE board = ?1 AND solution IS NOT NULL AND " FIVORA_COMPLETION ")"
        " + (SELECT count(DISTINCT number) FROM solved WHERE board = ?1 AND solution IS NULL AND " FIVORA_COMPLETION
        " AND number NOT IN (SELECT number FROM solved WHERE board = ?1 AND solution IS NOT NULL))",
        {key});
    if (!found.Next())
        return std::nullopt;
    recorded.Found = static_cast<int>(found.Integer(0).value_or(0));
    return recorded;
}

bool InsertChallenge(TStoreData& d, const TChallengeSolve& solve)
{
    // NULL marks a challenge that was no daily one, and DailyDays leaves those rows out.
    const TValue daily = solve.Daily.empty() ? TValue() : TValue(solve.Daily);
    return d.Db.Exec("INSERT INTO challenge (code, at, ms, helped, daily) VALUES (?, ?, ?, ?, ?)",
                     {solve.Code, solve.AtMs, solve.Ms, solve.Helped ? 1 : 0, daily});
}

bool PutPreference(TStoreData& d, const std::string& key, const std::string& value)
{
    return d.Db.Exec("INSERT OR REPLACE INTO preference (key, value) VALUES (?, ?)", {key, value});
}

}  // namespace

bool TStore::Refused(const TSolve& solve)
{
    // Shaped comes first, since SolutionFits walks the board by its rows and columns. An empty
    // solution is allowed: the completion is then known by its number.
    return !solve.Board.Shaped() || solve.Number < 1 || solve.Ms < 0 ||
           (!solve.Solution.empty() && !SolutionFits(solve.Board, solve.Solution));
}

bool TStore::Refused(const TChallengeSolve& solve)
{
    // A daily must be a day of the calendar, because Streak passes over any text that DayOf cannot
    // read.
    return solve.Code.empty() || solve.Ms < 0 || (!solve.Daily.empty() && !DayOf(solve.Daily));
}

std::optional<TRecorded> TStore::RecordSolved(const TSolve& solve)
{
    TStoreData& d = *data;
    if (Refused(solve))
        return Refuse(d, std::optional<TRecorded>());
    // Made before Begin and gone only after End, so it spans the whole transaction, the commit
    // included.
    const TDurable durable(d, true);
    if (!d.Begin())
        return std::nullopt;
    std::optional<TRecorded> recorded = InsertSolve(d, solve);
    // New and Found were counted inside the transaction, so they are given out only once it has
    // ended well.
    if (!d.End(recorded.has_value()))
        return std::nullopt;
    return recorded;
}

bool TStore::Write(const TWrites& writes)
{
    TStoreData& d = *data;
    // A game that fails the check is left out, and the rest is still written.
    const bool game = writes.Game && pento::TPentoGame::Check(*writes.Game) == pento::TStateProblem::None;
    if (!d.Writable) {
        d.LastWriteError = TWriteError::ReadOnly;
        return false;
    }
    // What the player was told of goes to the disk before anything says it is kept.
    const TDurable durable(d, !writes.Solves.empty() || !writes.Challenges.empty() || !writes.Preferences.empty());
    if (!d.Begin())
        return false;
    bool ok = true;
    // An entry that is refused counts as done, so it cannot hold back the others on each retry. A
    // failed insert stops the writes after it, as ok stays false.
    for (const TSolve& solve : writes.Solves)
        ok = ok && (Refused(solve) || InsertSolve(d, solve));
    for (const TChallengeSolve& solve : writes.Challenges)
        ok = ok && (Refused(solve) || InsertChallenge(d, solve));
    for (const auto& [key, value] : writes.Preferences)
        ok = ok && PutPreference(d, key, value);
    std::optional<TGameWritten> written;
    if (ok && game && !(d.Written && *d.Written == *writes.Game))
        ok = (written = WriteGame(d, *writes.Game)).has_value();
    ok = d.End(ok);
    // Written is left as it was when no rows of the game were written; if they were, it is updated
    // after the commit, or forgotten when that failed.
    if (game && written)
        GameCommitted(d, *writes.Game, ok ? written : std::nullopt);
    return ok;
}

std::vector<TFind> TStore::Finds(const pento::TBoard& board) const
{
    TStoreData& d = *data;
    if (!d.Readable || !board.Shaped())
        return {};
    // Rows that are no completion are passed over, and the others kept.
    TRows rows = d.Db.Query("SELECT number, at, ms, helped, solution FROM solved WHERE board = ? ORDER BY at, id",
                            {store::BoardKey(board)});
    std::vector<std::pair<TFind, std::optional<std::string>>> all;
    while (rows.Next())
        if (const std::optional<TFind> find = FindOf(rows))
            all.emplace_back(*find, rows.Text(4));
    // Half a list would look like the whole record, so an error gives none.
    if (rows.Failed())
        return {};
    // A completion without a text is the solution of its number.
    std::map<int, std::string> textOf;
    // emplace keeps the first text of a number, which is the oldest, as the rows come by date.
    for (const auto& [find, text] : all)
        if (text)
            textOf.emplace(find.Number, *text);
    std::set<std::string> seen;
    std::vector<TFind> finds;
    for (const auto& [find, text] : all) {
        const auto named = textOf.find(find.Number);
        // The prefix keeps a text from equalling a number. With rows 7 without a text, 7 with text
        // X and 9 without, the first two both become tX and the third n9, so two finds are left.
        const std::string identity = text ? "t" + *text
                                     : named != textOf.end() ? "t" + named->second
                                                             : "n" + std::to_string(find.Number);
        // Rows come oldest first, so the find kept is the earliest completion of that solution.
        if (seen.insert(identity).second) {
            finds.push_back(find);
            finds.back().Solution = text ? *text : named != textOf.end() ? named->second : std::string();
        }
    }
    // Stable, so that several solutions under one number stay in the order of their dates.
    std::stable_sort(finds.begin(), finds.end(), [](const TFind& a, const TFind& b) { return a.Number < b.Number; });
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
    // Rows come fastest first, and one that is no completion is passed over: an ms of -5 would
    // sort ahead of the real times, but FindOf refuses it.
    while (!best && rows.Next())
        best = FindOf(rows);
    return best;
}

std::vector<pento::TBoard> TStore::Unnamed() const
{
    TStoreData& d = *data;
    std::vector<pento::TBoard> boards;
    if (!d.Readable)
        return boards;
    TRows rows = d.Db.Query("SELECT DISTINCT board FROM solved WHERE solution IS NULL AND " FIVORA_COMPLETION);
    // A key that does not parse names no board and is skipped.
    while (rows.Next())
        if (const std::optional<std::string> key = rows.Text(0))
            if (const std::optional<pento::TBoard> board = ParseBoardKey(*key))
                boards.push_back(*board);
    return boards;
}

bool TStore::NameFinds(const pento::TBoard& board, const std::function<std::optional<std::string>(int number)>& text)
{
    TStoreData& d = *data;
    if (!d.Writable || !board.Shaped()) {
        d.LastWriteError = TWriteError::ReadOnly;
        return false;
    }
    const std::string key = store::BoardKey(board);
    std::vector<int> numbers;
    {
        // The numbers are gathered and the texts asked for before Begin, so the caller's function
        // does not run inside the write transaction.
        TRows rows = d.Db.Query("SELECT DISTINCT number FROM solved WHERE board = ? AND solution IS NULL AND " FIVORA_COMPLETION,
                                {key});
        while (rows.Next())
            numbers.push_back(static_cast<int>(rows.Integer(0).value_or(0)));
        if (rows.Failed())
            return false;
    }
    std::vector<std::pair<int, std::string>> named;
    // A number whose text is missing or does not fit the board stays without one, and Unnamed will
    // give its board again.
    for (const int number : numbers)
        if (std::optional<std::string> t = text(number); t && SolutionFits(board, *t))
            named.emplace_back(number, std::move(*t));
    if (named.empty())
        return true;
    if (!d.Begin())
        return false;
    bool ok = true;
    // The IS NULL test spares a text written since the numbers were read. One update names all
    // rows of the number that still lack a text.
    for (const auto& [number, t] : named)
        ok = ok && d.Db.Exec("UPDATE solved SET solution = ? WHERE board = ? AND number = ? AND solution IS NULL",
                             {t, key, number});
    return d.End(ok);
}

bool TStore::RecordChallenge(const TChallengeSolve& solve)
{
    TStoreData& d = *data;
    if (Refused(solve))
        return Refuse(d, false);
    const TDurable durable(d, true);
    if (!d.Begin())
        return false;
    return d.End(InsertChallenge(d, solve));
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
    // The texts come back as stored; Streak passes over those that are no day.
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
    // A today not yet solved does not break the streak: with today 2024-03-01 and days 2024-02-28
    // and 2024-02-29, counting starts at the 29th and gives 2. With neither today nor yesterday
    // there, it gives 0.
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
    // An absent key and a failed read both give none, so the caller cannot tell them apart.
    return row.Next() ? row.Text(0) : std::nullopt;
}

bool TStore::SetPreference(const std::string& key, const std::string& value)
{
    TStoreData& d = *data;
    const TDurable durable(d, true);
    if (!d.Begin())
        return false;
    return d.End(PutPreference(d, key, value));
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
