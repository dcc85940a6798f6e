// Doubles for what a session needs from outside (a clock the test sets, scripted answers, a record in memory,
// tables that come when the test says) and a session wired to them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "play/Session.h"
#include "support/Board.h"

namespace support {

class TTestClock final : public play::TClock {
public:
    std::int64_t Now = 1000;
    solve::TDate Day{2026, 12, 14};
    std::int64_t NowMs() override { return Now; }
    solve::TDate Today() override { return Day; }
};

// Says Answer to every question and remembers what was asked.
class TAnswers final : public play::TAsk {
public:
    bool Answer = true;
    std::vector<play::TQuestion> Asked;
    bool Confirm(play::TQuestion question) override
    {
        Asked.push_back(question);
        return Answer;
    }
};

class TMemoryRecord final : public play::TRecord {
public:
    std::vector<play::TFind> Finds;
    std::vector<play::TChallengeDone> Challenges;
    std::vector<pento::TGameState> Saves;
    bool SaveFails = false;
    std::optional<play::TRecorded> RecordFind(const play::TFind& find) override;
    bool RecordChallenge(const play::TChallengeDone& done) override;
    int DailyStreak(const solve::TDate& today) override;
    bool SaveGame(const pento::TGameState& state) override;
};

// Tables that are ready only once the test releases their board; a build
// that ran out of memory while OutOfMemoryNow is set, until Retry.
class TLateTables final : public play::TTables {
public:
    std::set<pento::TBoard> Released;
    std::vector<pento::TBoard> Asked;
    bool OutOfMemoryNow = false;
    std::shared_ptr<const solve::TTilingTable> Table(const pento::TBoard& board) override;
    bool OutOfMemory() const override { return OutOfMemoryNow; }
    void Retry() override { OutOfMemoryNow = false; }
};

// A session on doubles; tables come at once unless `late` is set.
struct TSessionRig {
    explicit TSessionRig(bool late = false);
    TTestClock Clock;
    TAnswers Answers;
    TMemoryRecord Record;
    play::TTablesNow Now;
    TLateTables Late;
    std::unique_ptr<play::TSession> Session;
    play::TSession& operator*() { return *Session; }
    play::TSession* operator->() { return Session.get(); }
};

// Takes the piece from its button, turns it with presses and puts it down
// with a left press, all through the session. Returns what went wrong, or
// an empty string.
std::string Put(play::TSession& session, const TPlacement& p);
std::string Put(play::TSession& session, const pento::TPlacement& p);

}  // namespace support
