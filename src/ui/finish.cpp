// The solver's side of the main window: hints, solves, the ways to finish,
// the board copied and pasted as text, and the status bar's section that
// speaks of them.
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>

#include "solve/Position.h"
#include "store/Store.h"
#include "ui/Dialogs.h"
#include "ui/TableBuilder.h"
#include "ui/Texts.h"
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
    tables->Retry();
    UpdateFinish();
    SaveSettings();
}

void TFormPento::CopyBoard1Click(QObject*)
{
    if (const auto position = solve::PositionFromGame(Game))
        QGuiApplication::clipboard()->setText(QString::fromStdString(solve::PositionText(*position)));
}

void TFormPento::PasteBoard1Click(QObject*)
{
    if (Game.Closed())
        return;
    // A clipboard that holds more is no board; it is not read further.
    const QString text = QGuiApplication::clipboard()->text().left(static_cast<qsizetype>(solve::MaxPositionText) + 1);
    const solve::TParsed parsed = solve::ParseBoardText(text.toUtf8().toStdString());
    if (!parsed.Position) {
        finishNote = [e = parsed.Error] { return ParseErrorText(e); };
        UpdateFinish();
        return;
    }
    std::vector<pento::TPlacement> pieces;
    for (int p = 0; p < pento::PieceCount; ++p)
        if (parsed.Position->Placed(p))
            pieces.push_back(parsed.Position->PlacementOf(p));
    if (Game.PlacedList.Count() > 0 &&
        MessageBox(ReplaceBoardText(), PasteCaption(), pento::MB_OKCANCEL | pento::MB_ICONQUESTION) != pento::IDOK)
        return;
    if (!Game.Paste(parsed.Position->Board, pieces))
        return;
    BoardChanged();
    Apply(pento::TRepaint::Invalidate);
    SaveSettings();
}

// A carried piece is no part of the board: the advice is for the board
// without it, and putting the advice down gives it back first, in the
// same step.
void TFormPento::Advise(solve::TAdvice kind)
{
    // While holes are chosen there is no board to finish yet.
    if (Game.Closed() || !Game.Grid.Playable())
        return;
    advice = kind;
    adviceVersion = Game.BoardVersion;
    tables->Retry();
    RunAdvice();
}

void TFormPento::RunAdvice()
{
    if (!advice || Game.Closed() || adviceVersion != Game.BoardVersion) {
        advice.reset();
        return;
    }
    const std::optional<solve::TPosition> position = solve::PositionFromGame(Game);
    const solve::TTilingTable* table = position ? tables->Table(position->Board) : nullptr;
    if (position && !table && !tables->OutOfMemory())
        return;  // asked again when the table is ready
    const solve::TAdvice kind = *advice;
    advice.reset();
    if (position && !table) {
        UpdateFinish();
        return;
    }
    const auto pieces = position ? solve::Advise(*table, *position, kind) : std::nullopt;
    if (!pieces) {
        finishNote = NoWayToFinishText;
        UpdateFinish();
        return;
    }
    if (!pieces->empty())
        Game.Helped = true;
    // A board the last hint fills is the player's find; one Solve fills is
    // not. A challenge is solved either way, with help.
    putDownStep = kind == solve::TAdvice::Hint || Game.Locked;
    const pento::TRepaint repaint = Game.PutDown(*pieces);
    // What changed, for the player to see: until the next step.
    if (kind == solve::TAdvice::Hint && pieces->size() == 1)
        Game.Outline(pieces->front().Piece);
    Apply(repaint);
}

std::optional<QString> TFormPento::HoleChoiceText()
{
    if (!Game.HolesEditable())
        return std::nullopt;
    const int left = 4 - Game.Grid.HoleCount();
    if (left > 0)
        return HolesLeftText(left);
    // The count runs off the window's thread; the section fills in when it is done.
    const solve::TTilingTable* table = tables->Table(Game.Grid);
    return table ? SolutionCountText(table->DistinctCount()) : QString();
}

void TFormPento::UpdateFinish()
{
    ShowFinish();
    // A screen reader hears the section's text as it changes.
    WordAccessible();
}

void TFormPento::ShowFinish()
{
    // What a hint, solve or paste found wrong stays until the board changes;
    // while holes are chosen, the board's count says more than a hint's word.
    if (finishNote && !Game.Closed() && !(Game.HolesEditable() && finishNote() == NoWayToFinishText())) {
        LabelFinish->setText(finishNote());
        return;
    }
    // Until the next hint, solve, ways to finish or board tries again.
    if (tables->OutOfMemory() && !Game.Closed()) {
        LabelFinish->setText(OutOfMemoryText());
        return;
    }
    if (Game.Locked && Game.PlacedList.Count() == pento::PieceCount && !Game.Closed()) {
        LabelFinish->setText(ChallengeDone());
        return;
    }
    if (const std::optional<QString> holes = HoleChoiceText()) {
        LabelFinish->setText(*holes);
        return;
    }
    // Only a full board, or the ways to finish, need the solver.
    const bool ways = WaysToFinish1->isChecked();
    const std::optional<solve::TPosition> position =
        !Game.Closed() && (ways || Game.PlacedList.Count() == pento::PieceCount) ? solve::PositionFromGame(Game)
                                                                                 : std::nullopt;
    const solve::TTilingTable* table = position ? tables->Table(position->Board) : nullptr;
    // Without the table yet, the section fills in when it is ready.
    const solve::TFinish finish = table ? solve::Finish(*table, *position, ways) : solve::TFinish{};
    if (finish.Kind == solve::TFinish::TKind::Solved && findPending) {
        findPending = false;
        TickClock();
        const std::optional<store::TRecorded> recorded =
            Store ? Store->RecordSolved({Game.Grid, finish.Number, QDateTime::currentDateTimeUtc(), Game.ElapsedMs, Game.Helped})
                  : std::nullopt;
        if (recorded)
            findNote = [isNew = recorded->New, found = recorded->Found] { return FindText(isNew, found); };
        UpdateSolutions();
    }
    LabelFinish->setText(FinishText(finish) + (finish.Kind == solve::TFinish::TKind::Solved && findNote ? findNote() : QString()));
}
