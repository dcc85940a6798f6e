// Playing with the keyboard alone, Undo and Redo through their shortcuts, and
// the help window, through real key events on the main window.
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTextDocument>
#include <QtTest>

#include "support/Board.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "ui/Texts.h"
#include "ui/howtoplay.h"

using namespace support;

class TKeysTest : public TFormTest {
    Q_OBJECT

private slots:
    void wholeGameWithTheKeysAlone();
    void aPieceTakenByItsLetterShowsAtOnce();
    void lowerAndUpperCaseAndModifiers();
    void pieceButtonsNameTheirKeys();
    void undoAndRedoThroughTheirShortcuts();
    void restart();
    void greyedWhenThereIsNothingToDo();
    void carriedPieceIsDrawnOverTheDropZoneLabel();
    void howToPlayOpensWithF1AndClosesWithEscape();
    void keyboardMends_data();
    void keyboardMends();
};

void TKeysTest::wholeGameWithTheKeysAlone()
{
    for (const TPlacement& p : Tiling5x12.pieces) {
        PlaceByKeys(form, p.piece, p.orientation, p.col, p.row);
        QVERIFY2(!form->Game.Carrying, qPrintable(QString("piece %1 not put down").arg(p.piece)));
    }
    QCOMPARE(Picture(form), QString(Tiling5x12.picture));
    QCOMPARE(Down(form), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
    QTRY_COMPARE(ShownPicture(form), QString(Tiling5x12.picture));
    QVERIFY(answers->Asked.isEmpty());
}

void TKeysTest::aPieceTakenByItsLetterShowsAtOnce()
{
    Key(form, Qt::Key_P);
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[6]);
    // Its middle on the middle square (6, 2): the anchor on (6, 3), the
    // rest of the P above and beside it.
    QTRY_COMPARE(Shown(form).pixel(Cell(6, 3)), PieceRgb(6));
    for (QPoint cell : {Cell(5, 2), Cell(6, 2), Cell(5, 3), Cell(7, 3)})
        QCOMPARE(Shown(form).pixel(cell), PieceRgb(6));
    QCOMPARE(Shown(form).pixel(Cell(7, 2)), Silver);
    QCOMPARE(CountColor(Shown(form), QRect(0, 64, 639, 261), PieceRgb(6)), 5 * 38 * 38);

    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Down);
    QTRY_COMPARE(Shown(form).pixel(Cell(5, 4)), PieceRgb(6));
    QCOMPARE(Shown(form).pixel(Cell(7, 3)), Silver);
    QCOMPARE(CountColor(Shown(form), QRect(0, 64, 639, 261), PieceRgb(6)), 5 * 38 * 38);

    // A mouse move brings it to the pointer.
    Move(form, Cell(9, 1));
    QTRY_COMPARE(Shown(form).pixel(Cell(9, 1)), PieceRgb(6));
    QCOMPARE(Shown(form).pixel(Cell(5, 4)), Silver);
}

void TKeysTest::lowerAndUpperCaseAndModifiers()
{
    // Shift gives the upper case letter: the same piece.
    Key(form, Qt::Key_X, Qt::ShiftModifier);
    QCOMPARE(form->Game.Current, form->Game.Pentos[0]);
    Key(form, Qt::Key_Escape);
    QVERIFY(!form->Game.Carrying);
    // With Alt or Ctrl held, nothing.
    Key(form, Qt::Key_X, Qt::AltModifier);
    Key(form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!form->Game.Carrying);
    Key(form, Qt::Key_T);
    Key(form, Qt::Key_Left, Qt::ControlModifier);
    Key(form, Qt::Key_R, Qt::ControlModifier);
    Key(form, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Pentos[2]->Orientation, 0);
    QCOMPARE(form->Game.CarryX, Cell(6, 2).x());
    // The keypad's Enter puts it down like Return.
    Key(form, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(Placed(form), QString("2@6,2"));
}

void TKeysTest::pieceButtonsNameTheirKeys()
{
    const char* letters = "XITUVWPZLYNF";
    for (int n = 0; n < pento::PieceCount; ++n)
        QCOMPARE(Button(form, n)->toolTip(), QString("%1 (key %1)").arg(QChar(letters[n])));
    // The status texts are as they were.
    QCOMPARE(Play(form, "h6"), QString());
    QCOMPARE(form->StatusBar->currentMessage(), QString("Take the pentomino : 6 : Bloc"));
}

void TKeysTest::undoAndRedoThroughTheirShortcuts()
{
    QCOMPARE(Play(form, "p6/0@1,1 p1/0@8,4"), QString());
    const QString both = Picture(form);
    Key(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Placed(form), QString("6@1,1"));
    QCOMPARE(Down(form), QString("6"));
    QTRY_COMPARE(ShownPicture(form), Picture(form));
    Key(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Placed(form), QString());
    QCOMPARE(Down(form), QString());
    Key(form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Placed(form), QString("6@1,1"));
    Key(form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Picture(form), both);
    QCOMPARE(Down(form), QString("1 6"));
    QTRY_COMPARE(ShownPicture(form), both);

    // While carrying a piece lifted from the board, Undo puts it back.
    QCOMPARE(Play(form, "L@8,4 m@3,3"), QString());
    QVERIFY(form->Game.Carrying);
    Key(form, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(Picture(form), both);
    QCOMPARE(Down(form), QString("1 6"));
    QTRY_COMPARE(ShownPicture(form), both);
    QCOMPARE(CountColor(Shown(form), QRect(20, 80, 480, 200), PieceRgb(1)), 5 * 38 * 38);
}

void TKeysTest::restart()
{
    QCOMPARE(Play(form, "p6/0@1,1 p1/0@8,4 b3 m300,200"), QString());
    form->Menu->Restart1->trigger();
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(Placed(form), QString());
    QCOMPARE(Down(form), QString());
    QVERIFY(answers->Asked.isEmpty());  // no question
    QTRY_COMPARE(CountColor(Shown(form), QRect(0, 64, 639, 261), PieceRgb(3)), 0);
    form->Menu->Undo1->trigger();
    QCOMPARE(Placed(form), QString("6@1,1 1@8,4"));
    QCOMPARE(Down(form), QString("1 6"));
}

void TKeysTest::greyedWhenThereIsNothingToDo()
{
    QVERIFY(!form->Menu->Undo1->isEnabled());
    QVERIFY(!form->Menu->Redo1->isEnabled());
    QVERIFY(form->Menu->Restart1->isEnabled());
    QCOMPARE(Play(form, "b6"), QString());
    QVERIFY(form->Menu->Undo1->isEnabled());  // gives the carried piece back
    QCOMPARE(Play(form, "esc"), QString());
    QVERIFY(!form->Menu->Undo1->isEnabled());
    QCOMPARE(Play(form, "p6/0@1,1"), QString());
    QVERIFY(form->Menu->Undo1->isEnabled());
    QVERIFY(!form->Menu->Redo1->isEnabled());
    form->Menu->Undo1->trigger();
    QVERIFY(!form->Menu->Undo1->isEnabled());
    QVERIFY(form->Menu->Redo1->isEnabled());
    // A greyed shortcut does nothing.
    Key(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Placed(form), QString());
    // A confirmed grid change forgets the history.
    answers->Queue(pento::IDOK);
    form->Menu->N6x101->trigger();
    QVERIFY(!form->Menu->Undo1->isEnabled());
    QVERIFY(!form->Menu->Redo1->isEnabled());
}

void TKeysTest::carriedPieceIsDrawnOverTheDropZoneLabel()
{
    const QRect label = form->LabelDropzone->geometry();
    const QImage before = Shown(form);
    int lettering = 0;
    const QRgb background = before.pixel(5, 70);
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            lettering += before.pixel(x, y) != background;
    QVERIFY(lettering > 20);

    // The pointer left of the label: the P's right cell lies over the label's
    // first letters, and all of its inside is the piece's colour.
    QCOMPARE(Play(form, "b6"), QString());
    Move(form, QPoint(label.left() - 30, label.center().y()));
    const QRect arm(form->Game.CarryX + 20, form->Game.CarryY - 20, 40, 40);
    QVERIFY(arm.intersects(label));
    QTRY_COMPARE(Shown(form).pixel(arm.center()), PieceRgb(6));
    const QImage shown = Shown(form);
    for (int y = arm.top() + 1; y < arm.bottom(); ++y)
        for (int x = arm.left() + 1; x < arm.right(); ++x)
            QCOMPARE(shown.pixel(x, y), PieceRgb(6));
    // Given back, the label reads as before.
    Key(form, Qt::Key_Escape);
    QTRY_COMPARE(Shown(form).copy(label), before.copy(label));
}

void TKeysTest::howToPlayOpensWithF1AndClosesWithEscape()
{
    Key(form, Qt::Key_F1);
    QVERIFY(form->DlgHowToPlay);
    TDlgHowToPlay* help = form->DlgHowToPlay;
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QString("How to play"));
    QVERIFY(!help->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (const char* words : {"Left button", "Right button", "Middle button", "Arrow keys", "Escape", "drop zone",
                              "Grid", "Manipulate", "Play", "Ctrl+Z", "picks it up where it lies",
                              "Where it does not fit", "outlined"})
        QVERIFY2(help->Text->text().contains(words), words);
    // Never taller than the screen: the page scrolls.
    QVERIFY(help->frameGeometry().height() <= help->screen()->availableGeometry().height());
    // The page is tall enough for all of its text: none cut off at the end.
    QTextDocument page;
    page.setDocumentMargin(0);
    page.setDefaultFont(help->Text->font());
    page.setHtml(help->Text->text());
    page.setTextWidth(help->Text->width());
    QVERIFY2(help->Text->height() >= page.size().height(),
             qPrintable(QString("text %1 px tall, needs %2").arg(help->Text->height()).arg(page.size().height())));
    QVERIFY(help->Scroll->widget()->isAncestorOf(help->Text));
    // The legend: each letter beside its piece, with its name.
    for (int p = 0; p < pento::PieceCount; ++p) {
        QVERIFY(help->Legend[p]);
        QVERIFY2(help->Legend[p]->text().contains(QChar::fromLatin1(pento::PieceTable[p].Letter)) &&
                     help->Legend[p]->text().contains(PieceName(p)),
                 qPrintable(help->Legend[p]->text()));
    }

    // The game goes on beside it.
    QCOMPARE(Play(form, "p6/0@1,1"), QString());
    QCOMPARE(Placed(form), QString("6@1,1"));

    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    // Help > How to play shows the same window again.
    form->Menu->HowToPlay1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(form->DlgHowToPlay, help);
    help->close();
    QVERIFY(!help->isVisible());
}

QTEST_MAIN(TKeysTest)
#include "KeysTest.moc"

void TKeysTest::keyboardMends_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("carried");
    QTest::addColumn<QString>("status");

    const QString empty = "............\n............\n............\n............\n............\n";
    const QString pAtCorner = "66..........\n666.........\n............\n............\n............\n";
    const QString xInMiddle = "............\n......0.....\n.....000....\n......0.....\n............\n";
    const QString manipulateP = "Manipulate the pentomino : 6 : Bloc";
    // The letter of a piece on the board picks it up where it lies ...
    QTest::newRow("letter picks up") << "p6/0@1,1" << "keyP" << empty << 6 << manipulateP;
    QTest::newRow("and Return puts it back") << "p6/0@1,1" << "keyP ret" << pAtCorner << -1 << "";
    QTest::newRow("moved by the arrows") << "p6/0@1,1" << "keyP right down ret"
                                         << "............\n.66.........\n.666........\n............\n............\n"
                                         << -1 << "";
    QTest::newRow("Escape sends it to the toolbar") << "p6/0@1,1" << "keyP esc" << empty << -1 << "";
    // ... another letter gives the carried piece back and takes its own.
    QTest::newRow("another letter swaps") << "" << "keyP keyX" << empty << 0
                                          << "Manipulate the pentomino : 0 : Croix";
    QTest::newRow("another letter, from the board") << "p6/0@1,1" << "keyX keyP" << empty << 6 << manipulateP;
    // Where it does not fit, the piece stays carried and the status says why.
    QTest::newRow("Return on a taken square") << "p0/0@6,2" << "keyP ret" << xInMiddle << 6
                                              << "It does not fit here: a square is taken";
    QTest::newRow("Enter on a taken square") << "p0/0@6,2" << "keyP enter" << xInMiddle << 6
                                             << "It does not fit here: a square is taken";
    QTest::newRow("Space on a taken square") << "p0/0@6,2" << "keyP space" << xInMiddle << 6
                                             << "It does not fit here: a square is taken";
    QTest::newRow("Return off the board") << "" << "b6 m@11,4 ret" << empty << 6
                                          << "It does not fit here: it goes off the board";
    QTest::newRow("a fit after a miss") << "p0/0@6,2" << "keyP ret left left ret"
                                        << "............\n......0.....\n...66000....\n...6660.....\n............\n"
                                        << -1 << "";
}

void TKeysTest::keyboardMends()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, carried);
    QFETCH(QString, status);

    QCOMPARE(Play(form, before), QString());
    // The status bar from here on is what the keys made it.
    form->StatusBar->clearMessage();
    QCOMPARE(Play(form, keys), QString());
    QCOMPARE(Picture(form), after);
    QCOMPARE(form->Game.Carrying ? Number(form->Game.Current) : -1, carried);
    if (!status.isEmpty())
        QCOMPARE(form->StatusBar->currentMessage(), status);
}
