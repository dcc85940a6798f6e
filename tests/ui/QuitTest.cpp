// The window's end: a quit asks only "Do you want to quit ?" while the save
// goes through, and otherwise whether to wait for what another program's
// lock holds back; a logout or a signal ends it without questions.
#include <csignal>
#include <thread>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "store/Keeper.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "support/StoreFiles.h"
#include "ui/EndSignals.h"
#include "ui/QuitWaitBox.h"
#include "ui/Settings.h"

using namespace support;
using namespace std::chrono_literals;

namespace {

// The game and the finds of 5 x 12 as the next start reads them.
struct TKept {
    std::optional<pento::TGameState> Game;
    std::size_t Finds = 0;
};

TKept Kept()
{
    store::TStore other(QFile::encodeName(DataFolder()).toStdString());
    other.Open();
    return {other.LoadGame().Game, other.Finds(pento::Board5x12).size()};
}

std::size_t PiecesOf(const std::optional<pento::TGameState>& game)
{
    return game ? game->Steps.back().size() : 0;
}

}  // namespace

class TQuitTest : public TFormTest {
    Q_OBJECT

private slots:
    void aSaveThatGoesThroughAsksNothingMore();
    void theBoxWaitsForTheLockAndClosesByItself();
    void quitWithoutThemLogsWhatIsLost();
    void waitKeepsTheWindowAndTheNextCloseAsksAgain();
    void anEndWithoutQuestionsGivesTheWritesAGrace();
    void anEndWhileTheBoxAsksClosesIt();
    void aSignalEndsTheWindow();
    void theSessionManagersRequestKeepsTheGameAndTheWindow();

private:
    // The log heard, and writes tried again soon. Each test function starts with it.
    bool Watch();
    // Another program takes the lock once all the window wrote so far is in the file.
    bool HoldTheLock();
    // Closes as the player does, says yes to the quit; the box asking
    // whether to wait, or null when the window closed.
    TQuitWaitBox* CloseAndAsk();
    std::optional<TLockHolder> holder;
    QStringList logged;
};

bool TQuitTest::Watch()
{
    holder.reset();
    logged.clear();
    if (!QTest::qWaitFor([this] { return form->Store != nullptr; }))
        return false;
    form->Store->RetryWait = 20ms;
    form->Log = [this](const QString& line) { logged << line; };
    return true;
}

bool TQuitTest::HoldTheLock()
{
    if (!form->Store->Flush(10s))
        return false;
    holder.emplace(form->Store->Path());
    return holder->Held();
}

TQuitWaitBox* TQuitTest::CloseAndAsk()
{
    answers->Queue(pento::IDOK);
    if (form->close())
        return nullptr;
    auto* box = form->findChild<TQuitWaitBox*>();
    return box && box->isVisible() ? box : nullptr;
}

void TQuitTest::aSaveThatGoesThroughAsksNothingMore()
{
    QVERIFY(Watch());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    answers->Queue(pento::IDOK);
    QVERIFY(form->close());
    QCOMPARE(answers->Texts(), std::vector<QString>{"Do you want to quit ?"});
    QVERIFY(!form->findChild<TQuitWaitBox*>());
    QVERIFY(form->Game.Closed());
    QVERIFY(logged.isEmpty());
    QCOMPARE(PiecesOf(Kept().Game), std::size_t{1});
}

// A board finished while another program holds the lock: the quit waits,
// says what for, and goes on by itself once the lock goes.
void TQuitTest::theBoxWaitsForTheLockAndClosesByItself()
{
    QVERIFY(Watch());
    QVERIFY(HoldTheLock());
    QCOMPARE(PlayTiling(form, Tiling5x12), QString());
    QTRY_VERIFY(form->StatusBar->LabelFinish->text().endsWith(", new! 1 found"));
    QPointer<TQuitWaitBox> box = CloseAndAsk();
    QVERIFY(box);
    QCOMPARE(answers->Texts(), std::vector<QString>{"Do you want to quit ?"});
    QCOMPARE(box->text(), QString("Finds and your last moves are not saved yet: wait, or quit without them?"));
    QCOMPARE(box->WaitButton->text(), QString("Wait"));
    QCOMPARE(box->QuitButton->text(), QString("Quit without them"));
    QCOMPARE(box->defaultButton(), box->WaitButton);
    QCOMPARE(box->escapeButton(), box->WaitButton);
    QTRY_COMPARE(box->informativeText(), QString("Not saved yet: 1 find and the game.\n"
                                                 "Another program is using the saved file; Fivora keeps trying."));
    QVERIFY(!form->Game.Closed());
    // Still waiting a while later: the keeper keeps trying.
    QTest::qWait(300);
    QVERIFY(box && box->isVisible());
    QCOMPARE(Kept().Finds, std::size_t{0});

    holder->Release();
    QTRY_VERIFY(!box);
    QTRY_VERIFY(form->Game.Closed());
    QVERIFY(!form->isVisible());
    QCOMPARE(answers->Asked.size(), qsizetype{1});
    QVERIFY(logged.isEmpty());
    const TKept kept = Kept();
    QCOMPARE(kept.Finds, std::size_t{1});
    QCOMPARE(PiecesOf(kept.Game), std::size_t{12});
}

void TQuitTest::quitWithoutThemLogsWhatIsLost()
{
    QVERIFY(Watch());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    QVERIFY(HoldTheLock());
    QCOMPARE(Play(form, "p1/0@2,0"), QString());
    QPointer<TQuitWaitBox> box = CloseAndAsk();
    QVERIFY(box);
    QTRY_VERIFY(box->informativeText().startsWith("Not saved yet: the game.\n"));
    QElapsedTimer took;
    took.start();
    QTest::mouseClick(box->QuitButton, Qt::LeftButton);
    QTRY_VERIFY(form->Game.Closed());
    QVERIFY(!form->isVisible());
    // At once, without waiting for the lock.
    QVERIFY(took.elapsed() < form->Store->CloseWait.count());
    QCOMPARE(logged, QStringList{"quit without saving the game's last moves"});
    holder->Release();
    QCOMPARE(PiecesOf(Kept().Game), std::size_t{1});
}

void TQuitTest::waitKeepsTheWindowAndTheNextCloseAsksAgain()
{
    QVERIFY(Watch());
    QVERIFY(HoldTheLock());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    QPointer<TQuitWaitBox> box = CloseAndAsk();
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!box);
    QTest::qWait(50);
    QVERIFY(form->isVisible());
    QVERIFY(!form->Game.Closed());
    QVERIFY(form->StatusBar->LabelStore->text().startsWith("Progress is not being saved: "));
    // The window plays on.
    QCOMPARE(Play(form, "p1/0@2,0"), QString());
    QCOMPARE(Down(form), QString("0 1"));
    // Return gives Wait too.
    box = CloseAndAsk();
    QVERIFY(box);
    QCOMPARE(answers->Texts(), (std::vector<QString>{"Do you want to quit ?", "Do you want to quit ?"}));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!box);
    QVERIFY(!form->Game.Closed());

    box = CloseAndAsk();
    QVERIFY(box);
    holder->Release();
    QTRY_VERIFY(form->Game.Closed());
    QVERIFY(logged.isEmpty());
    QCOMPARE(PiecesOf(Kept().Game), std::size_t{2});
}

// As at a logout: no question, the game saved, the writes given the grace.
void TQuitTest::anEndWithoutQuestionsGivesTheWritesAGrace()
{
    QVERIFY(Watch());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    QVERIFY(HoldTheLock());
    QCOMPARE(Play(form, "p1/0@2,0"), QString());
    QElapsedTimer took;
    took.start();
    form->EndSession();
    QVERIFY(form->Game.Closed());
    QVERIFY(!form->isVisible());
    QVERIFY(took.elapsed() >= TFormPento::EndGrace.count());
    QVERIFY(answers->Asked.isEmpty());
    QCOMPARE(logged, QStringList{"quit without saving the game's last moves"});
    holder->Release();
    QCOMPARE(PiecesOf(Kept().Game), std::size_t{1});
}

// A session manager asking for the program's data (a logout, or only a
// checkpoint of the session): the game is kept, a write that waits gets
// the grace, and the window stays as it was, with nothing asked.
void TQuitTest::theSessionManagersRequestKeepsTheGameAndTheWindow()
{
    QVERIFY(Watch());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    QVERIFY(HoldTheLock());
    QCOMPARE(Play(form, "p1/0@2,0"), QString());
    // The lock goes within the grace, while the window waits: the step is
    // written before the request returns.
    std::thread release([this] {
        std::this_thread::sleep_for(300ms);
        holder->Release();
    });
    form->CommitData();
    release.join();
    QVERIFY(form->Store->Pending().Empty());
    QCOMPARE(PiecesOf(Kept().Game), std::size_t{2});
    QVERIFY(!form->Game.Closed());
    QVERIFY(form->isVisible());
    QVERIFY(answers->Asked.isEmpty());
    QVERIFY(logged.isEmpty());
    form->Menu->Undo1->trigger();
    QCOMPARE(Down(form), QString("0"));
}

// A logout while the box asks: nobody answers it; the end goes on as any.
void TQuitTest::anEndWhileTheBoxAsksClosesIt()
{
    QVERIFY(Watch());
    QVERIFY(HoldTheLock());
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    QPointer<TQuitWaitBox> box = CloseAndAsk();
    QVERIFY(box);
    form->EndSession();
    QVERIFY(form->Game.Closed());
    QVERIFY(!form->isVisible());
    QTRY_VERIFY(!box);
    QCOMPARE(logged, QStringList{"quit without saving the game's last moves"});
}

// SIGTERM, as the program hears it: the window ends at once with the step saved.
void TQuitTest::aSignalEndsTheWindow()
{
    QVERIFY(Watch());
    TEndSignals ends;
    QVERIFY(ends.Listening());
    connect(&ends, &TEndSignals::Received, form, &TFormPento::EndSession);
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    std::raise(SIGTERM);
    QTRY_VERIFY(form->Game.Closed());
    QVERIFY(!form->isVisible());
    QVERIFY(answers->Asked.isEmpty());
    QVERIFY(logged.isEmpty());
    QCOMPARE(PiecesOf(Kept().Game), std::size_t{1});
}

QTEST_MAIN(TQuitTest)
#include "QuitTest.moc"
