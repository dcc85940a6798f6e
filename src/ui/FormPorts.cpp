// The window's clock, questions and store, as its session sees them.
#include "ui/FormPorts.h"

#include <QDateTime>

#include "store/Keeper.h"
#include "ui/Dialogs.h"
#include "ui/Texts.h"

// Answers the session's questions about time, the player and the records through the window's
// clock and date functions, modal message boxes and the store. The store pointer is read on every
// call and may be null: finds and challenges then go unrecorded and the streak is 0.
std::int64_t TFormPorts::NowMs()
{
    return clock();
}

solve::TDate TFormPorts::Today()
{
    const QDate day = today();
    return {day.year(), day.month(), day.day()};
}

// True only for OK. The questions that replace the board share one text, and the caption names the
// command that asks.
bool TFormPorts::Confirm(play::TQuestion question)
{
    using play::TQuestion;
    const auto ask = [](const QString& text, const QString& caption) {
        return MessageBox(text, caption, pento::MB_OKCANCEL | pento::MB_ICONQUESTION) == pento::IDOK;
    };
    switch (question) {
    case TQuestion::ChangeGrid: return ask(GridText(), GridCaption());
    case TQuestion::ReplaceByPaste: return ask(ReplaceBoardText(), PasteCaption());
    case TQuestion::ReplaceByChallenge: return ask(ReplaceBoardText(), NewChallengeCaption());
    case TQuestion::ReplaceByDaily: return ask(ReplaceBoardText(), DailyChallengeCaption());
    case TQuestion::ReplaceByCode: return ask(ReplaceBoardText(), ChallengeCodeCaption());
    case TQuestion::ReplaceBySolution: return ask(ReplaceBoardText(), SolutionsCaption());
    }
    // A value that no case handles counts as a refusal.
    return false;
}

std::optional<play::TRecorded> TFormPorts::RecordFind(const play::TFind& find)
{
    if (!store)
        return std::nullopt;
    // The time of the find comes from the system clock, not from the window's clock that NowMs
    // reads.
    const auto recorded = store->RecordSolved(
        {find.Board, find.Number, QDateTime::currentMSecsSinceEpoch(), find.Ms, find.Helped, find.Solution});
    if (!recorded)
        return std::nullopt;
    return play::TRecorded{recorded->New, recorded->Found};
}

bool TFormPorts::RecordChallenge(const play::TChallengeDone& done)
{
    // False tells the session that nothing was handed over; true says only that the store was
    // given the challenge.
    if (!store || !store->Writing())
        return false;
    store->RecordChallenge({done.Code, QDateTime::currentMSecsSinceEpoch(), done.Ms, done.Helped, done.Daily});
    return true;
}

int TFormPorts::DailyStreak(const solve::TDate& day)
{
    // The store takes the day as ISO text with padded numbers: 2024, 3, 5 becomes 2024-03-05.
    return store ? store->DailyStreak(QDate(day.Year, day.Month, day.Day).toString(Qt::ISODate).toStdString()) : 0;
}

void TFormPorts::Hold()
{
    if (store)
        store->Hold();
}

void TFormPorts::Release()
{
    if (store)
        store->Release();
}

bool TFormPorts::SaveGame(const pento::TGameState& state)
{
    // Queued: a write that waits is the keeper's to say, and a file that is
    // never written was said once when it opened.
    if (store)
        store->SaveGame(state);
    return true;
}

