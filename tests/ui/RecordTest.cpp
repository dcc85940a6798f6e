// What the window keeps in the store: the game resumed after a quit, the
// finds and their words, the window of the solutions found, and a clear
// word when the store cannot be read or written.
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QtTest>

#include "solve/Solver.h"
#include "store/Keeper.h"
#include "support/Board.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "support/StoreFiles.h"
#include "ui/Settings.h"
#include "ui/solutions.h"

using namespace support;

namespace {

QString Finish(const TFormPento* form) { return form->StatusBar->LabelFinish->text(); }

// A new window on the same data folder, shown and with its store opened.
std::unique_ptr<TFormPento> Reopen()
{
    std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
    again->show();
    if (!QTest::qWaitForWindowExposed(again.get()))
        return nullptr;
    QTest::qWait(0);
    QCoreApplication::processEvents();
    return again;
}

}  // namespace

class TRecordTest : public TFormTest {
    Q_OBJECT

private slots:
    void theGameComesBackAfterAQuit();
    void findsAreNewOnceThenFoundBefore();
    void solutionsFoundWindow();
    void writesThatWaitAreSaidUntilTheyAreMade();
    void anUnreadableFileIsKeptAside();
    void aDamagedRecordSaysHowManyFindsWereKept();
    void aFolderThatCannotBeWrittenStillPlays();
};

void TRecordTest::theGameComesBackAfterAQuit()
{
    QTRY_VERIFY(form->Store);
    QCOMPARE(Play(form, "p0/0@8,2 p1/0@2,0 p6/1@4,2"), QString());
    form->Menu->Undo1->trigger();
    // A piece lifted from the board and carried, another turned in the toolbar.
    QCOMPARE(Play(form, "L@2,0 m@5,3"), QString());
    const QString board = Picture(form);
    answers->Queue(pento::IDOK);
    QVERIFY(form->close());

    std::unique_ptr<TFormPento> again = Reopen();
    QVERIFY(again);
    QTRY_VERIFY(again->Store);
    // The carried I is back in the toolbar; Undo puts it back on the board.
    QCOMPARE(Picture(again.get()), board);
    QVERIFY(!again->Game.Carrying);
    QCOMPARE(Down(again.get()), QString("0"));
    again->Menu->Undo1->trigger();
    QCOMPARE(Down(again.get()), QString("0 1"));
    // Taking the I was a step after the Undo: the P's step is gone.
    again->Menu->Redo1->trigger();
    QCOMPARE(Down(again.get()), QString("0"));
    QVERIFY(!again->Menu->Redo1->isEnabled());
    QTRY_COMPARE(ShownPicture(again.get()), Picture(again.get()));
}

void TRecordTest::findsAreNewOnceThenFoundBefore()
{
    QTRY_VERIFY(form->Store);
    QCOMPARE(PlayTiling(form, Tiling5x12), QString());
    QTRY_VERIFY(Finish(form).endsWith(", new! 1 found"));
    // The same tiling again: the same solution.
    form->Menu->Restart1->trigger();
    QCOMPARE(PlayTiling(form, Tiling5x12), QString());
    QTRY_VERIFY(Finish(form).endsWith(", found before"));
    const auto finds = form->Store->Finds(pento::Board5x12);
    QCOMPARE(finds.size(), std::size_t{1});
    QVERIFY(!finds.front().Helped);
    // Solve fills the board: no find.
    form->Menu->Restart1->trigger();
    form->Menu->Solve1->trigger();
    QTRY_COMPARE(form->Game.PlacedList.Count(), 12);
    QVERIFY(!Finish(form).contains("found"));
    QCOMPARE(form->Store->Finds(pento::Board5x12).size(), std::size_t{1});
}

void TRecordTest::solutionsFoundWindow()
{
    QTRY_VERIFY(form->Store);
    const std::int64_t at = QDateTime::currentMSecsSinceEpoch();
    for (int number : {700, 3, 42})
        QVERIFY(form->Store->RecordSolved({pento::Board5x12, number, at, 200'000 + number * 1000, false}));
    QVERIFY(form->Store->RecordSolved({pento::Board5x12, 9, at, 1000, true}));
    QVERIFY(form->Store->RecordSolved({pento::Board6x10, 5, at, 1000, false}));
    Key(form, Qt::Key_L, Qt::ControlModifier);
    TDlgSolutions* dialog = form->DlgSolutions;
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!dialog->isModal());
    QTRY_COMPARE(dialog->Summary->text(), QString("4 of 1,010 found"));
    // The fastest without help.
    QCOMPARE(dialog->Best->text(), QString("Best time: 3:23"));
    QCOMPARE(dialog->Model->rowCount(), 4);
    QStringList shown;
    for (int row = 0; row < 4; ++row)
        shown << dialog->Model->index(row).data().toString();
    QCOMPARE(shown, QStringList({"3", "9", "42", "700"}));

    // Double-clicked: that solution on the board, as one step.
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    const QString before = Picture(form);
    QListView* list = dialog->List;
    const QRect second = list->visualRect(dialog->Model->index(2));
    // The X the player put down would go: asked first.
    answers->Queue(pento::IDOK);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(answers->Asked.back().caption, QString("Solutions found"));
    QCOMPARE(form->Game.PlacedList.Count(), 12);
    const auto position = solve::PositionFromGame(form->Game);
    QVERIFY(position);
    QCOMPARE(solve::SolutionNumber(*position), 42);
    form->Menu->Undo1->trigger();
    QCOMPARE(Picture(form), before);
    // Return on the selected one does the same.
    list->setCurrentIndex(dialog->Model->index(0));
    answers->Queue(pento::IDOK);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(solve::PositionFromGame(form->Game));
    QCOMPARE(solve::SolutionNumber(*solve::PositionFromGame(form->Game)), 3);

    // Another board shows its own finds.
    answers->Queue(pento::IDOK);
    form->Menu->N6x101->trigger();
    QTRY_COMPARE(dialog->Summary->text(), QString("1 of 2,339 found"));
    QCOMPARE(dialog->Best->text(), QString("Best time: 0:01"));
    answers->Queue(pento::IDOK);
    form->Menu->N3x201->trigger();
    QTRY_COMPARE(dialog->Summary->text(), QString("0 of 2 found"));
    QCOMPARE(dialog->Best->text(), QString("Best time: none yet"));
}

void TRecordTest::anUnreadableFileIsKeptAside()
{
    const QString folder = DataFolder();
    delete form;
    form = nullptr;
    QFile file(folder + "/fivora.db");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(5000, 'x'));
    file.close();
    std::unique_ptr<TFormPento> again = Reopen();
    QVERIFY(again);
    QTRY_VERIFY(again->Store);
    QVERIFY(again->StatusBar->LabelStore->text().startsWith(
        "The saved game and the record could not be read; the file is kept as fivora.db.broken-"));
    QVERIFY(again->StatusBar->LabelStore->isVisibleTo(again.get()));
    QCOMPARE(Picture(again.get()), QString("............\n").repeated(5));
    // The game goes on and is saved in a new file.
    QCOMPARE(Play(again.get(), "p0/0@8,2"), QString());
    QVERIFY(again->Store->Writing());
    // Said until the next step.
    QVERIFY(again->StatusBar->LabelStore->text().isEmpty());
    QVERIFY(again->Store->Flush(std::chrono::seconds(10)));
    store::TStore other(QFile::encodeName(folder).toStdString());
    other.Open();
    QVERIFY(other.LoadGame().Game);
}

// A file of ours whose finds' first page and index are damaged: the game
// comes back, and the window says how many finds were kept of how many.
void TRecordTest::aDamagedRecordSaysHowManyFindsWereKept()
{
    const QString folder = DataFolder();
    delete form;
    form = nullptr;
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(folder + "/fivora.db" + suffix);
    const std::string path = QFile::encodeName(folder).toStdString();
    const TRecordFile made = MakeRecordFile(path, 405, 3, 11);
    QCOMPARE(made.Finds.size(), std::size_t{405});
    const std::string db = path + "/fivora.db";
    const TTreeIds rows = IdsByPage(db, "solved", false), entries = IdsByPage(db, "solved_by_board", true);
    const std::int64_t first = rows.PageOf(1);
    QVERIFY(DamagePage(db, first));
    for (const auto& [page, ids] : entries.Entries)
        QVERIFY(DamagePage(db, page));
    std::unique_ptr<TFormPento> again = Reopen();
    QVERIFY(again);
    QTRY_VERIFY(again->Store);
    const QString kept = QString::number(405 - rows.Entries.at(first).size());
    QVERIFY2(again->StatusBar->LabelStore->text().startsWith("The record was damaged: " + kept +
                                                              " of 405 finds kept; the file is kept as fivora.db.broken-"),
             qPrintable(again->StatusBar->LabelStore->text()));
    const pento::TGameState& game = made.Game;
    QCOMPARE(again->Game.PlacedList.Count(), static_cast<int>(game.Steps[static_cast<std::size_t>(game.Step)].size()));
}

// Another program holds the store's lock: the window plays on, says once
// that progress waits, and that it is saved once the lock goes; nothing is lost.
void TRecordTest::writesThatWaitAreSaidUntilTheyAreMade()
{
    QTRY_VERIFY(form->Store);
    form->Store->RetryWait = std::chrono::milliseconds(20);
    TLockHolder holder(form->Store->Path());
    QVERIFY(holder.Held());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    const QLabel* said = form->StatusBar->LabelStore;
    QTRY_VERIFY(said->text().startsWith("Progress is not being saved: "));
    // Steps do not end it while the writes wait.
    QCOMPARE(Play(form, "p1/0@2,0"), QString());
    QVERIFY(said->text().startsWith("Progress is not being saved: "));
    QVERIFY(said->isVisibleTo(form));
    holder.Release();
    QTRY_COMPARE(said->text(), QString("Progress is saved again"));
    store::TStore other(QFile::encodeName(DataFolder()).toStdString());
    other.Open();
    const auto saved = other.LoadGame().Game;
    QVERIFY(saved);
    QCOMPARE(saved->Steps.back().size(), std::size_t{2});
    // Said until the next step.
    form->Menu->Undo1->trigger();
    QVERIFY(said->text().isEmpty());
    QVERIFY(!said->isVisibleTo(form));
}

void TRecordTest::aFolderThatCannotBeWrittenStillPlays()
{
    // A folder under a plain file: no one, root included, writes there.
    QTemporaryDir parent;
    QFile plain(parent.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    SetDataFolder(parent.filePath("plain/fivora"));
    std::unique_ptr<TFormPento> again = Reopen();
    QVERIFY(again);
    QTRY_VERIFY(again->Store);
    // Said at once, then, as the writes wait, that they are tried again.
    QTRY_VERIFY(again->StatusBar->LabelStore->text().startsWith("Progress is not being saved: "));
    QCOMPARE(Play(again.get(), "p0/0@8,2 p1/0@2,0"), QString());
    QCOMPARE(Down(again.get()), QString("0 1"));
    again->Menu->Undo1->trigger();
    QCOMPARE(Down(again.get()), QString("0"));
}

QTEST_MAIN(TRecordTest)
#include "RecordTest.moc"
