// Boards with holes through the real window: the 8x8 items of the Grid menu,
// holes of the player's choice, and boards pasted as text.
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

#include "solve/Position.h"
#include "solve/Table.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"

using namespace support;

namespace {

QString Finish(const TFormPento* form) { return form->StatusBar->LabelFinish->text(); }

QString Checked(const TFormPento* form)
{
    QStringList s;
    for (QAction* a : form->Menu->Grid1->actions())
        if (a->isChecked())
            s << a->text();
    return s.join(' ');
}

void Paste(TFormPento* form, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Key(form, Qt::Key_V, Qt::ControlModifier);
}

const char* const Centre8x8 = "........\n........\n........\n...##...\n...##...\n........\n........\n........\n";

}  // namespace

class TBoardsTest : public TFormTest {
    Q_OBJECT

private slots:
    void eightByEightItems_data();
    void eightByEightItems();
    void noPieceCoversAHole();
    void solvedOnABoardWithHoles();
    void holesOfYourChoice();
    void holesByTheKeys();
    void holesWithoutASolution();
    void pasteOnTheSameBoardIsOneStep();
    void pasteAnotherBoard();
    void pasteAsksFirstWhenPiecesAreOnTheBoard();
    void pasteOfTextThatIsNoBoard_data();
    void pasteOfTextThatIsNoBoard();
    void keysKeepTheCarriedPieceOnEveryBoard();
};

void TBoardsTest::eightByEightItems_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    QTest::newRow("centre hole") << "8x8, &centre hole" << Centre8x8;
    QTest::newRow("no corners") << "8x8, &no corners"
                                << "#......#\n........\n........\n........\n........\n........\n........\n#......#\n";
    QTest::newRow("four holes") << "8x8, &four holes"
                                << "........\n.#....#.\n........\n........\n........\n........\n.#....#.\n........\n";
}

void TBoardsTest::eightByEightItems()
{
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    QAction* item = nullptr;
    for (QAction* a : form->Menu->Grid1->actions())
        if (a->text() == caption)
            item = a;
    QVERIFY(item);
    QCOMPARE(Play(form, "p6/1@1,1 b3 m300,200"), QString());

    // Cancel changes nothing; OK starts an empty game on the board.
    item->trigger();
    QCOMPARE(answers->Texts(), std::vector<QString>{"Change grid ?"});
    QCOMPARE(Checked(form), QString("&5x12"));
    QVERIFY(form->Game.Carrying);
    answers->Queue(pento::IDOK);
    item->trigger();
    QCOMPARE(Picture(form), picture);
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(Down(form), QString());
    QCOMPARE(Checked(form), caption);

    // Eight rows end at y 400: the client area grows to show them above the
    // status bar, and the drop zone label stands right of the board.
    QCOMPARE(form->LabelDropzone->x(), 380);
    QVERIFY(form->StatusBar->geometry().top() > 400);
    QTRY_COMPARE(ShownPicture(form), picture);
    const QImage shown = Shown(form);
    // Holes: the window's background inside, no frame; the blue outline
    // goes round the whole 8x8 rectangle.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (picture[r * 9 + c] == '#')
                QCOMPARE(CountColor(shown, QRect(20 + 40 * c, 80 + 40 * r, 40, 40), BtnFace), 40 * 40);
    for (QPoint corner : {QPoint(19, 79), QPoint(340, 79), QPoint(19, 400), QPoint(340, 400)})
        QCOMPARE(shown.pixel(corner), Blue);
}

void TBoardsTest::noPieceCoversAHole()
{
    answers->Queue(pento::IDOK);
    form->Menu->N8x8Centre1->trigger();
    // The X centred on a hole, and with one arm on it: it stays carried.
    QCOMPARE(Play(form, "b0 L@3,3 L@3,2 L@2,3"), QString());
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    // Beside the hole it goes down.
    QCOMPARE(Play(form, "L@1,3"), QString());
    QCOMPARE(Placed(form), QString("0@1,3"));
    // The keys put it down nowhere on a hole either.
    QCOMPARE(Play(form, "keyP"), QString());
    QVERIFY(form->Game.Carrying);
    Key(form, Qt::Key_Return);
    QVERIFY(form->Game.Carrying);
}

void TBoardsTest::solvedOnABoardWithHoles()
{
    answers->Queue(pento::IDOK);
    form->Menu->N8x8Centre1->trigger();
    form->Menu->Solve1->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.PlacedList.Count(), 12, 20000);
    const auto position = solve::PositionFromGame(form->Game);
    QVERIFY(position);
    const int number = solve::Table(pento::Board8x8Centre)->Number(*position);
    QVERIFY(number >= 1 && number <= 65);
    QCOMPARE(Finish(form), QString("Solved: solution %1 of 65").arg(number));
    // Copied with its holes.
    Key(form, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.count('#'), 4);
    QCOMPARE(copied.mid(3 * 9 + 3, 2), QString("##"));
}

void TBoardsTest::holesOfYourChoice()
{
    answers->Queue(pento::IDOK);
    form->Menu->N8x8Holes1->trigger();
    QCOMPARE(answers->Texts(), std::vector<QString>{"Change grid ?"});
    QCOMPARE(Checked(form), QString::fromUtf8("8x8, &holes of your choice\u2026"));
    QCOMPARE(Picture(form), QString("........\n").repeated(8));
    QCOMPARE(Finish(form), QString("Choose 4 holes: 4 left"));

    // No piece before the fourth hole.
    QCOMPARE(Play(form, "b6 keyX"), QString());
    QVERIFY(!form->Game.Carrying);

    QCOMPARE(Play(form, "L@2,2 L@5,2 L@2,5"), QString());
    QCOMPARE(Finish(form), QString("Choose 4 holes: 1 left"));
    // A click on a hole makes it a square again.
    QCOMPARE(Play(form, "L@5,2"), QString());
    QCOMPARE(Finish(form), QString("Choose 4 holes: 2 left"));
    QCOMPARE(Play(form, "L@5,2 L@5,5"), QString());
    QCOMPARE(Picture(form), QString("........\n........\n..#..#..\n........\n........\n..#..#..\n........\n........\n"));
    QTRY_COMPARE_WITH_TIMEOUT(Finish(form), QString("21 solutions"), 20000);
    // A fifth is refused.
    QCOMPARE(Play(form, "L@0,0"), QString());
    QCOMPARE(form->Game.Grid.HoleCount(), 4);
    QTRY_COMPARE(ShownPicture(form), Picture(form));

    // Four holes: pieces can be taken, and once one is down, a click is a
    // click on the board again.
    QCOMPARE(Play(form, "p0/0@1,1"), QString());
    QCOMPARE(Play(form, "L@7,7"), QString());
    QCOMPARE(form->Game.Grid.HoleCount(), 4);
    QCOMPARE(Finish(form), QString());
    // The whole board plays as any other: Solve fills it.
    form->Menu->Undo1->trigger();
    form->Menu->Solve1->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.PlacedList.Count(), 12, 20000);
    QVERIFY(Finish(form).startsWith("Solved: solution "));
    QVERIFY(Finish(form).endsWith(" of 21"));
}

void TBoardsTest::holesByTheKeys()
{
    answers->Queue(pento::IDOK);
    form->Menu->N8x8Holes1->trigger();
    // The first arrow shows the cursor on the middle square, Space makes a hole.
    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Space);
    QCOMPARE(form->Game.Grid.Hole(4, 4), true);
    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Up);
    Key(form, Qt::Key_Space);
    QCOMPARE(form->Game.Grid.Hole(3, 3), true);
    Key(form, Qt::Key_Space);
    QCOMPARE(form->Game.Grid.Hole(3, 3), false);
    QCOMPARE(Finish(form), QString("Choose 4 holes: 3 left"));
    // The cursor shows as a blue frame inside its square, and stops at the edge.
    for (int i = 0; i < 10; ++i)
        Key(form, Qt::Key_Up);
    QTRY_COMPARE(Shown(form).pixel(20 + 3 * 40 + 2, 80 + 2), Blue);
    QCOMPARE(form->Game.HoleCursor, (pento::TCell{3, 0}));
}

void TBoardsTest::holesWithoutASolution()
{
    answers->Queue(pento::IDOK);
    form->Menu->N8x8Holes1->trigger();
    // (0, 0) cut off by two holes.
    QCOMPARE(Play(form, "L@1,0 L@0,1 L@5,5 L@6,6"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(Finish(form), QString("No solution: move a hole"), 20000);
}

void TBoardsTest::pasteOnTheSameBoardIsOneStep()
{
    QCOMPARE(Play(form, "p0/0@1,1"), QString());
    const QString before = Picture(form);
    answers->Queue(pento::IDOK);
    Paste(form, "PP..........\nPPP.........\n............\n............\n......IIIII.\n");
    QCOMPARE(answers->Texts(), std::vector<QString>{"Replace the board ?"});
    QCOMPARE(Picture(form), QString("66..........\n666.........\n............\n............\n......11111.\n"));
    QCOMPARE(Down(form), QString("1 6"));
    QCOMPARE(Checked(form), QString("&5x12"));
    QTRY_COMPARE(ShownPicture(form), Picture(form));
    form->Menu->Undo1->trigger();
    QCOMPARE(Picture(form), before);
    form->Menu->Redo1->trigger();
    QCOMPARE(Down(form), QString("1 6"));
}

void TBoardsTest::pasteAnotherBoard()
{
    const QSize size = form->size();
    // An empty board needs no question; a board of no menu item checks none.
    const QString text = "................\n.#............#.\n.#............#.\n................\n";
    Paste(form, text);
    QVERIFY(answers->Asked.isEmpty());
    QCOMPARE(form->Game.Grid, pento::Rectangle(4, 16).With(1, 1, true).With(14, 1, true).With(1, 2, true).With(14, 2, true));
    QCOMPARE(Checked(form), QString());
    QVERIFY(!form->Menu->Undo1->isEnabled());
    // Sixteen columns: the window widens for the board and the label.
    QCOMPARE(form->LabelDropzone->x(), 700);
    QVERIFY(form->size().width() > size.width());
    Key(form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    // A board of a menu item is that item's, with the pieces pasted on it.
    Paste(form, "........\n........\n........\n...##...\n...##...\n........\nLLLL....\nL.......\n");
    QCOMPARE(Checked(form), QString("8x8, &centre hole"));
    QCOMPARE(Picture(form).right(18), QString("8888....\n8.......\n"));
    QCOMPARE(Down(form), QString("8"));
    QVERIFY(form->size().height() > size.height());
}

void TBoardsTest::pasteAsksFirstWhenPiecesAreOnTheBoard()
{
    QCOMPARE(Play(form, "p0/0@1,1"), QString());
    const QString before = Picture(form);
    Paste(form, Centre8x8);  // answered Cancel
    QCOMPARE(answers->Texts(), std::vector<QString>{"Replace the board ?"});
    QCOMPARE(Picture(form), before);
    QCOMPARE(Checked(form), QString("&5x12"));
}

void TBoardsTest::pasteOfTextThatIsNoBoard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("a letter that is no piece's") << "....\n.q.." << "line 2, column 2: 'q' is not a shape letter";
    QTest::newRow("a piece of four cells") << "XX..........\nXX..........\n............\n............\n............\n"
                                           << "line 1, column 1: letter X: 4 cells, expected 5";
    QTest::newRow("ragged lines") << "............\n...........\n" << "line 2: 11 characters, expected 12";
    QTest::newRow("no holes on 8x8") << QString("........\n").repeated(8) << "8x8: 64 squares, mark 4 holes with '#'";
    QTest::newRow("too many lines") << QString("...\n").repeated(25) << "21x3 is no board: at most 20 squares a side and 64 in all";
    QTest::newRow("empty") << "" << "the text holds no board";
    QTest::newRow("too long") << QString(5000, '.') << "too long for a board";
}

void TBoardsTest::pasteOfTextThatIsNoBoard()
{
    QFETCH(QString, text);
    QFETCH(QString, said);
    QCOMPARE(Play(form, "p0/0@1,1"), QString());
    const QString before = Picture(form);
    Paste(form, text);
    QVERIFY(answers->Asked.isEmpty());
    QCOMPARE(Picture(form), before);
    QCOMPARE(Finish(form), said);
    // Until the board changes.
    QCOMPARE(Play(form, "p6/0@8,2"), QString());
    QCOMPARE(Finish(form), QString());
}

// Whatever the keys do, the carried piece shows wholly on the board: the
// V's five squares of colour all lie inside the board's rectangle.
void TBoardsTest::keysKeepTheCarriedPieceOnEveryBoard()
{
    const QList<QAction*> items = {form->Menu->N3x201, form->Menu->N4x151, form->Menu->N5x121, form->Menu->N6x101,
                                   form->Menu->N8x8Centre1, form->Menu->N8x8NoCorners1, form->Menu->N8x8FourHoles1};
    const std::vector<std::vector<Qt::Key>> walks = {
        {}, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left},
        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_R, Qt::Key_M},
        {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
         Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_R}};
    const QRgb purple = PieceRgb(4);
    for (QAction* item : items) {
        answers->Queue(pento::IDOK);
        item->trigger();
        const QRect board(20, 80, 40 * form->Game.Cols, 40 * form->Game.Rows);
        for (const auto& walk : walks) {
            Key(form, Qt::Key_V);
            for (Qt::Key k : walk)
                Key(form, k);
            QTRY_COMPARE(CountColor(Shown(form), board, purple), 5 * 38 * 38);
            Key(form, Qt::Key_Escape);
        }
    }
}

QTEST_MAIN(TBoardsTest)
#include "BoardsTest.moc"
