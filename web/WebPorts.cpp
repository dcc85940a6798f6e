// The session's ports on the browser: tables at once, the page's clock, questions asked again, the record in SQLite.
#include "WebPorts.h"

#include <cstdio>
#include <ctime>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "solve/Table.h"

namespace web {

std::shared_ptr<const solve::TTilingTable> TWebTables::Table(const pento::TBoard& board)
{
    if (!board.Playable())
        return nullptr;
    if (auto table = solve::ReadyTable(board))
        return table;
    if (Failed)
        return nullptr;
    std::erase(Wanted, board);
    Wanted.push_back(board);
    return nullptr;
}

std::int64_t TWebClock::NowMs()
{
    // The page's monotonic clock: never goes back when the system time does.
    return static_cast<std::int64_t>(emscripten_get_now());
}

solve::TDate TWebClock::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool TWebAsk::Confirm(play::TQuestion question)
{
    if (Consent)
        return true;
    Asked = question;
    return false;
}

std::string DayText(const solve::TDate& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return text;
}

namespace {

// Milliseconds since 1970, as the record keeps its dates.
std::int64_t WallMs()
{
    return static_cast<std::int64_t>(emscripten_date_now());
}

}  // namespace

std::optional<play::TRecorded> TWebRecord::RecordFind(const play::TFind& find)
{
    ++Writes;
    const auto recorded = store.RecordSolved({find.Board, find.Number, WallMs(), find.Ms, find.Helped, find.Solution});
    if (!recorded)
        return std::nullopt;
    return play::TRecorded{recorded->New, recorded->Found};
}

bool TWebRecord::RecordChallenge(const play::TChallengeDone& done)
{
    ++Writes;
    return store.RecordChallenge({done.Code, WallMs(), done.Ms, done.Helped, done.Daily});
}

int TWebRecord::DailyStreak(const solve::TDate& today)
{
    return store.DailyStreak(DayText(today));
}

bool TWebRecord::SaveGame(const pento::TGameState& state)
{
    ++Writes;
    return store.SaveGame(state);
}

bool TWebRecord::SetPreference(const std::string& key, const std::string& value)
{
    ++Writes;
    return store.SetPreference(key, value);
}

}  // namespace web
