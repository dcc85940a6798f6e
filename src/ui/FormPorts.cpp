// The window's clock, questions and store, as its session sees them.
#include "ui/FormPorts.h"

#include <QDateTime>

#include "store/Store.h"
#include "ui/main.h"

std::int64_t TFormPorts::NowMs()
{
    return form->Clock();
}

solve::TDate TFormPorts::Today()
{
    const QDate day = form->Today();
    return {day.year(), day.month(), day.day()};
}

bool TFormPorts::Confirm(play::TQuestion question)
{
    return form->Confirm(question);
}

std::optional<play::TRecorded> TFormPorts::RecordFind(const play::TFind& find)
{
    if (!form->Store)
        return std::nullopt;
    const auto recorded = form->Store->RecordSolved({find.Board, find.Number, QDateTime::currentDateTimeUtc(), find.Ms, find.Helped});
    if (!recorded)
        return std::nullopt;
    return play::TRecorded{recorded->New, recorded->Found};
}

bool TFormPorts::RecordChallenge(const play::TChallengeDone& done)
{
    return form->Store && form->Store->RecordChallenge({QString::fromStdString(done.Code), QDateTime::currentDateTimeUtc(), done.Ms,
                                                        done.Helped, QDate::fromString(QString::fromStdString(done.Daily), Qt::ISODate)});
}

int TFormPorts::DailyStreak(const solve::TDate& today)
{
    return form->Store ? form->Store->DailyStreak(QDate(today.Year, today.Month, today.Day)) : 0;
}

bool TFormPorts::SaveGame(const pento::TGameState& state)
{
    // Another writer holding the lock is no lasting failure: the next step writes again.
    return !form->Store || form->Store->SaveGame(state) || form->Store->Writable();
}
