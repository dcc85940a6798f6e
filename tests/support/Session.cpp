// The session's doubles.
#include "support/Session.h"

#include <chrono>

namespace support {

// Stands in for the session's surroundings, keeping in plain vectors what the session hands over
// so that a test can read it back. Counts and streaks are worked out afresh from those vectors at
// each call, so a test may also fill them beforehand. Put drives a session through the same
// presses a player makes and checks the game after them.
std::optional<play::TRecorded> TMemoryRecord::RecordFind(const play::TFind& find)
{
    play::TRecorded recorded;
    recorded.New = true;
    std::set<int> numbers;
    for (const play::TFind& f : Finds)
        if (f.Board == find.Board) {
            numbers.insert(f.Number);
            // One earlier find with the same board and number is enough to clear New. After 3 and
            // 5, another 3 gives New false and Found 2.
            recorded.New = recorded.New && f.Number != find.Number;
        }
    numbers.insert(find.Number);
    Finds.push_back(find);
    recorded.Found = static_cast<int>(numbers.size());
    return recorded;
}

bool TMemoryRecord::RecordChallenge(const play::TChallengeDone& done)
{
    Challenges.push_back(done);
    return true;
}

int TMemoryRecord::DailyStreak(const solve::TDate& today)
{
    using namespace std::chrono;
    std::set<std::string> days;
    for (const play::TChallengeDone& c : Challenges)
        if (!c.Daily.empty())
            days.insert(c.Daily);
    const auto text = [](sys_days d) {
        const year_month_day ymd(d);
        char s[16];
        std::snprintf(s, sizeof s, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()));
        return std::string(s);
    };
    sys_days day = year_month_day(year(today.Year), month(static_cast<unsigned>(today.Month)),
                                  std::chrono::day(static_cast<unsigned>(today.Day)));
    // A daily not yet done today does not break the streak: with the two days before today done,
    // the count starts at yesterday and gives 2.
    if (!days.contains(text(day)))
        day -= std::chrono::days(1);
    int streak = 0;
    for (; days.contains(text(day)); day -= std::chrono::days(1))
        ++streak;
    return streak;
}

bool TMemoryRecord::SaveGame(const pento::TGameState& state)
{
    if (SaveFails)
        return false;
    Saves.push_back(state);
    return true;
}

std::shared_ptr<const solve::TTilingTable> TLateTables::Table(const pento::TBoard& board)
{
    // Noted before the checks, so requests answered with null are recorded too.
    Asked.push_back(board);
    if (!board.Playable() || !Released.contains(board))
        return nullptr;
    return solve::Table(board);
}

TSessionRig::TSessionRig(bool late)
{
    play::TTables& tables = late ? static_cast<play::TTables&>(Late) : Now;
    // The session is the rig's last member, so it is destroyed before the doubles handed to it
    // here.
    Session = std::make_unique<play::TSession>(tables, Clock, Answers, &Record);
}

std::string Put(play::TSession& session, const TPlacement& p)
{
    pento::TPentoGame& game = session.Game;
    if (p.piece < 0 || p.piece >= pento::PieceCount)
        return "no such piece";
    if (game.Pentos[p.piece]->Placed)
        return "piece already placed";
    session.PieceButton(game.Pentos[p.piece]->Index);
    if (!game.Carrying || game.Current != game.Pentos[p.piece])
        return "piece not taken";
    const pento::TPoint at = CellCentre(p.col, p.row);
    // The turns are worked out from the piece's orientation now, before any press changes it; the
    // flip comes first, then the rotations.
    const TTurns turns = TurnsBetween(*game.Pentos[p.piece], p.orientation);
    if (turns.flip)
        session.MouseDown(pento::TMouseButton::mbMiddle, false, at.x, at.y);
    for (int i = 0; i < turns.rotations; ++i)
        session.MouseDown(pento::TMouseButton::mbRight, false, at.x, at.y);
    session.MouseMove(at.x, at.y);
    session.MouseDown(pento::TMouseButton::mbLeft, false, at.x, at.y);
    return game.Pentos[p.piece]->Placed ? "" : "did not fit";
}

std::string Put(play::TSession& session, const pento::TPlacement& p)
{
    return Put(session, TPlacement{p.Piece, p.Orientation, p.Col, p.Row});
}

}  // namespace support
