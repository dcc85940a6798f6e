// The solver's side of the main window: hints, solves, the ways to finish,
// the board copied as text, and the status bar's section that speaks of them.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "solve/Position.h"
#include "ui/TableBuilder.h"
#include "ui/main.h"

void TFormPento::Hint1Click(QObject*)
{
    Advise(solve::TAdvice::Hint);
}

void TFormPento::Solve1Click(QObject*)
{
    Advise(solve::TAdvice::Solve);
}

void TFormPento::WaysToFinish1Click(QObject*)
{
    UpdateFinish();
}

void TFormPento::CopyBoard1Click(QObject*)
{
    if (const auto position = solve::PositionFromGame(*this))
        QGuiApplication::clipboard()->setText(QString::fromStdString(solve::PositionText(*position)));
}

// A carried piece is no part of the board: the advice is for the board
// without it, and putting the advice down gives it back first, in the
// same step.
void TFormPento::Advise(solve::TAdvice kind)
{
    if (Closed())
        return;
    advice = kind;
    adviceVersion = BoardVersion;
    RunAdvice();
}

void TFormPento::RunAdvice()
{
    if (!advice || Closed() || adviceVersion != BoardVersion) {
        advice.reset();
        return;
    }
    const std::optional<solve::TPosition> position = solve::PositionFromGame(*this);
    const solve::TTilingTable* table = position ? tables->Table(position->Size) : nullptr;
    if (position && !table)
        return;  // asked again when the table is ready
    const solve::TAdvice kind = *advice;
    advice.reset();
    const auto pieces = position ? solve::Advise(*table, *position, kind) : std::nullopt;
    if (!pieces) {
        finishNote = solve::NoWayToFinish;
        UpdateFinish();
        return;
    }
    Apply(PutDown(*pieces));
}

void TFormPento::UpdateFinish()
{
    // Only a full board, or the ways to finish, need the solver.
    const bool ways = WaysToFinish1->isChecked();
    const std::optional<solve::TPosition> position =
        !Closed() && (ways || PlacedList.Count() == pento::PieceCount) ? solve::PositionFromGame(*this) : std::nullopt;
    const solve::TTilingTable* table = position ? tables->Table(position->Size) : nullptr;
    // Without the table yet, the section fills in when it is ready.
    const QString text = table ? QString::fromStdString(solve::FinishText(*table, *position, ways)) : QString();
    LabelFinish->setText(text.isEmpty() && !Closed() ? finishNote : text);
}
