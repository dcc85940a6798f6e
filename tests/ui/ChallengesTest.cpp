// Challenges through the real window: a new one at each level, the day's,
// one from a code; locked pieces that nothing moves; solved, recorded and
// resumed.
#include <QClipboard>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>
#include <QtTest>

#include "solve/Solver.h"
#include "store/Keeper.h"
#include "support/Board.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"

using namespace support;

namespace {

QString Finish(const TFormPento* form) { return form->StatusBar->LabelFinish->text(); }

// The free pieces of the challenge on the board, put down where its answer has them.
void PlayTheAnswer(TFormPento* form)
{
    // The window keeps the challenge as its code, so the answer is made again from that code. This
    // rests on a key giving the same challenge each time.
    const auto key = solve::ParseChallengeCode(form->Game.Challenge).Key;
    // A failed check here leaves this helper, not the test that called it. The failure is still
    // recorded.
    QVERIFY(key);
    const auto c = solve::MakeChallenge(*solve::Table(key->Board), *key);
    QVERIFY(c);
    for (int p = 0; p < pento::PieceCount; ++p)
        if (!(c->Locked >> p & 1)) {
            const solve::TPlaced q = c->Tiling.PlacementOf(p);
            // Column comes before row in the driver's notation, the other way round from
            // Game.Board[r][c].
            QCOMPARE(Play(form, QString("p%1/%2@%3,%4").arg(p).arg(q.Orientation).arg(q.Col).arg(q.Row)), QString());
        }
}

// The numbers of the locked pieces in rising order: bits 0 and 2 set give "0 2". As text, two
// states compare in one step and a failure can be read.
QString LockedPieces(const TFormPento* form)
{
    QStringList s;
    for (int p = 0; p < pento::PieceCount; ++p)
        if (form->Game.Locked >> p & 1)
            s << QString::number(p);
    return s.join(' ');
}

// What of the status bar's sections would not show: a section cut short,
// off the status bar or over another, a status bar off the client area's
// bottom edge or over the board. Empty when every word shows.
QString CutSections(const TFormPento* form)
{
    QStringList cut;
    const QStatusBar* bar = form->StatusBar;
    const QWidget* client = form->Client();
    if (bar->geometry().bottom() != client->rect().bottom() || bar->width() != client->width())
        cut << "the status bar is off the bottom edge";
    // CellTop of the row after the last is the board's lower edge: y 400 for eight rows of 40 from
    // 80. The blue outline is painted on that very line, so a status bar starting there covers it
    // already.
    if (bar->y() <= form->Game.Layout.CellTop(form->Game.Rows))
        cut << QString("the status bar at y %1 covers the board").arg(bar->y());
    // Hidden and empty labels are left out: they have no words to cut, and their old geometry may
    // lie anywhere.
    QList<const QLabel*> sections;
    for (const QLabel* l : {form->StatusBar->LabelChallenge, form->StatusBar->LabelTimer, form->StatusBar->LabelFinish})
        if (l->isVisible() && !l->text().isEmpty())
            sections << l;
    for (const QLabel* l : sections) {
        // On one line, or wrapped at its width for one that wraps.
        const QRect words = l->wordWrap()
                                ? l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text())
                                : QRect(QPoint(), l->fontMetrics().size(0, l->text()));
        // A wrapped text can be too wide as well, when one word is longer than the label.
        if (l->width() < words.width() || l->height() < words.height())
            cut << QString("\"%1\" needs %2 x %3, has %4 x %5")
                       .arg(l->text()).arg(words.width()).arg(words.height()).arg(l->width()).arg(l->height());
        if (!bar->rect().contains(l->geometry()))
            cut << QString("\"%1\" is off the status bar").arg(l->text());
        // Each overlapping pair is told twice, once from either side.
        for (const QLabel* other : sections)
            if (other != l && other->geometry().intersects(l->geometry()))
                cut << QString("\"%1\" lies over \"%2\"").arg(l->text(), other->text());
    }
    return cut.join("; ");
}

}  // namespace

// The window's questions are answered from what a test has queued in `answers` beforehand; with
// nothing queued the answer is Cancel. So the queueing comes before the step that asks.
// Challenges, the store and the painting may come later than the step that starts them, which is
// why the tests wait for those with the QTRY macros.
class TChallengesTest : public TFormTest {
    Q_OBJECT

private slots:
    void aNewChallengeAtEachLevel_data();
    void aNewChallengeAtEachLevel();
    void nothingMovesALockedPiece();
    void solvedByHandIsRecorded();
    void solvedWithSolveIsHelped();
    void theDailyChallengeAndItsDaysInARow();
    void aCodeThatIsNoChallengeChangesNothing();
    void aCodeWaitsForItsBoardsTable();
    void aChallengeComesBackAfterAQuit();
    void aLongNoteShowsWhole_data();
    void aLongNoteShowsWhole();
};

void TChallengesTest::aNewChallengeAtEachLevel_data()
{
    // The number of free pieces of the 12. For the last level it is the least number, for the
    // others the exact one.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("free");
    QTest::newRow("easy") << 0 << 4;
    QTest::newRow("medium") << 1 << 6;
    QTest::newRow("hard") << 2 << 8;
    QTest::newRow("expert") << 3 << 9;
}

void TChallengesTest::aNewChallengeAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(int, free);
    // The X is put down and a second piece is left carried, so that the new challenge has both to
    // clear away.
    QCOMPARE(Play(form, "p0/0@8,2 b6"), QString());
    // The X the player put down would go: asked first.
    answers->QueueChoice(level);
    answers->Queue(pento::IDOK);
    Key(form, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(answers->Asked.back().text, QString("Replace the board ?"));
    // The challenge is put on the board after the key press has returned; its locked pieces are
    // the sign that it is there.
    QTRY_VERIFY(form->Game.Locked != 0);
    const int locked = std::popcount(form->Game.Locked);
    // Easy has 4 free pieces and so 8 locked; expert may have 9 free or more, so 3 locked at most.
    if (level == 3)
        QVERIFY(12 - locked >= free);
    else
        QCOMPARE(12 - locked, free);
    QVERIFY(!form->Game.Carrying);
    // Nothing but the locked pieces is down: the player's X has gone.
    QCOMPARE(form->Game.PlacedList.Count(), locked);
    const auto position = solve::PositionFromGame(form->Game);
    QVERIFY(position);
    // A challenge has exactly one answer. No completion would fail here just as two would.
    QCOMPARE(solve::CountCompletions(*position, 3), 1);
    QVERIFY(form->StatusBar->LabelChallenge->isVisible());
    QCOMPARE(form->StatusBar->LabelChallenge->text(), "Challenge " + QString::fromStdString(form->Game.Challenge));
    QVERIFY(QString::fromStdString(form->Game.Challenge).startsWith("5x12-" + QString(solve::LevelName(static_cast<solve::TLevel>(level))) + "-"));
    // Locked: their buttons down and greyed, a dot in each square.
    for (int p = 0; p < pento::PieceCount; ++p) {
        const bool isLocked = form->Game.Locked >> p & 1;
        QCOMPARE(Button(form, p)->Down(), isLocked);
        QCOMPARE(Button(form, p)->Locked(), isLocked);
    }
    // The model has changed at once, but the window is painted later; the pixels read below need
    // the finished picture.
    QTRY_COMPARE(ShownPicture(form), Picture(form));
    const QImage shown = Shown(form);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 12; ++c) {
            const int piece = form->Game.Board[r][c];
            // Squares are 40 pixels wide from (20, 80). For the first one the centre is (40, 100),
            // where the dot is, and the other point is (30, 90), which must still have the piece's
            // own colour.
            const QRgb centre = shown.pixel(20 + 40 * c + 20, 80 + 40 * r + 20);
            const QRgb beside = shown.pixel(20 + 40 * c + 10, 80 + 40 * r + 10);
            // An open square holds a negative number. It has to be ruled out first, as a shift by
            // a negative count is undefined.
            if (piece >= 0 && (form->Game.Locked >> piece & 1)) {
                // Either of two dot colours will do here; which piece has which is not checked.
                QVERIFY(centre == Rgb(pento::LockDark) || centre == Rgb(pento::LockLight));
                QCOMPARE(beside, PieceRgb(piece));
            }
        }
}

void TChallengesTest::nothingMovesALockedPiece()
{
    QVERIFY(QTest::qWaitFor([this] { return form->Store != nullptr; }));
    answers->QueueChoice(0);
    form->Menu->NewChallenge1->trigger();
    QTRY_VERIFY(form->Game.Locked != 0);
    const QString given = Picture(form);
    const QString locked = LockedPieces(form);
    // The lowest locked piece: a mask of binary 1100 gives 2. The mask must not be zero, or the
    // result would be the mask's width and lie past the end of PieceTable; the wait above sees to
    // that.
    const int one = std::countr_zero(form->Game.Locked);
    const solve::TPlaced where = solve::PositionFromGame(form->Game)->PlacementOf(one);
    const QString onIt = QString("%1,%2").arg(where.Col).arg(where.Row);
    // Presses with every button on it, its button, its letter: each says why nothing moves.
    const QString said = QString("The %1 is locked: it belongs to the challenge").arg(QChar::fromLatin1(pento::PieceTable[one].Letter));
    for (const QString& press : {"L@" + onIt, "R@" + onIt, "M@" + onIt, "2L@" + onIt}) {
        // Cleared before each press, so that the message left by the last one cannot pass for this
        // one's.
        form->StatusBar->clearMessage();
        QCOMPARE(Play(form, press), QString());
        QCOMPARE(form->StatusBar->currentMessage(), said);
    }
    QVERIFY(!form->Game.Carrying);
    form->StatusBar->clearMessage();
    Click(form, one);
    QCOMPARE(form->StatusBar->currentMessage(), said);
    form->StatusBar->clearMessage();
    // Qt's codes for the letter keys are those of the capital letters, so the piece's letter can
    // be used as its key.
    Key(form, static_cast<Qt::Key>(pento::PieceTable[one].Letter));
    QCOMPARE(form->StatusBar->currentMessage(), said);
    QVERIFY(!form->Game.Carrying);
    // Remove, Rotate and Flip on it as the selection; Undo and Restart.
    form->Game.Selected = form->Game.Pentos[one];
    form->Menu->Remove1->trigger();
    form->Menu->Rotate1->trigger();
    form->Menu->Flip1->trigger();
    // The given pieces are no steps of the player's, so there is nothing to undo, by the menu or
    // by the key.
    QVERIFY(!form->Menu->Undo1->isEnabled());
    Key(form, Qt::Key_Z, Qt::ControlModifier);
    form->Menu->Restart1->trigger();
    QCOMPARE(Picture(form), given);
    QCOMPARE(LockedPieces(form), locked);
    // The one question is the choice of level: nothing was on the board to replace, and Restart
    // has not asked.
    QCOMPARE(answers->Asked.size(), qsizetype(1));
    // A grid change asks first; on Cancel the challenge stays.
    form->Menu->N6x101->trigger();
    // The second question, answered Cancel as nothing is queued.
    QCOMPARE(answers->Asked.back().text, QString("Change grid ?"));
    QCOMPARE(Picture(form), given);
    // A paste over it asks nothing: no piece of the player's would go.
    QGuiApplication::clipboard()->setText(QString("............\n").repeated(5));
    Key(form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answers->Asked.size(), qsizetype(2));
    // The pasted empty board ended the challenge, and its locks went with it.
    QCOMPARE(form->Game.Locked, 0u);
}

void TChallengesTest::solvedByHandIsRecorded()
{
    // The store is null until it has been opened, and it is used through the pointer below.
    QVERIFY(QTest::qWaitFor([this] { return form->Store != nullptr; }));
    std::int64_t now = 0;
    // The test's own clock, in milliseconds. It is set before the challenge begins, so that the
    // start is counted on it too.
    form->Clock = [&now] { return now; };
    answers->QueueText("5x12-medium-7");
    form->Menu->ChallengeCode1->trigger();
    QTRY_VERIFY(form->Game.Locked != 0);
    // Moved once the challenge is on the board, and then left still while the pieces go down:
    // 95,000 ms are exactly 1:35, however slow the test runs.
    now += 95'000;
    PlayTheAnswer(form);
    QCOMPARE(form->Game.PlacedList.Count(), 12);
    QTRY_VERIFY(Finish(form).startsWith("Challenge solved in "));
    QCOMPARE(Finish(form), QString("Challenge solved in 1:35"));
    // The record is kept among the challenges, apart from the finds of the board, which are
    // checked next.
    QCOMPARE(form->Store->ChallengesSolved(), 1);
    // No find of the board's: the record of 5x12 is as it was.
    QVERIFY(form->Store->Finds(pento::Board5x12).empty());
    // Restart goes back to the challenge as given.
    form->Menu->Restart1->trigger();
    QCOMPARE(form->Game.PlacedList.Count(), std::popcount(form->Game.Locked));
}

void TChallengesTest::solvedWithSolveIsHelped()
{
    QVERIFY(QTest::qWaitFor([this] { return form->Store != nullptr; }));
    // The spaces round the code are part of the test: the challenge's name comes out without them.
    answers->QueueText("  6x10-hard-48213 ");
    form->Menu->ChallengeCode1->trigger();
    QTRY_COMPARE(QString::fromStdString(form->Game.Challenge), QString("6x10-hard-48213"));
    // Of 60 squares 40 are open, so 20 are covered: four locked pieces, and eight free ones as for
    // any hard challenge.
    QCOMPARE(Picture(form).count('.'), 40);
    form->Menu->Hint1->trigger();
    form->Menu->Hint1->trigger();
    // Four pieces were down, so the two Hints together have put down one.
    QTRY_COMPARE(form->Game.PlacedList.Count(), 5);
    form->Menu->Solve1->trigger();
    QTRY_COMPARE(form->Game.PlacedList.Count(), 12);
    QTRY_VERIFY(Finish(form).endsWith(", with help"));
    // Help is told in the note, but the challenge still counts as solved.
    QCOMPARE(form->Store->ChallengesSolved(), 1);
}

void TChallengesTest::theDailyChallengeAndItsDaysInARow()
{
    QVERIFY(QTest::qWaitFor([this] { return form->Store != nullptr; }));
    QDate today(2026, 12, 16);
    // Holds the variable by reference, so that changing it below moves the window on to the next
    // day.
    form->Today = [&today] { return today; };
    form->Menu->DailyChallenge1->trigger();
    // The code is written out, so the test fails if this date ever gives another challenge.
    QTRY_COMPARE(QString::fromStdString(form->Game.Challenge), QString("5x12-medium-23187"));
    QCOMPARE(form->StatusBar->LabelChallenge->text(), QString("Daily 2026-12-16: 5x12-medium-23187"));
    PlayTheAnswer(form);
    QTRY_VERIFY(Finish(form).endsWith(". Daily: 1 day in a row"));
    // The next day's: pieces are on the board, so it asks first.
    today = today.addDays(1);
    form->Menu->DailyChallenge1->trigger();
    QCOMPARE(answers->Asked.back().text, QString("Replace the board ?"));
    // Nothing was queued, so the answer was Cancel and the old day's challenge stays.
    QCOMPARE(form->Game.Daily, std::string("2026-12-16"));
    answers->Queue(pento::IDOK);
    form->Menu->DailyChallenge1->trigger();
    QTRY_COMPARE(QString::fromStdString(form->Game.Challenge), QString("8x8f-medium-94976"));
    // The day decides the board as well as the seed: the first day's was 5x12.
    QCOMPARE(form->Game.Grid, pento::Board8x8FourHoles);
    PlayTheAnswer(form);
    // Two solved days count as a row because their dates follow each other.
    QTRY_VERIFY(Finish(form).endsWith(". Daily: 2 days in a row"));
}

void TChallengesTest::aCodeThatIsNoChallengeChangesNothing()
{
    // A piece of the player's, so that a refused code can be seen to leave the board alone.
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    const QString before = Picture(form);
    // Each code is wrong in one way: the level, the whole form, the board, and a seed over 99999.
    // The note quotes the code and names that part.
    const struct {
        const char* code;
        const char* said;
    } cases[] = {
        {"6x10-tricky-1", "\"6x10-tricky-1\" is no challenge code: the level is easy, medium, hard or expert"},
        {"hello", "\"hello\" is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213"},
        {"9x9-easy-1", "\"9x9-easy-1\" is no challenge code: no board of 60 open squares"},
        {"6x10-easy-123456", "\"6x10-easy-123456\" is no challenge code: the seed is a number from 0 to 99999"},
    };
    for (const auto& c : cases) {
        answers->QueueText(c.code);
        form->Menu->ChallengeCode1->trigger();
        // Compared without waiting: a bad code is refused before the menu command returns.
        QCOMPARE(Finish(form), QString(c.said));
        QCOMPARE(Picture(form), before);
        QCOMPARE(form->Game.Locked, 0u);
    }
    // Cancelled: nothing at all.
    form->Menu->ChallengeCode1->trigger();
    QCOMPARE(Picture(form), before);
}

void TChallengesTest::aCodeWaitsForItsBoardsTable()
{
    answers->QueueText("8x8n-expert-5");
    form->Menu->ChallengeCode1->trigger();
    // The window went on at once; the challenge comes with the table.
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Grid, pento::Board8x8NoCorners, 30000);
    // Checked without waiting, so the locked pieces must have come together with the board.
    QVERIFY(form->Game.Locked != 0);
    QVERIFY(form->Menu->N8x8NoCorners1->isChecked());
}

void TChallengesTest::aChallengeComesBackAfterAQuit()
{
    QVERIFY(QTest::qWaitFor([this] { return form->Store != nullptr; }));
    answers->QueueText("6x10-easy-3");
    form->Menu->ChallengeCode1->trigger();
    QTRY_VERIFY(form->Game.Locked != 0);
    const QString given = Picture(form);
    const QString locked = LockedPieces(form);
    answers->Queue(pento::IDOK);
    // False if the window had refused to close. The game must be kept by then, as the next window
    // has to find it.
    QVERIFY(form->close());
    std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    // Waited for before the comparisons, so that the second window has the store open.
    QTRY_VERIFY(again->Store);
    QCOMPARE(Picture(again.get()), given);
    QCOMPARE(LockedPieces(again.get()), locked);
    QCOMPARE(again->StatusBar->LabelChallenge->text(), QString("Challenge 6x10-easy-3"));
    // The pieces came back as the challenge's own; had they been replayed as moves, there would be
    // something to undo.
    QVERIFY(!again->Menu->Undo1->isEnabled());
}

void TChallengesTest::aLongNoteShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("code");  // none: the day's challenge, solved with help
    // Longer than the window is wide in every language.
    QTest::addColumn<bool>("longerThanTheWindow");
    // Three notes in each of four languages, twelve rows, since the length of a note changes with
    // its language.
    for (const char* language : {"en", "fr", "de", "es"}) {
        const QString l = QString::fromLatin1(language);
        QTest::newRow(qPrintable(l + ": a code mistyped")) << l << "N5x121" << "6x10-hard--5" << false;
        // The refusal quotes what was typed, so a long text makes a long note. This is the row
        // that must need more than one line; the others must just show whole.
        QTest::newRow(qPrintable(l + ": a sentence for a code, on 6x10"))
            << l << "N6x101" << "WHAT WAS THE CODE OF MONDAY'S MEDIUM ONE" << true;
        QTest::newRow(qPrintable(l + ": daily solved with help, timer shown")) << l << "N5x121" << QString() << false;
    }
}

// In the narrowest window, a note longer than the room beside the other
// sections goes on to more lines: the status bar grows up for them, and the
// client area down where they would cover the board. A short note takes
// one line again.
void TChallengesTest::aLongNoteShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, grid);
    QFETCH(QString, code);
    QFETCH(bool, longerThanTheWindow);
    // A failed check returns from the test at once; the guard puts the language back even then.
    const auto backToEnglish = qScopeGuard([this] { ChooseLanguage(form, "en"); });
    QVERIFY(QTest::qWaitFor([this] { return form->Store != nullptr; }));
    ChooseLanguage(form, language);
    // Measured in the row's language and before there is a long note, as the height to grow from
    // and to come back to.
    const int oneLine = form->StatusBar->height();
    // The grid column holds the menu item's object name, not its caption.
    auto* item = form->findChild<QAction*>(grid);
    QVERIFY(item);
    // For the board already chosen no OK is queued, as it could be left over and answer a later
    // question.
    if (!item->isChecked()) {
        answers->Queue(pento::IDOK);
        item->trigger();
    }
    if (!code.isEmpty()) {
        answers->QueueText(code);
        form->Menu->ChallengeCode1->trigger();
    } else {
        form->Today = [] { return QDate(2026, 12, 16); };
        // The timer fills one more section, which leaves the note less room.
        form->Menu->ShowTimer1->trigger();
        form->Menu->DailyChallenge1->trigger();
        // Solve must wait for the day's challenge, or it would fill the plain board instead.
        QTRY_VERIFY(!form->Game.Daily.empty());
        form->Menu->Solve1->trigger();
        // Waiting for the record makes sure that the solved note has taken the place of earlier
        // ones.
        QTRY_COMPARE(form->Store->ChallengesSolved(), 1);
    }
    QCOMPARE(form->Client()->width(), 639);
    QVERIFY(!form->StatusBar->LabelFinish->text().isEmpty());
    // Tried again for a while, as the layout may settle after the text is set. On failure the
    // message lists what is cut.
    QTRY_VERIFY2(CutSections(form).isEmpty(), qPrintable(CutSections(form)));
    if (longerThanTheWindow)
        QVERIFY(form->StatusBar->height() > oneLine);

    form->Menu->Restart1->trigger();
    // Restart takes the note away, and without it the status bar has to shrink to the height
    // measured at the start.
    QTRY_COMPARE(form->StatusBar->LabelFinish->text(), QString());
    QTRY_COMPARE(form->StatusBar->height(), oneLine);
    QVERIFY2(CutSections(form).isEmpty(), qPrintable(CutSections(form)));
}

QTEST_MAIN(TChallengesTest)
#include "ChallengesTest.moc"
