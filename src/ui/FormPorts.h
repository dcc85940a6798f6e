// What the window's session asks of the outside: the window's clock and date, its questions, and the store.
#pragma once

#include "play/Ports.h"

class TFormPento;

class TFormPorts final : public play::TClock, public play::TAsk, public play::TRecord {
public:
    explicit TFormPorts(TFormPento* form) : form(form) {}

    std::int64_t NowMs() override;
    solve::TDate Today() override;
    bool Confirm(play::TQuestion question) override;
    std::optional<play::TRecorded> RecordFind(const play::TFind& find) override;
    bool RecordChallenge(const play::TChallengeDone& done) override;
    int DailyStreak(const solve::TDate& today) override;
    bool SaveGame(const pento::TGameState& state) override;

private:
    TFormPento* form;
};
