// What the session needs from the browser: tables, the time and the player's answers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "play/Ports.h"
#include "store/Store.h"

namespace web {

// A table not built yet is only noted as wanted: the session's worker hands
// it to a building worker of its own (TWebSession::BuildTarget), which it
// stops when the player leaves the board first.
class TWebTables final : public play::TTables {
public:
    std::shared_ptr<const solve::TTilingTable> Table(const pento::TBoard& board) override;
    bool OutOfMemory() const override { return Failed; }
    void Retry() override { Failed = false; }
    // The boards asked for since the last build, the last asked at the back.
    std::vector<pento::TBoard> Wanted;
    // The last build could not finish; nothing is asked for until Retry.
    bool Failed = false;
};

class TWebClock final : public play::TClock {
public:
    std::int64_t NowMs() override;
    solve::TDate Today() override;
};

// A dialog cannot wait inside a command: the first time, the question is
// kept and answered no, so nothing changes; the page asks the player and,
// on yes, gives the same command again with Consent set.
class TWebAsk final : public play::TAsk {
public:
    bool Confirm(play::TQuestion question) override;
    bool Consent = false;
    std::optional<play::TQuestion> Asked;
};

// The record kept in the page's SQLite database. Writes are counted, so the
// worker knows when to copy the file to the browser's storage.
class TWebRecord final : public play::TRecord {
public:
    explicit TWebRecord(store::TStore& store) : store(store) {}
    std::optional<play::TRecorded> RecordFind(const play::TFind& find) override;
    bool RecordChallenge(const play::TChallengeDone& done) override;
    int DailyStreak(const solve::TDate& today) override;
    bool SaveGame(const pento::TGameState& state) override;
    bool SetPreference(const std::string& key, const std::string& value);
    unsigned Writes = 0;

private:
    store::TStore& store;
};

// A day as the store writes it, YYYY-MM-DD.
std::string DayText(const solve::TDate& day);

}  // namespace web
