// The game and the record kept in the store: opened once the window shows,
// the game saved after every step, and the window of the solutions found.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "store/Store.h"
#include "ui/Settings.h"
#include "ui/TableBuilder.h"
#include "ui/Texts.h"
#include "ui/main.h"
#include "ui/solutions.h"

// Ties the game to its store and to the window of solutions found. OpenStore runs its work once,
// restores the saved game if the player has not begun another, and ends with a save; until it has
// made Store, SaveGame does nothing. SaveGame compares a mark of the game's state with the last
// one saved, to write only after a change. Solutions1Click fills its window through
// UpdateSolutions, and a solution chosen there comes back to PutSolution.
void TFormPento::Notice(const QString& text)
{
    StatusBar->showMessage(text);
}

void TFormPento::OpenStore()
{
    if (storeOpened || Game.Closed())
        return;
    // Set before the work starts, so a call that arrives meanwhile returns at once.
    storeOpened = true;
    Store = std::make_unique<store::TStore>(DataFolder());
    const store::TOpened opened = Store->Open();
    if (!opened.KeptAs.isEmpty())
        Notice(UnreadableText(QFileInfo(opened.KeptAs).fileName()));
    if (opened.Result == store::TOpenResult::CannotWrite) {
        // Keeps the SaveGame at the end of this method from giving the same notice again.
        cannotSaveSaid = true;
        Notice(CannotSaveText(QDir::toNativeSeparators(DataFolder())));
    }
    const store::TLoaded loaded = Store->LoadGame();
    if (loaded.Dropped)
        Notice(UnreadableText(QFileInfo(loaded.KeptAs).fileName()));
    // A game the player has begun in the meantime is theirs to keep.
    const bool untouched = !Game.Carrying && Game.History().Count() == 1 && Game.PlacedList.Count() == 0;
    // The order matters: SetState changes the game, so it is reached only with a loaded game and
    // an untouched board.
    if (loaded.Game && untouched && Game.SetState(*loaded.Game) == pento::TStateProblem::None) {
        BoardChanged();
        Apply(pento::TRepaint::Invalidate);
    }
    // Writes whatever is on the board now, restored or just begun, and sets the mark that later
    // calls compare with.
    SaveGame(true);
}

void TFormPento::SaveGame(bool always)
{
    if (!Store || Game.Closed())
        return;
    // Board, history, carrying and every piece's orientation: what a step changes.
    std::vector<int> mark = {static_cast<int>(Game.BoardVersion), Game.History().Count(), Game.History().Position(),
                             Game.Carrying, Game.Helped, static_cast<int>(Game.Locked), Game.ChoosingHoles()};
    // Turning a piece need not add to the history, so the orientations are part of the mark too.
    for (const pento::TPentomino* p : Game.Pentos)
        mark.push_back(p->Orientation);
    if (!always && mark == savedMark)
        return;
    savedMark = std::move(mark);
    if (!Store->SaveGame(Game.State()) && !Store->Writable() && !cannotSaveSaid) {
        cannotSaveSaid = true;
        Notice(CannotSaveText(QDir::toNativeSeparators(DataFolder())));
    }
}

void TFormPento::Solutions1Click(QObject*)
{
    if (Game.Closed())
        return;
    if (!DlgSolutions) {
        // Made once and owned by the window; closing a dialog only hides it, so the pointer stays
        // good for the next click.
        DlgSolutions = new TDlgSolutions(this);
        connect(DlgSolutions, &TDlgSolutions::Chosen, this, [this](int number) { PutSolution(number); });
    }
    tables->Retry();
    UpdateSolutions();
    DlgSolutions->show();
    DlgSolutions->raise();
    DlgSolutions->activateWindow();
}

void TFormPento::UpdateSolutions()
{
    if (!DlgSolutions || Game.Closed())
        return;
    std::vector<int> numbers;
    std::optional<std::int64_t> best;
    if (Store) {
        for (const store::TFind& f : Store->Finds(Game.Grid))
            numbers.push_back(f.Number);
        if (const auto fastest = Store->BestTime(Game.Grid))
            best = fastest->Ms;
    }
    // Without the table yet, the pictures come when it is ready.
    const solve::TTilingTable* table = Game.Grid.Playable() ? tables->Table(Game.Grid) : nullptr;
    DlgSolutions->SetFinds(Game.Grid, std::move(numbers), table, best);
}

void TFormPento::PutSolution(int number)
{
    const solve::TTilingTable* table = Game.Grid.Playable() ? tables->Table(Game.Grid) : nullptr;
    // Solutions are numbered from 1 to DistinctCount(); the 0 that NumberAt gives for a row out of
    // range stops here.
    if (Game.Closed() || !table || number < 1 || number > table->DistinctCount())
        return;
    const solve::TPosition solution = table->Solution(number);
    std::vector<pento::TPlacement> pieces;
    for (int p = 0; p < pento::PieceCount; ++p)
        pieces.push_back(solution.PlacementOf(p));
    if (!Game.Paste(Game.Grid, pieces))
        return;
    BoardChanged();
    Apply(pento::TRepaint::Invalidate);
}
