// Taking, carrying, turning and placing pieces through real mouse and keyboard events on the main window.
#include <memory>

#include <QtTest>

#include "support/Board.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"

using namespace support;

namespace {

// The part of the client area between the toolbar and the status bar.
const QRect Middle(0, 64, 639, 261);

}  // namespace

// Plays the game through scripts of mouse and key events and compares the resulting game state,
// toolbar buttons, status text and screen pixels with what is expected. QtTest runs each slot once
// per row of the _data slot named after it, and a row's setup script brings the game to a known
// state before the event under test. Expected values describe the whole board, so a row relies on
// starting with an empty board and no piece in hand. Game state is compared at once, while screen
// contents that depend on a pending repaint are mostly retried until they match.
class TPlayTest : public TFormTest {
    Q_OBJECT

private slots:
    void stateTable_data();
    void stateTable();
    void leftPressWhileCarrying_data();
    void leftPressWhileCarrying();
    void statusTexts_data();
    void statusTexts();
    void carriedPieceFollowsTheCursor();
    void blockedPlacementChangesNothingOnScreen();
    void pressesOverOtherControlsDoNotReachTheWindow_data();
    void pressesOverOtherControlsDoNotReachTheWindow();
    void escapeWorksAfterAButtonClick();
    void pressDraggedOffAButtonIsNoClick_data();
    void pressDraggedOffAButtonIsNoClick();
    void fullGame();
};

// Scripts are space-separated steps. As the rows use them, p6/0@1,1 puts piece 6 at orientation 0
// with its anchor on column 1, row 1; b6 clicks its button; L, R and M press a mouse button, with
// a leading 2 for a double click; m moves the mouse. A position after @ is a cell, while one
// without it is in pixels.
void TPlayTest::stateTable_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("carrying");
    // The current piece outlives the carrying: after a piece is put down or given back its number
    // is still expected here, so idle rows name the last piece handled.
    QTest::addColumn<int>("current");
    // The value -1 means nothing is selected. Turning or flipping a carried piece selects it;
    // merely taking it does not.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("placed");        // PlacedList in order, piece@anchor
    QTest::addColumn<QString>("down");          // pieces whose button is down
    QTest::addColumn<QString>("orientations");  // piece:orientation pairs to check

    // Piece 6 (P) at (1,1) covers columns 0..2 of rows 0..1; piece 1 (I) at
    // (8,4) covers columns 6..10 of row 4.
    const QString p6p1 = "p6/0@1,1 p1/0@8,4";

    QTest::newRow("idle, button of a piece on the board: taken off, not carried")
        << p6p1 << "b6" << false << 6 << -1 << "1@8,4" << "1" << "";
    // Piece 3 is put down turned, which leaves a piece selected as the Remove rows show. The
    // expected -1 therefore proves the selection is dropped, while 3:1 shows that its orientation
    // is kept.
    QTest::newRow("idle, button of a piece on the board: selection cleared")
        << "p3/1@6,3 p6/0@1,1" << "b6" << false << 6 << -1 << "3@6,3" << "3" << "3:1";
    QTest::newRow("idle, button of a piece off the board: carried")
        << "p6/0@1,1" << "b4" << true << 4 << -1 << "6@1,1" << "6" << "";
    // The setup's b6 only takes the P off the board, so it needs this second click to come into
    // the hand.
    QTest::newRow("idle, second click on a button just taken off: carried")
        << "p6/0@1,1 b6" << "b6" << true << 6 << -1 << "" << "" << "";
    QTest::newRow("carrying, its own button: given back")
        << "b4 m300,150" << "b4" << false << 4 << -1 << "" << "" << "";
    // A piece lifted from the board and then given back goes to the toolbar, not to its old
    // square: both the placed list and the buttons end up empty.
    QTest::newRow("carrying a piece picked up, its own button: given back, button up")
        << "p6/0@1,1 L@1,1" << "b6" << false << 6 << -1 << "" << "" << "";
    QTest::newRow("carrying, button of a piece on the board: stays down")
        << "p6/0@1,1 b4" << "b6" << true << 4 << -1 << "6@1,1" << "6" << "";
    QTest::newRow("carrying, button of another piece off the board: nothing")
        << "b4 m300,150" << "b5" << true << 4 << -1 << "" << "" << "";
    // The press lands on (0,0), not on the anchor (1,1): whichever covered cell is pressed, the
    // piece comes up. While it is carried it is out of the placed list, yet its button remains
    // down, so the two columns differ on purpose.
    QTest::newRow("idle, left press on a piece: picked up, button stays down")
        << p6p1 << "L@0,0" << true << 6 << -1 << "1@8,4" << "1 6" << "6:0";
    QTest::newRow("idle, right press on a piece: picked up, not turned")
        << p6p1 << "R@0,0" << true << 6 << -1 << "1@8,4" << "1 6" << "6:0";
    QTest::newRow("idle, middle press on a piece: picked up, not flipped")
        << p6p1 << "M@2,1" << true << 6 << -1 << "1@8,4" << "1 6" << "6:0";
    // Current stays 1, the last piece the setup put down, because a press that hits no piece must
    // not change it.
    QTest::newRow("idle, presses on an empty cell: nothing")
        << p6p1 << "L@5,2 R@5,2 M@5,2" << false << 1 << -1 << "6@1,1 1@8,4" << "1 6" << "";
    // The three points lie to the right of the board, to the left and below it, and just below it:
    // with five rows, row 5 is already outside.
    QTest::newRow("idle, presses off the board: nothing")
        << p6p1 << "L600,200 L5,300 R@5,5" << false << 1 << -1 << "6@1,1 1@8,4" << "1 6" << "";
    QTest::newRow("carrying, left press where it fits: put down")
        << "p6/0@1,1 b1 m@8,4" << "L@8,4" << false << 1 << -1 << "6@1,1 1@8,4" << "1 6" << "";
    QTest::newRow("carrying, left press on a taken cell: stays carried")
        << "p6/0@1,1 b1" << "L@3,1" << true << 1 << -1 << "6@1,1" << "6" << "";
    QTest::newRow("carrying, left press where it would stick out: stays carried")
        << "b1" << "L@1,3" << true << 1 << -1 << "" << "" << "";
    QTest::newRow("carrying a piece picked up, drop zone: given back, button up")
        << "p6/0@1,1 L@1,1" << "L560,250" << false << 6 << -1 << "" << "" << "";
    // Cell (5,5) is at y 300, below the board but left of the drop zone, which starts at x 500.
    // Such a press neither places the piece nor gives it back.
    QTest::newRow("carrying, left press below the board: nothing")
        << "b1" << "L@5,5" << true << 1 << -1 << "" << "" << "";
    QTest::newRow("carrying, right press: turned and selected")
        << "b6 m300,150" << "R300,150" << true << 6 << 6 << "" << "" << "6:1";
    // Orientations 0 to 3 are reached by turning, and a flip moves between n and n + 4: here 0
    // becomes 4, further down 1 becomes 5, and a second flip leads from 4 back to 0.
    QTest::newRow("carrying, middle press: flipped and selected")
        << "b6 m300,150" << "M300,150" << true << 6 << 6 << "" << "" << "6:4";
    QTest::newRow("carrying, right press off the board turns it too")
        << "b6" << "R600,300" << true << 6 << 6 << "" << "" << "6:1";
    QTest::newRow("idle, moves over the window: nothing")
        << "p6/0@1,1" << "m@5,2 m600,300" << false << 6 << -1 << "6@1,1" << "6" << "";
    QTest::newRow("carrying, Escape: given back")
        << "b6 m300,150" << "esc" << false << 6 << -1 << "" << "" << "";
    QTest::newRow("carrying a piece picked up, Escape: given back, button up")
        << "p6/0@1,1 L@1,1" << "esc" << false << 6 << -1 << "" << "" << "";
    QTest::newRow("idle, Escape: nothing")
        << "p6/0@1,1" << "esc" << false << 6 << -1 << "6@1,1" << "6" << "";
    // These letters must stay outside the piece letters XITUVWPZLYNF. A key such as F would swap
    // the carried piece for another one.
    QTest::newRow("carrying, a key the game does not use: nothing")
        << "b6" << "keyA keyQ keyG" << true << 6 << -1 << "" << "" << "6:0";
    QTest::newRow("Rotate turns the selected carried piece")
        << "b6 R300,150" << "rotate" << true << 6 << 6 << "" << "" << "6:2";
    // Giving a piece back keeps its selection and its orientation, so the command still works on
    // it in the toolbar: 1 becomes 5.
    QTest::newRow("Flip turns a selected piece that was given back")
        << "b6 R300,150 esc" << "flip" << false << 6 << 6 << "" << "" << "6:5";
    QTest::newRow("Remove takes the selected piece off the board and raises its button")
        << "p1/0@8,4 p6/1@1,1" << "remove" << false << 6 << 6 << "1@8,4" << "1" << "6:1";
    QTest::newRow("a second Remove does nothing")
        << "p1/0@8,4 p6/1@1,1" << "remove remove" << false << 6 << 6 << "1@8,4" << "1" << "6:1";
    // A carried piece is not on the board, so there is nothing to remove; it must stay in the
    // hand, selected and turned as it was.
    QTest::newRow("Remove of the selected piece while it is carried does nothing")
        << "p1/0@8,4 b6 R300,150" << "remove" << true << 6 << 6 << "1@8,4" << "1" << "6:1";
    QTest::newRow("Manipulate commands with nothing selected do nothing")
        << "p6/0@1,1" << "rotate flip remove" << false << 6 << -1 << "6@1,1" << "6" << "6:0";
    QTest::newRow("Rotate of a selected piece on the board turns it in place where it fits")
        << "p8/1@3,1" << "rotate" << false << 8 << 8 << "8@3,1" << "8" << "8:2";
    // The setup has already turned the L from 1 to 2. No other piece is on the board, so only the
    // board's edge can block the next turn, and the orientation must fall back to 2 with the
    // anchor unchanged.
    QTest::newRow("Rotate of a selected piece on the board that would not fit leaves it")
        << "p8/1@3,1 rotate" << "rotate" << false << 8 << 8 << "8@3,1" << "8" << "8:2";
    // The first press picks the P up and the second puts it down on the same anchor. It is added
    // to the list anew, which is why it now comes after piece 1.
    QTest::newRow("idle, double click on a piece's anchor: put back, last in the list")
        << p6p1 << "2L@1,1" << false << 6 << -1 << "1@8,4 6@1,1" << "1 6" << "";
    // The second press uses the pressed cell as the new anchor, whichever cell the piece was
    // lifted by. Lifted by (2,1), the P therefore moves one column to the right.
    QTest::newRow("idle, double click on another of its cells: moved there")
        << "p6/0@1,1" << "2L@2,1" << false << 6 << -1 << "6@2,1" << "6" << "";
    // An anchor on (0,0) would put cells in row -1 and column -1, so the second press fails. The
    // piece remains in the hand with its button down, as after a single press.
    QTest::newRow("idle, double click on a cell where it cannot go: stays carried")
        << "p6/0@1,1" << "2L@0,0" << true << 6 << -1 << "" << "6" << "";
    // This is the counterpart of the idle double click: here the first press puts the piece down,
    // and the second must not lift it again.
    QTest::newRow("carrying, left double click: put down and not picked up again")
        << "b6" << "2L@5,2" << false << 6 << -1 << "6@5,2" << "6" << "";
    QTest::newRow("carrying, right double click: turned twice")
        << "b6" << "2R300,150" << true << 6 << 6 << "" << "" << "6:2";
    QTest::newRow("carrying, middle double click: flipped twice")
        << "b6" << "2M300,150" << true << 6 << 6 << "" << "" << "6:0";
    QTest::newRow("idle, double clicks on an empty cell: nothing")
        << "p6/0@1,1" << "2L@6,3 2R@6,3 2M@6,3" << false << 6 << -1 << "6@1,1" << "6" << "";
}

void TPlayTest::stateTable()
{
    // The names passed to QFETCH must match the addColumn names and types; a mismatch is only
    // noticed when the test runs.
    QFETCH(QString, setup);
    QFETCH(QString, event);
    QFETCH(bool, carrying);
    QFETCH(int, current);
    QFETCH(int, selected);
    QFETCH(QString, placed);
    QFETCH(QString, down);
    QFETCH(QString, orientations);

    // Play answers with an empty string when the script went through, so a bad step in the setup
    // fails here rather than as a puzzling difference below.
    QCOMPARE(Play(form, setup), QString());
    QCOMPARE(Play(form, event), QString());

    QCOMPARE(form->Game.Carrying, carrying);
    QCOMPARE(Number(form->Game.Current), current);
    QCOMPARE(Number(form->Game.Selected), selected);
    QCOMPARE(Placed(form), placed);
    QCOMPARE(Down(form), down);
    // Skipping empty parts lets a row leave this column empty. Otherwise splitting "" would give
    // one empty pair, and p[1] would be out of range.
    for (const QString& pair : orientations.split(' ', Qt::SkipEmptyParts)) {
        const QStringList p = pair.split(':');
        QCOMPARE(form->Game.Pentos[p[0].toInt()]->Orientation, p[1].toInt());
    }
    // The board holds exactly the cells of the pieces in the list.
    for (int r = 0; r < form->Game.Rows; ++r)
        for (int c = 0; c < form->Game.Cols; ++c) {
            // The value is worked out from the placed list and stays -1 for a free cell, so the
            // Board array is checked against a second source instead of against itself.
            int covering = -1;
            for (int i = 0; i < form->Game.PlacedList.Count(); ++i)
                if (form->Game.PlacedList.Items(i)->Covers(c, r))
                    covering = form->Game.PlacedList.Items(i)->Index;
            QCOMPARE(form->Game.Board[r][c], covering);
        }
    // Current may also name a piece that is not in the hand, so its Placed flag says something
    // definite only while carrying.
    if (form->Game.Carrying)
        QCOMPARE(form->Game.Current->Placed, 0);
    // And the screen shows that board, unless the carried piece hangs over it.
    if (!form->Game.CarriedVisible())
        QTRY_COMPARE(ShownPicture(form), Picture(form));
    // None of these actions may bring up a question to the player.
    QVERIFY(answers->Asked.isEmpty());
}

// The V turned once covers three cells to the right of its anchor and three downwards, counting
// the anchor. The board spans x 20..499 and y 80..279 in 40-pixel cells, so (140,64) belongs to
// column (140 - 20) / 40 = 3. Points above and left of the board are expected to count as row 0 or
// column 0.
void TPlayTest::leftPressWhileCarrying_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("carrying");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QString>("down");

    // The V turned once has its anchor in its top-left corner.
    QTest::newRow("window's left edge counts as column 0") << QPoint(0, 140) << false << "4@0,1" << "4";
    QTest::newRow("left of the board counts as column 0") << QPoint(19, 100) << false << "4@0,0" << "4";
    QTest::newRow("first row under the toolbar counts as row 0") << QPoint(140, 64) << false << "4@3,0" << "4";
    QTest::newRow("just above the board counts as row 0") << QPoint(140, 79) << false << "4@3,0" << "4";
    QTest::newRow("left of and above the board is cell (0,0)") << QPoint(0, 64) << false << "4@0,0" << "4";
    // This pixel is cell (11,4); from there the V would need columns up to 13 and rows up to 6.
    QTest::newRow("bottom-right board pixel, sticks out") << QPoint(499, 279) << true << "" << "";
    QTest::newRow("first pixel right of the board is the drop zone") << QPoint(500, 100) << false << "" << "";
    // In the drop zone only x matters: the same press further left, at (140,64), places the piece
    // in row 0.
    QTest::newRow("drop zone above the board's rows") << QPoint(600, 64) << false << "" << "";
    QTest::newRow("drop zone beside the board's rows") << QPoint(520, 200) << false << "" << "";
    QTest::newRow("drop zone below the board's rows") << QPoint(560, 300) << false << "" << "";
    QTest::newRow("drop zone at the window's bottom-right") << QPoint(638, 324) << false << "" << "";
    // Row 5 would start at y = 80 + 5 * 40 = 280, so this is the first pixel line that no longer
    // counts as the board.
    QTest::newRow("just below the board") << QPoint(140, 280) << true << "" << "";
    QTest::newRow("far below the board") << QPoint(499, 324) << true << "" << "";
}

void TPlayTest::leftPressWhileCarrying()
{
    QFETCH(QPoint, at);
    QFETCH(bool, carrying);
    QFETCH(QString, placed);
    QFETCH(QString, down);

    // The right press turns the V to orientation 1, on which the expected anchors depend.
    QCOMPARE(Play(form, "b4 R300,200 m300,200"), QString());
    QCOMPARE(form->Game.Pentos[4]->Orientation, 1);
    Move(form, at);
    Press(form, Qt::LeftButton, at);
    QCOMPARE(form->Game.Carrying, carrying);
    QCOMPARE(Placed(form), placed);
    QCOMPARE(Down(form), down);
    QCOMPARE(form->Game.Pentos[4]->Orientation, 1);
    if (!carrying) {
        // Nothing hangs at the cursor any more.
        QTRY_COMPARE(CountColor(Shown(form), Middle, PieceRgb(4)), placed.isEmpty() ? 0 : 5 * 38 * 38);
    }
}

void TPlayTest::statusTexts_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("name");
    const char* names[] = {"Croix", "Barre", "T", "Pont", "Coin", "W", "Bloc", "Z", "L", "Bequille", "Baillonette", "Chaise"};
    for (int n = 0; n < pento::PieceCount; ++n)
        QTest::addRow("%s", names[n]) << n << QString(names[n]);
}

void TPlayTest::statusTexts()
{
    QFETCH(int, piece);
    QFETCH(QString, name);
    const QString take = QString("Take the pentomino : %1 : %2").arg(piece).arg(name);
    const QString manipulate = QString("Manipulate the pentomino : %1 : %2").arg(piece).arg(name);
    // An offset of 5 modulo 12 can't lead back to the same piece; for 9 it gives 2.
    const int other = (piece + 5) % 12;

    QCOMPARE(Play(form, QString("h%1").arg(piece)), QString());
    QCOMPARE(form->StatusBar->currentMessage(), take);
    // Idle moves over the window leave the text.
    QCOMPARE(Play(form, "m300,150 m@1,1"), QString());
    QCOMPARE(form->StatusBar->currentMessage(), take);

    QCOMPARE(Play(form, QString("b%1 m300,150").arg(piece)), QString());
    QCOMPARE(form->StatusBar->currentMessage(), manipulate);
    // Pointing at another button changes the text even while a piece is carried. The next move
    // over the window has to bring the carried piece's text back.
    QCOMPARE(Play(form, QString("h%1").arg(other)), QString());
    QCOMPARE(form->StatusBar->currentMessage(), QString("Take the pentomino : %1 : ").arg(other) + form->Game.Pentos[other]->Name);
    QCOMPARE(Play(form, "m310,160"), QString());
    QCOMPARE(form->StatusBar->currentMessage(), manipulate);
    // A right press writes nothing.
    form->StatusBar->showMessage("unchanged");
    QCOMPARE(Play(form, "R310,160"), QString());
    QCOMPARE(form->StatusBar->currentMessage(), QString("unchanged"));
    // Given back, the piece is no longer in hand: its name goes.
    QCOMPARE(Play(form, "esc"), QString());
    QCOMPARE(form->StatusBar->currentMessage(), QString());
}

void TPlayTest::carriedPieceFollowsTheCursor()
{
    const QRgb aqua = PieceRgb(6);
    QCOMPARE(Play(form, "b6"), QString());
    QVERIFY(form->Game.Carrying);
    // Nothing is drawn until the mouse moves over the window.
    QCOMPARE(CountColor(Grab(form), Middle, aqua), 0);
    QCOMPARE(CountColor(Shown(form), Middle, aqua), 0);

    Move(form, QPoint(300, 200));
    for (const QImage& image : {Grab(form), Shown(form)}) {
        // The anchor cell is centred on the cursor: 280..319 x 180..219, outlined in grey.
        QCOMPARE(image.pixel(280, 180), Gray);
        QCOMPARE(image.pixel(319, 219), Gray);
        QCOMPARE(image.pixel(281, 181), aqua);
        QCOMPARE(image.pixel(318, 218), aqua);
        for (QPoint cell : {QPoint(300, 200), QPoint(260, 160), QPoint(260, 200), QPoint(300, 160), QPoint(340, 200)})
            QCOMPARE(image.pixel(cell), aqua);
        // This is the cell up and to the right of the anchor, the one that the P lacks from a full
        // 3 x 2 block.
        QCOMPARE(image.pixel(340, 160), Silver);
        QCOMPARE(CountColor(image, Middle, aqua), 5 * 38 * 38);
    }

    // No trail is left behind.
    Move(form, QPoint(150, 250));
    QCOMPARE(Grab(form).pixel(300, 200), Silver);
    QCOMPARE(Shown(form).pixel(300, 200), Silver);
    QCOMPARE(Shown(form).pixel(150, 250), aqua);
    QCOMPARE(CountColor(Shown(form), Middle, aqua), 5 * 38 * 38);

    // Near the bars the piece passes under them.
    Move(form, QPoint(300, 70));
    // The anchor cell now spans y 50..89 and the toolbar ends at y 63, so the piece shows at y 70
    // but must be hidden at y 60.
    QCOMPARE(Shown(form).pixel(300, 70), aqua);
    QVERIFY(Shown(form).pixel(300, 60) != aqua);
    QVERIFY(Shown(form).pixel(260, 40) != aqua);
    Move(form, QPoint(300, 318));
    // The cell reaches down to y 337, while the area above the status bar ends at y 324.
    QCOMPARE(Shown(form).pixel(300, 320), aqua);
    QVERIFY(Shown(form).pixel(300, 330) != aqua);
    // The spot by the toolbar that the piece has just left must look like untouched background
    // again, compared here with the pixel at x 5.
    QCOMPARE(Shown(form).pixel(300, 70), Shown(form).pixel(5, 70));
    QCOMPARE(Shown(form).pixel(300, 82), Silver);

    // A right press draws the turned piece at the press point.
    Press(form, Qt::RightButton, QPoint(400, 230));
    const QImage turned = Shown(form);
    QCOMPARE(turned.pixel(150, 250), Silver);
    for (QPoint cell : {QPoint(400, 230), QPoint(440, 190), QPoint(400, 190), QPoint(440, 230), QPoint(400, 270)})
        QCOMPARE(turned.pixel(cell), aqua);
    QCOMPARE(turned.pixel(360, 230), Silver);
    QCOMPARE(CountColor(turned, Middle, aqua), 5 * 38 * 38);

    // Over the drop zone label the piece stays where it was last drawn.
    const QPoint label = form->LabelDropzone->geometry().center();
    Move(form, label);
    QCOMPARE(form->StatusBar->currentMessage(), QString("drop pentominos here to unregister them from the board"));
    // The last position is that of the right press at (400,230). The move over the label changes
    // the status text but not the carry position.
    QCOMPARE(form->Game.CarryX, 400);
    QCOMPARE(form->Game.CarryY, 230);
    QCOMPARE(Grab(form).pixel(400, 230), aqua);
    QCOMPARE(CountColor(Shown(form), Middle, aqua), 5 * 38 * 38);

    // Given back through the drop zone: gone from the screen.
    Press(form, Qt::LeftButton, QPoint(560, 250));
    QVERIFY(!form->Game.Carrying);
    QTRY_COMPARE(CountColor(Shown(form), Middle, aqua), 0);
}

void TPlayTest::blockedPlacementChangesNothingOnScreen()
{
    // The X's upper arm would land on the I across row 0.
    QCOMPARE(Play(form, "p1/0@2,0 b0 m@2,1"), QString());
    // Both pictures are taken with the X already hanging at the spot to be pressed, so the press
    // has no move to cause and any difference comes from the refused placement.
    const QImage grabbed = Grab(form);
    const QImage shown = Shown(form);
    QCOMPARE(shown.pixel(Cell(2, 1)), PieceRgb(0));
    Press(form, Qt::LeftButton, Cell(2, 1));
    QVERIFY(form->Game.Carrying);
    QCOMPARE(Placed(form), QString("1@2,0"));
    QCOMPARE(Down(form), QString("1"));
    QCOMPARE(Grab(form), grabbed);
    // Retrying until the pictures match would succeed at once, since they are equal beforehand.
    // Waiting gives a late, unwanted repaint time to appear.
    QTest::qWait(50);
    QCOMPARE(Shown(form), shown);
}

void TPlayTest::pressesOverOtherControlsDoNotReachTheWindow_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("drop zone label") << "label";
    QTest::newRow("toolbar right of the buttons") << "toolbar";
    QTest::newRow("piece button of a piece on the board") << "button";
    QTest::newRow("status bar in the drop zone's columns") << "status";
}

void TPlayTest::pressesOverOtherControlsDoNotReachTheWindow()
{
    QFETCH(QString, where);
    QCOMPARE(Play(form, "p1/0@8,4 b6 m300,200"), QString());
    QPoint at;
    if (where == "label")
        at = form->LabelDropzone->geometry().center();
    else if (where == "toolbar")
        at = QPoint(600, 30);
    else if (where == "button")
        at = Button(form, 1)->geometry().center();
    else
        at = QPoint(600, 334);
    // The window would turn the piece or take a left press there for the drop zone.
    QVERIFY(form->Client()->childAt(at));

    Move(form, at);
    // Each button goes through a full click and a double click, since the window reacts to both
    // kinds of press.
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QTest::mousePress(form->Client(), b, {}, at);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);  // no context menu either
        QTest::mouseRelease(form->Client(), b, {}, at);
        QTest::mouseDClick(form->Client(), b, {}, at);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[6]);
    // A right or middle press that got through would turn or flip the piece and select it, and a
    // left press in these columns could give it back.
    QCOMPARE(form->Game.Pentos[6]->Orientation, 0);
    QCOMPARE(form->Game.Selected, nullptr);
    QCOMPARE(form->Game.CarryX, 300);
    QCOMPARE(form->Game.CarryY, 200);
    QCOMPARE(Placed(form), QString("1@8,4"));
    QCOMPARE(Down(form), QString("1"));
}

void TPlayTest::escapeWorksAfterAButtonClick()
{
    // Take the keyboard focus away from the board first.
    form->Client()->clearFocus();
    // Escape has to work without the board having been given the focus by hand, so the test first
    // confirms that the focus is gone.
    QVERIFY(!form->Client()->hasFocus());
    QCOMPARE(Play(form, "b6 m300,200"), QString());
    QVERIFY(form->Game.Carrying);
    Key(form, Qt::Key_Escape);
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(Down(form), QString());

    // The same after a piece was picked up from the board and its button clicked.
    QCOMPARE(Play(form, "p6/0@1,1 b2"), QString());
    form->Client()->clearFocus();
    QCOMPARE(Play(form, "b6"), QString());  // on the board while carrying: stays down
    QCOMPARE(Down(form), QString("6"));
    Key(form, Qt::Key_Escape);
    QVERIFY(!form->Game.Carrying);
    // Piece 2 was the one in the hand, so Escape gives that one back and leaves the P where it
    // lies.
    QCOMPARE(Placed(form), QString("6@1,1"));
}

void TPlayTest::pressDraggedOffAButtonIsNoClick_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("down");
    QTest::newRow("idle, button of a piece on the board") << "p6/0@1,1" << "6";
    QTest::newRow("carrying, button of a piece on the board") << "p6/0@1,1 b2 m300,200" << "6";
    QTest::newRow("carrying, its own button") << "p6/0@1,1 L@1,1" << "6";
    QTest::newRow("idle, button of a piece off the board") << "" << "";
}

void TPlayTest::pressDraggedOffAButtonIsNoClick()
{
    QFETCH(QString, setup);
    QFETCH(QString, down);
    QCOMPARE(Play(form, setup), QString());
    // The state is recorded after the setup and must be the same after the aborted click, whether
    // or not a piece is in the hand.
    const bool carrying = form->Game.Carrying;
    const QString placed = Placed(form);

    // The player presses the button, thinks better of it and lets go over the board.
    TToolButton* b = Button(form, 6);
    QTest::mouseMove(b);
    QTest::mousePress(b, Qt::LeftButton);
    // The pointer has to leave the button before the release, because a push button counts as
    // clicked when it is released with the pointer still on it.
    QTest::mouseMove(form->Client(), Cell(6, 3));
    QTest::mouseRelease(form->Client(), Qt::LeftButton, {}, Cell(6, 3));

    QCOMPARE(form->Game.Carrying, carrying);
    QCOMPARE(Placed(form), placed);
    QCOMPARE(Down(form), down);
}

void TPlayTest::fullGame()
{
    QString placed;
    for (const TPlacement& t : Tiling5x12.pieces) {
        QCOMPARE(Play(form, QString("p%1/%2@%3,%4").arg(t.piece).arg(t.orientation).arg(t.col).arg(t.row)), QString());
        // Builds the expected list in the order of play, with a space before every entry but the
        // first, as in "6@1,1 1@8,4".
        placed += QString("%1%2@%3,%4").arg(placed.isEmpty() ? "" : " ").arg(t.piece).arg(t.col).arg(t.row);
    }
    const QString picture = Tiling5x12.picture;
    QCOMPARE(Picture(form), picture);
    QCOMPARE(Placed(form), placed);
    QCOMPARE(Down(form), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
    QVERIFY(!form->Game.Carrying);
    QTRY_COMPARE(ShownPicture(form), picture);
    // Silver is the colour of free squares, so a count of 0 over the board's 480 x 200 pixels
    // means that no gap is left.
    QCOMPARE(CountColor(Grab(form), QRect(20, 80, 480, 200), Silver), 0);
    // This pixel and the next one lie diagonally just outside the corners (20,80) and (499,279),
    // so the pieces must not have painted over the frame.
    QCOMPARE(Grab(form).pixel(19, 79), Blue);
    QCOMPARE(Grab(form).pixel(500, 280), Blue);
    // Moves after the game leave the buttons as they are.
    QCOMPARE(Play(form, "m300,150 h3 m100,300"), QString());
    QCOMPARE(Down(form), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
    QVERIFY(answers->Asked.isEmpty());
}

// Supplies main() and runs the slots. The moc file is included after it because a Q_OBJECT class
// declared in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TPlayTest)
#include "PlayTest.moc"
