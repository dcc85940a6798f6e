// The game and the solver: the solved text, hints, solves, the ways to
// finish and the board copied as text, through the real window.
#include <QClipboard>
#include <QLocale>
#include <QLabel>
#include <QtTest>

#include "solve/Advice.h"
#include "solve/Blocking.h"
#include "solve/Position.h"
#include "solve/Search.h"
#include "solve/Solver.h"
#include "support/Board.h"
#include "ui/Texts.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"

using namespace support;

namespace {

QString Finish(const TFormPento* form) { return form->StatusBar->LabelFinish->text(); }

solve::TPosition Position(const TFormPento* form)
{
    const auto p = solve::PositionFromGame(form->Game);
    return p ? *p : solve::TPosition{};
}

// "Solved: solution N of M" for the board's tiling, as the solver numbers it.
QString SolvedText(const TFormPento* form)
{
    const solve::TPosition tiling = Position(form);
    const QLocale english(QLocale::English);
    return QString("Solved: solution %1 of %2")
        .arg(english.toString(solve::SolutionNumber(tiling)), english.toString(solve::Table(tiling.Board)->DistinctCount()));
}

}  // namespace

class TFinishTest : public TFormTest {
    Q_OBJECT

private slots:
    void solvedAfterAGameByTheMouse();
    void solvedAfterAGameByTheKeys();
    void solvedBySolveAndGoneWhenAPieceComesOff();
    void hintPutsDownOnePieceThatKeepsTheBoardFinishable();
    void hintAndSolveOnADeadBoardChangeNothing_data();
    void hintAndSolveOnADeadBoardChangeNothing();
    void hintWithTheKeyH();
    void hintGivesTheCarriedPieceBackInTheSameStep();
    void hintWhileCarryingOnADeadBoardKeepsThePiece();
    void waysToFinishAfterEachStep();
    void undoAfterHintAndSolve();
    void copyBoardGivesTheTextForm();
};

void TFinishTest::solvedAfterAGameByTheMouse()
{
    QCOMPARE(Finish(form), QString());
    for (const TPlacement& p : Tiling5x12.pieces) {
        QCOMPARE(Finish(form), QString());
        QCOMPARE(Play(form, QString("p%1/%2@%3,%4").arg(p.piece).arg(p.orientation).arg(p.col).arg(p.row)), QString());
    }
    QVERIFY(SolvedText(form).contains(" of 1,010"));
    // The player's first find of the board.
    QTRY_COMPARE(Finish(form), SolvedText(form) + ", new! 1 found");
    QVERIFY(answers->Asked.isEmpty());
}

void TFinishTest::solvedAfterAGameByTheKeys()
{
    answers->Queue(pento::IDOK);
    form->Menu->N3x201->trigger();
    for (const TPlacement& p : Tiling3x20.pieces)
        PlaceByKeys(form, p.piece, p.orientation, p.col, p.row);
    QCOMPARE(Picture(form), QString(Tiling3x20.picture));
    QVERIFY(SolvedText(form).contains(" of 2"));
    QTRY_COMPARE(Finish(form), SolvedText(form) + ", new! 1 found");
}

void TFinishTest::solvedBySolveAndGoneWhenAPieceComesOff()
{
    form->Menu->Solve1->trigger();
    QTRY_COMPARE(form->Game.PlacedList.Count(), 12);
    QCOMPARE(Down(form), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
    const auto first = solve::FirstCompletion(solve::EmptyPosition(pento::Board5x12));
    QVERIFY(first);
    QCOMPARE(Position(form), *first);
    QCOMPARE(Finish(form), SolvedText(form));
    QTRY_COMPARE(ShownPicture(form), Picture(form));

    // A piece picked up: the text goes at once, and comes back with the piece.
    Press(form, Qt::LeftButton, Cell(0, 0));
    QVERIFY(form->Game.Carrying);
    QCOMPARE(Finish(form), QString());
    Press(form, Qt::LeftButton, Cell(form->Game.Current->Col, form->Game.Current->Row));
    QCOMPARE(form->Game.PlacedList.Count(), 12);
    // Put back by the player: a find, one the solver helped with.
    QCOMPARE(Finish(form), SolvedText(form) + ", new! 1 found");
    QVERIFY(form->Game.Helped);
}

void TFinishTest::hintPutsDownOnePieceThatKeepsTheBoardFinishable()
{
    // The I along the top row, as in a known tiling.
    QCOMPARE(Play(form, "p1/0@2,0"), QString());
    for (int placed = 1; placed < 12; ++placed) {
        const solve::TPosition before = Position(form);
        // The first Hint shows where the piece goes, the second puts it there.
        form->Menu->Hint1->trigger();
        QTRY_VERIFY(form->Session.HintShown());
        QCOMPARE(form->Game.PlacedList.Count(), placed);
        form->Menu->Hint1->trigger();
        QTRY_COMPARE(form->Game.PlacedList.Count(), placed + 1);
        const solve::TPosition after = Position(form);
        QVERIFY(solve::CountCompletions(after) > 0);
        // Only one piece was added, and the pieces before stay where they were.
        int added = -1;
        for (int p = 0; p < pento::PieceCount; ++p) {
            if (before.Placed(p))
                QCOMPARE(after.Placement[p], before.Placement[p]);
            else if (after.Placed(p))
                added = p;
        }
        QVERIFY(added >= 0);
        QVERIFY(form->Game.Pentos[added]->Placed);
        QVERIFY(Button(form, added)->Down());
        // It covers the first empty cell, reading row by row.
        int first = -1;
        for (int r = 0; r < form->Game.Rows && first < 0; ++r)
            for (int c = 0; c < form->Game.Cols && first < 0; ++c)
                if (!(before.Occupied() & (solve::TMask{1} << solve::Geometry(before.Board)->Bit(c, r))))
                    first = r * form->Game.Cols + c;
        QCOMPARE(form->Game.Board[first / form->Game.Cols][first % form->Game.Cols], added);
    }
    // The last hint's board is a find, helped.
    QTRY_COMPARE(Finish(form), SolvedText(form) + ", new! 1 found");
    QVERIFY(form->Game.Helped);
}

void TFinishTest::hintAndSolveOnADeadBoardChangeNothing_data()
{
    QTest::addColumn<bool>("ways");
    QTest::addColumn<bool>("solve");
    QTest::newRow("hint") << false << false;
    QTest::newRow("solve") << false << true;
    QTest::newRow("hint, ways to finish shown") << true << false;
}

void TFinishTest::hintAndSolveOnADeadBoardChangeNothing()
{
    QFETCH(bool, ways);
    QFETCH(bool, solve);
    // The X with its anchor on (1,1) cuts the corner cell off.
    QCOMPARE(Play(form, "p0/0@1,1"), QString());
    if (ways)
        form->Menu->WaysToFinish1->trigger();
    const QString blocked("No way to finish: the X blocks every solution");
    QTRY_COMPARE(Finish(form), ways ? blocked : QString());
    const QString picture = Picture(form);
    const int history = form->Game.History().Count();
    (solve ? form->Menu->Solve1 : form->Menu->Hint1)->trigger();
    QTRY_COMPARE(Finish(form), blocked);
    QTest::qWait(20);
    QCOMPARE(Picture(form), picture);
    QCOMPARE(form->Game.History().Count(), history);
    QCOMPARE(Down(form), QString("0"));
    // Taking the piece off lets it be finished again.
    form->Menu->Undo1->trigger();
    QTRY_COMPARE(Finish(form), ways ? QString("4,040 ways to finish") : QString());
}

void TFinishTest::hintWithTheKeyH()
{
    // The piece a hint puts down is outlined in its mark colour until the next step.
    auto outline = [this](int piece) {
        const QStringList rows = Picture(form).split('\n');
        const QChar mark = piece < 10 ? QChar('0' + piece) : QChar('a' + piece - 10);
        const QImage image = Grab(form);
        int pixels = 0;
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (rows[r][c] == mark)
                    pixels += CountColor(image, QRect(Cell(c, r) - QPoint(19, 19), QSize(38, 38)),
                                         Rgb(pento::MarkOn(pento::PieceColors[piece])));
        return pixels;
    };
    // The first H frames the squares where the piece goes, in its colour.
    Key(form, Qt::Key_H);
    QTRY_VERIFY(form->Session.HintShown());
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    const pento::TPlacement shown = *form->Session.HintShown();
    const QImage ghost = Grab(form);
    QVERIFY(CountColor(ghost, QRect(Cell(shown.Col, shown.Row) - QPoint(19, 19), QSize(38, 38)), PieceRgb(shown.Piece)) > 3 * 30);
    Key(form, Qt::Key_H);
    QTRY_COMPARE(form->Game.PlacedList.Count(), 1);
    const int first = form->Game.PlacedList.Items(0)->Index;
    QCOMPARE(first, shown.Piece);
    QVERIFY(outline(first) > 5 * 3 * 30);
    Key(form, Qt::Key_H);
    QTRY_VERIFY(form->Session.HintShown());
    Key(form, Qt::Key_H);
    QTRY_COMPARE(form->Game.PlacedList.Count(), 2);
    QCOMPARE(Down(form).count(' '), 1);
    const int second = form->Game.PlacedList.Items(1)->Index;
    QCOMPARE(outline(first), 0);
    QVERIFY(outline(second) > 5 * 3 * 30);
    // Any other step ends it too.
    QCOMPARE(Play(form, "keyX ret"), QString());
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(outline(second), 0);
}

void TFinishTest::hintGivesTheCarriedPieceBackInTheSameStep()
{
    // The X lifted from the board and carried: the hint is for the empty
    // board, and one Undo puts the X back where it lay.
    QCOMPARE(Play(form, "p0/0@1,1 L@1,1 m@5,3"), QString());
    QVERIFY(form->Game.Carrying);
    form->Menu->Hint1->trigger();
    QTRY_VERIFY(form->Session.HintShown());
    QVERIFY(form->Game.Carrying);
    form->Menu->Hint1->trigger();
    QTRY_VERIFY(!form->Game.Carrying);
    QCOMPARE(form->Game.PlacedList.Count(), 1);
    const auto hint = solve::Advise(*solve::Table(pento::Board5x12),
                                    solve::EmptyPosition(pento::Board5x12), solve::TAdvice::Hint);
    QVERIFY(hint && hint->size() == 1);
    QCOMPARE(form->Game.PlacedList.Items(0)->Index, hint->front().Piece);
    QCOMPARE(form->Game.Board[0][0], hint->front().Piece);
    QCOMPARE(Down(form), QString::number(hint->front().Piece));
    form->Menu->Undo1->trigger();
    QCOMPARE(Placed(form), QString("0@1,1"));
    QCOMPARE(Down(form), QString("0"));
}

void TFinishTest::hintWhileCarryingOnADeadBoardKeepsThePiece()
{
    QCOMPARE(Play(form, "p0/0@1,1 b6 m300,200"), QString());
    const int history = form->Game.History().Count();
    form->Menu->Hint1->trigger();
    QTRY_COMPARE(Finish(form), QString("No way to finish: the X blocks every solution"));
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[6]);
    QCOMPARE(form->Game.History().Count(), history);
}

void TFinishTest::waysToFinishAfterEachStep()
{
    QVERIFY(form->Menu->WaysToFinish1->isCheckable());
    QVERIFY(!form->Menu->WaysToFinish1->isChecked());
    QCOMPARE(Finish(form), QString());
    form->Menu->WaysToFinish1->trigger();
    QTRY_COMPARE(Finish(form), QString("4,040 ways to finish"));
    const char* steps[] = {"p0/0@8,2", "p1/0@2,0", "p2/0@1,2", "b2", "L@8,2 m@5,2", "esc", "p3/2@10,0", "p7/0@6,2"};
    for (const char* step : steps) {
        QCOMPARE(Play(form, step), QString());
        // Counted by the search, without the table the window filters.
        std::int64_t n = 0;
        solve::SearchCompletions(Position(form), [&n](const solve::TPosition&) { return ++n > 0; });
        const auto blocking = solve::BlockingPieces(*solve::Table(pento::Board5x12), Position(form), 0);
        const QString want = n == 0 ? BlockingText(blocking ? blocking->Pieces : 0)
                                    : QLocale(QLocale::English).toString(static_cast<qlonglong>(n)) + " ways to finish";
        QCOMPARE(Finish(form), want);
    }
    form->Menu->WaysToFinish1->trigger();
    QCOMPARE(Finish(form), QString());
}

void TFinishTest::undoAfterHintAndSolve()
{
    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    const QString one = Picture(form);
    form->Menu->Hint1->trigger();
    form->Menu->Hint1->trigger();
    QTRY_COMPARE(form->Game.PlacedList.Count(), 2);
    form->Menu->Undo1->trigger();
    QCOMPARE(Picture(form), one);
    form->Menu->Solve1->trigger();
    QTRY_COMPARE(form->Game.PlacedList.Count(), 12);
    const QString solved = Picture(form);
    form->Menu->Undo1->trigger();
    QCOMPARE(Picture(form), one);
    QCOMPARE(Finish(form), QString());
    QCOMPARE(Down(form), QString("0"));
    Key(form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Picture(form), solved);
    QCOMPARE(Finish(form), SolvedText(form));
}

void TFinishTest::copyBoardGivesTheTextForm()
{
    QCOMPARE(Play(form, "p6/0@1,1 p1/0@8,4"), QString());
    Key(form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("PP..........\n"
                     "PPP.........\n"
                     "............\n"
                     "............\n"
                     "......IIIII.\n"));
    // What the solver reads back is the board.
    const solve::TParsed parsed =
        solve::ParseBoardText(QGuiApplication::clipboard()->text().toStdString());
    QVERIFY(parsed.Position);
    QCOMPARE(*parsed.Position, Position(form));
}

QTEST_MAIN(TFinishTest)
#include "FinishTest.moc"
