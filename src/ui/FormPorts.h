// What the window's session asks of the outside: the window's clock and date, the player's answers, and the store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QDate>

#include "play/Note.h"
#include "play/Ports.h"

namespace store {
class TKeeper;
}  // namespace store

// Reads the window's own clock, date and store each time, so that a test
// that sets them, or a store opened later, is heard at once.
class TFormPorts final : public play::TClock, public play::TAsk, public play::TRecord {
public:
    TFormPorts(std::function<std::int64_t()>& clock, std::function<QDate()>& today, store::TKeeper*& store)
        : clock(clock), today(today), store(store)
    {
    }

    std::int64_t NowMs() override;
    solve::TDate Today() override;
    // Asks the player in a message box.
    bool Confirm(play::TQuestion question) override;
    std::optional<play::TRecorded> RecordFind(const play::TFind& find) override;
    bool RecordChallenge(const play::TChallengeDone& done) override;
    int DailyStreak(const solve::TDate& today) override;
    bool SaveGame(const pento::TGameState& state) override;
    void Hold() override;
    void Release() override;

private:
    std::function<std::int64_t()>& clock;
    std::function<QDate()>& today;
    store::TKeeper*& store;
};
