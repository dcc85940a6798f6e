// The main window as it starts: layout, painted board, toolbar, menu, drop zone label, and closing.
#include <algorithm>
#include <memory>

#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "ui/Settings.h"

using namespace support;

namespace {

// Tries every offset where the part lies wholly inside the image and compares a copy of that area
// with it. The bounds are inclusive, so a part flush with the right or bottom edge is found too,
// and a part larger than the image gives false because the loops never run. QImage compares
// formats as well as pixels, so both images must have the same format or nothing matches.
bool Contains(const QImage& image, const QImage& part)
{
    for (int y = 0; y + part.height() <= image.height(); ++y)
        for (int x = 0; x + part.width() <= image.width(); ++x)
            if (image.copy(x, y, part.width(), part.height()) == part)
                return true;
    return false;
}

}  // namespace

// Qt Test runs the private slots one by one, and the checks read the game's state and the painted
// pixels of the same window side by side. Each function, and each row of a function with data,
// counts on a window in its start state: layout() checks the first position, and closeConfirmed()
// leaves a closed window behind. The pixel numbers follow from the 5 x 12 board at (20, 80) with
// cells of 40: the squares cover x 20 to 499 and y 80 to 279, and the frame is the one pixel line
// around them.
class TWindowTest : public TFormTest {
    Q_OBJECT

private slots:
    void startState();
    void layout();
    void narrowedWindowKeepsEveryPieceButton();
    void startPictureIsFrameAndSilverOnly();
    void buttonsReadZeroToElevenFromTheLeft();
    // Qt Test pairs a function with its rows by name: the slot with _data added to the name runs
    // first, and the test then runs once for each row. Renaming one of the two without the other
    // leaves the test without its rows.
    void buttonIcon_data();
    void buttonIcon();
    void menuItem_data();
    void menuItem();
    void dropZoneLabel();
    void closeCancelled_data();
    void closeCancelled();
    void closeConfirmed_data();
    void closeConfirmed();
};

// The numbers other tests build on are pinned here: if the cell size or the origin changes, the
// pixel positions in layout(), startPictureIsFrameAndSilverOnly() and dropZoneLabel() must change
// with them.
void TWindowTest::startState()
{
    QCOMPARE(form->Game.Rows, 5);
    QCOMPARE(form->Game.Cols, 12);
    QCOMPARE(form->Game.Layout.CellSize, 40);
    QCOMPARE(form->Game.Layout.OriginX, 20);
    QCOMPARE(form->Game.Layout.OriginY, 80);
    QCOMPARE(Picture(form), QString("............\n").repeated(5));
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(form->Game.Current, nullptr);
    QCOMPARE(form->Game.Selected, nullptr);
    for (int n = 0; n < pento::PieceCount; ++n) {
        QVERIFY(form->Game.Pentos[n]);
        QCOMPARE(form->Game.Pentos[n]->Index, n);
        QCOMPARE(form->Game.Pentos[n]->Orientation, 0);
        QCOMPARE(form->Game.Pentos[n]->Placed, 0);
    }
    QCOMPARE(Down(form), QString());
    QVERIFY(answers->Asked.isEmpty());
}

// Sizes are checked on the client area, which leaves out the menu bar, as its height depends on
// the style. The status bar's top is the client height less its own 19 pixels: 344 - 19 = 325 at
// the start, and 444 - 19 = 425 after the window has grown by 100.
void TWindowTest::layout()
{
    QCOMPARE(form->windowTitle(), QString("FormPento"));
    // At (428, 161), moved onto the screen where it does not fit there.
    QCOMPARE(form->pos(), FitOnScreen(QRect(QPoint(428, 161), form->size()), form->screen()->availableGeometry()).topLeft());
    QCOMPARE(form->Client()->size(), QSize(639, 344));
    // Client (0, 0) is the first pixel under the menu bar.
    QCOMPARE(form->Client()->mapTo(form, QPoint(0, 0)), QPoint(0, form->menuBar()->height()));
    QCOMPARE(form->ToolBar->parentWidget(), form->Client());
    QCOMPARE(form->ToolBar->geometry(), QRect(0, 0, 639, 64));
    QCOMPARE(form->ToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(form->StatusBar->parentWidget(), form->Client());
    QCOMPARE(form->StatusBar->geometry(), QRect(0, 325, 639, 19));
    QVERIFY(form->isVisible());
    // The user may resize the window: the board stays where it is and the bars follow the edges.
    form->resize(form->width() + 300, form->height() + 100);
    // The new size may arrive only with later events, so this check polls; the ones after it can
    // then read the settled layout directly.
    QTRY_COMPARE(form->Client()->size(), QSize(939, 444));
    QCOMPARE(form->ToolBar->geometry(), QRect(0, 0, 939, 64));
    QCOMPARE(form->StatusBar->geometry(), QRect(0, 425, 939, 19));
    // The same two frame corners as before the resize: the board is neither centred nor scaled in
    // the larger client area.
    QCOMPARE(Grab(form).pixel(19, 79), Blue);
    QCOMPARE(Grab(form).pixel(500, 280), Blue);
}

void TWindowTest::narrowedWindowKeepsEveryPieceButton()
{
    // 300 is far less than the 639 the client needs, so the window has to refuse the width rather
    // than let the toolbar hide buttons.
    form->resize(300, form->height());
    // The width is expected to stay the same, so there is no change to poll for: a QTRY check
    // could pass on the old width before a late resize came in. The fixed wait gives such a resize
    // time to show.
    QTest::qWait(50);
    QCOMPARE(form->Client()->width(), 639);
    for (int n = 0; n < pento::PieceCount; ++n) {
        QVERIFY2(Button(form, n)->isVisible(), qPrintable(QString("button of piece %1 hidden").arg(n)));
        QVERIFY(form->ToolBar->rect().contains(Button(form, n)->geometry()));
    }
    // No overflow button stands in for the ones that do not fit.
    for (const QWidget* w : form->ToolBar->findChildren<QWidget*>("qt_toolbar_ext_button"))
        QVERIFY(!w->isVisible());
    // Piece 11 has the rightmost button, the first that a toolbar too narrow would cut off, so a
    // click that picks it up shows that it is still within reach.
    Click(form, 11);
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[11]);
}

// Checks a few telling pixels first, so that a shifted board fails with a clear position, and then
// every pixel between the two bars except those of the label, whose text depends on the font.
void TWindowTest::startPictureIsFrameAndSilverOnly()
{
    const QImage image = Grab(form);
    QCOMPARE(image.size(), QSize(639, 344));
    QCOMPARE(image.pixel(19, 79), Blue);
    QCOMPARE(image.pixel(500, 280), Blue);
    QCOMPARE(image.pixel(20, 80), Silver);
    QCOMPARE(image.pixel(499, 279), Silver);
    QCOMPARE(image.pixel(260, 180), Silver);

    // Between the toolbar and the status bar: the frame, silver inside it and
    // the plain window colour everywhere else but on the drop zone label.
    const QRgb background = image.pixel(5, 70);
    QVERIFY(background != Blue && background != Silver);
    const QRect label = form->LabelDropzone->geometry();
    // One pixel more than the squares on each side: 12 x 40 + 2 = 482 wide and 5 x 40 + 2 = 202
    // high, so the last column is 19 + 481 = 500 and the last row 79 + 201 = 280.
    const QRect frame(19, 79, 482, 202);
    int wrong = 0;
    QString first;
    for (int y = 64; y < 325; ++y)
        for (int x = 0; x < 639; ++x) {
            if (label.contains(x, y))
                continue;
            // The test for the rectangle is needed beside the four lines, because x 19 or y 79
            // alone also holds for pixels beyond the frame's corners, such as (600, 79), which
            // must have the background colour.
            const bool onFrame = frame.contains(x, y) && (x == 19 || x == 500 || y == 79 || y == 280);
            const QRgb want = onFrame ? Blue : frame.contains(x, y) ? Silver : background;
            // The count goes up only for a pixel that differs, as the right side of the && is not
            // evaluated otherwise. All wrong pixels are counted but only the first is described,
            // which keeps the report to one line when the whole board has moved.
            if (image.pixel(x, y) != want && wrong++ == 0)
                first = QString("(%1,%2) is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16);
        }
    QVERIFY2(wrong == 0, qPrintable(QString("%1 wrong pixels, first %2").arg(wrong).arg(first)));

    // The screen shows the same.
    QTRY_COMPARE(Shown(form).pixel(19, 79), Blue);
    QCOMPARE(Shown(form).pixel(500, 280), Blue);
    QCOMPARE(Shown(form).pixel(260, 180), Silver);
}

// The toolbar holds its buttons in the reverse of the order seen: component 0 is captioned 11 and
// component 11 is captioned 0. Both orders are checked, the components by index and the screen by
// sorting on x.
void TWindowTest::buttonsReadZeroToElevenFromTheLeft()
{
    QCOMPARE(form->ToolBar->ComponentCount(), 12);
    // One past the last button gives null rather than an error.
    QCOMPARE(form->ToolBar->Components(12), nullptr);
    QVector<TToolButton*> byX;
    for (int i = 0; i < 12; ++i) {
        TToolButton* b = form->ToolBar->Components(i);
        QVERIFY(b);
        QCOMPARE(b->Caption(), QString::number(11 - i));
        QCOMPARE(b->parentWidget(), form->ToolBar);
        QVERIFY(b->isVisible());
        QVERIFY(!b->Down());
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(form->ToolBar->rect().contains(b->geometry()));
        byX.append(b);
    }
    std::sort(byX.begin(), byX.end(), [](TToolButton* a, TToolButton* b) { return a->x() < b->x(); });
    for (int n = 0; n < 12; ++n) {
        QCOMPARE(byX[n]->Caption(), QString::number(n));
        // QRect::right() is the last column inside the rectangle, so a left edge greater than it
        // means that neighbours share no pixel.
        if (n > 0)
            QVERIFY(byX[n]->geometry().left() > byX[n - 1]->geometry().right());
    }
    // The button under the mouse is the one the player clicked.
    QTest::mouseClick(byX[7], Qt::LeftButton);
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[7]);
}

void TWindowTest::buttonIcon_data()
{
    QTest::addColumn<int>("piece");
    for (int n = 0; n < pento::PieceCount; ++n)
        QTest::addRow("piece %d", n) << n;
}

void TWindowTest::buttonIcon()
{
    QFETCH(int, piece);
    TToolButton* b = Button(form, piece);
    // Both pictures are brought to the same format, without which Contains() would find no match
    // even where the pixels are equal.
    const QImage icon = b->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY2(Contains(b->grab().toImage().convertToFormat(QImage::Format_RGB32), icon),
             "the button does not show its icon at 32 x 32");
    // The middle square of the icon is 5 x 5 pixels, from 13 to 17 both ways: a gray border one
    // pixel wide around 3 x 3 pixels of the piece's colour. For example (13, 15) is gray and (14,
    // 15) is coloured.
    for (int y = 13; y <= 17; ++y)
        for (int x = 13; x <= 17; ++x) {
            const bool edge = x == 13 || x == 17 || y == 13 || y == 17;
            QCOMPARE(icon.pixel(x, y), edge ? Gray : PieceRgb(piece));
        }
    QCOMPARE(icon.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(icon.pixel(31, 31), qRgb(255, 255, 255));

    // Turning and flipping the piece leaves its icon in orientation 0.
    Click(form, piece);
    Press(form, Qt::RightButton, QPoint(300, 200));
    Press(form, Qt::MiddleButton, QPoint(300, 200));
    // The piece has to be out of the player's hand before the icon is read again, so that the
    // comparison is between two pictures of a piece at rest in the toolbar.
    Key(form, Qt::Key_Escape);
    QVERIFY(!form->Game.Carrying);
    const QImage after = b->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after, icon);
}

// An empty "under" marks a menu of the bar itself; otherwise it names the menu that holds the
// item. Positions count separators, which explains the gaps: in Grid1 the items go from 3 to 5,
// and in Play1 from 2 to 4 and from 11 to 13. A new item needs a row here, an entry in the items
// table of menuItem(), a higher count there, and new positions for the items below it.
void TWindowTest::menuItem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("under");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("checked");

    QTest::newRow("Grid1") << "Grid1" << "" << 0 << "&Grid" << "" << false;
    QTest::newRow("N3x201") << "N3x201" << "Grid1" << 0 << "&3x20" << "New grid size" << false;
    QTest::newRow("N4x151") << "N4x151" << "Grid1" << 1 << "&4x15" << "New grid size" << false;
    // The window starts on 5 x 12, so this is the one row that expects a check mark.
    QTest::newRow("N5x121") << "N5x121" << "Grid1" << 2 << "&5x12" << "New grid size" << true;
    QTest::newRow("N6x101") << "N6x101" << "Grid1" << 3 << "&6x10" << "New grid size" << false;
    QTest::newRow("N8x8Centre1") << "N8x8Centre1" << "Grid1" << 5 << "8x8, &centre hole" << "New grid size" << false;
    QTest::newRow("N8x8NoCorners1") << "N8x8NoCorners1" << "Grid1" << 6 << "8x8, &no corners" << "New grid size" << false;
    QTest::newRow("N8x8FourHoles1") << "N8x8FourHoles1" << "Grid1" << 7 << "8x8, &four holes" << "New grid size" << false;
    QTest::newRow("N8x8Holes1") << "N8x8Holes1" << "Grid1" << 8 << QString::fromUtf8("8x8, &holes of your choice\u2026")
                                << "Choose four holes, then play" << false;
    QTest::newRow("Manipulate1") << "Manipulate1" << "" << 1 << "&Manipulate" << "Manipulate the pentomino that is selected" << false;
    QTest::newRow("Rotate1") << "Rotate1" << "Manipulate1" << 0 << "&Rotate" << QString::fromUtf8("Rotate it by 90° clockwise") << false;
    QTest::newRow("Flip1") << "Flip1" << "Manipulate1" << 1 << "&Flip" << QString::fromUtf8("Flip it horizontally by 180°") << false;
    QTest::newRow("Remove1") << "Remove1" << "Manipulate1" << 2 << "Remo&ve" << "Remove from the grid" << false;
    QTest::newRow("Play1") << "Play1" << "" << 2 << "&Play" << "" << false;
    QTest::newRow("Undo1") << "Undo1" << "Play1" << 0 << "&Undo" << "Take back the last move" << false;
    QTest::newRow("Redo1") << "Redo1" << "Play1" << 1 << "&Redo" << "Make the move taken back again" << false;
    QTest::newRow("Restart1") << "Restart1" << "Play1" << 2 << "Res&tart" << "Take every piece off the board" << false;
    QTest::newRow("Hint1") << "Hint1" << "Play1" << 4 << "&Hint" << "Put one more piece down where a solution has it"
                           << false;
    QTest::newRow("Solve1") << "Solve1" << "Play1" << 5 << "&Solve"
                            << "Fill the board with a solution that keeps the pieces on it" << false;
    QTest::newRow("WaysToFinish1") << "WaysToFinish1" << "Play1" << 6 << "Show &ways to finish"
                                   << "Count the ways to finish the board after every move" << false;
    QTest::newRow("CopyBoard1") << "CopyBoard1" << "Play1" << 7 << "&Copy board"
                                << "Copy the board as text, as fivora-solve reads it" << false;
    QTest::newRow("PasteBoard1") << "PasteBoard1" << "Play1" << 8 << "&Paste board"
                                 << "Put the board copied as text on the board, its pieces and holes with it" << false;
    QTest::newRow("ShowTimer1") << "ShowTimer1" << "Play1" << 9 << "Show &timer"
                                << "Show the time spent on this board since it was last empty" << false;
    QTest::newRow("ShowLetters1") << "ShowLetters1" << "Play1" << 10 << "Show &letters"
                                  << "Show each piece's letter on every square of it" << false;
    QTest::newRow("Solutions1") << "Solutions1" << "Play1" << 11 << "Solutions &found"
                                << "The solutions of this board you have found, each to put on the board" << false;
    QTest::newRow("NewChallenge1") << "NewChallenge1" << "Play1" << 13 << QString::fromUtf8("&New challenge\u2026")
                                   << "Some pieces locked on this board, the others to place: one way to finish" << false;
    QTest::newRow("DailyChallenge1") << "DailyChallenge1" << "Play1" << 14 << "&Daily challenge"
                                     << "Today's challenge, the same for every player" << false;
    QTest::newRow("ChallengeCode1") << "ChallengeCode1" << "Play1" << 15 << QString::fromUtf8("Challenge from c&ode\u2026")
                                    << "The challenge a code names" << false;
    QTest::newRow("Help1") << "Help1" << "" << 3 << "&Help" << "" << false;
    QTest::newRow("HowToPlay1") << "HowToPlay1" << "Help1" << 0 << "&How to play"
                                << "The goal, the mouse buttons, the keys and the menus" << false;
    QTest::newRow("About1") << "About1" << "Help1" << 2 << "&About" << "About this software" << false;
}

void TWindowTest::menuItem()
{
    QFETCH(QString, name);
    QFETCH(QString, under);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, checked);

    // The rows carry names because the data is set up apart from the window whose actions are
    // checked; the two tables turn the names into pointers of this window's menu. A name missing
    // from items gives null and fails the check below, but a row for the bar must name a menu
    // listed in menus, since that pointer is used at once.
    const TMainMenu& m = *form->Menu;
    const QHash<QString, QMenu*> menus{{"Grid1", m.Grid1}, {"Manipulate1", m.Manipulate1},
                                       {"Play1", m.Play1}, {"Help1", m.Help1}};
    const QHash<QString, QAction*> items{{"N3x201", m.N3x201}, {"N4x151", m.N4x151}, {"N5x121", m.N5x121},
                                         {"N6x101", m.N6x101}, {"N8x8Centre1", m.N8x8Centre1},
                                         {"N8x8NoCorners1", m.N8x8NoCorners1}, {"N8x8FourHoles1", m.N8x8FourHoles1},
                                         {"N8x8Holes1", m.N8x8Holes1}, {"PasteBoard1", m.PasteBoard1},
                                         {"ShowTimer1", m.ShowTimer1}, {"Solutions1", m.Solutions1},
                                         {"ShowLetters1", m.ShowLetters1}, {"NewChallenge1", m.NewChallenge1},
                                         {"DailyChallenge1", m.DailyChallenge1},
                                         {"ChallengeCode1", m.ChallengeCode1},
                                         {"Rotate1", m.Rotate1}, {"Flip1", m.Flip1},
                                         {"Remove1", m.Remove1}, {"Undo1", m.Undo1}, {"Redo1", m.Redo1},
                                         {"Restart1", m.Restart1}, {"Hint1", m.Hint1},
                                         {"Solve1", m.Solve1}, {"WaysToFinish1", m.WaysToFinish1},
                                         {"CopyBoard1", m.CopyBoard1}, {"HowToPlay1", m.HowToPlay1},
                                         {"About1", m.About1}};
    // Separators count as items.
    const QHash<QString, int> counts{{"", 4}, {"Grid1", 9}, {"Manipulate1", 3}, {"Play1", 16}, {"Help1", 3}};
    QMenuBar* bar = form->menuBar();
    QCOMPARE(m.MainMenu1, bar);
    QAction* action = under.isEmpty() ? menus.value(name)->menuAction() : items.value(name);
    QVERIFY(action);
    QWidget* owner = under.isEmpty() ? static_cast<QWidget*>(bar) : menus.value(under);
    QCOMPARE(owner->actions().size(), counts.value(under));
    // Compares the action found by name with the one at that place, so an item in the wrong order
    // fails even when its text is right. A position out of range gives null here instead of a
    // crash.
    QCOMPARE(owner->actions().value(position), action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->statusTip(), hint);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->actionGroup(), nullptr);  // no radio items

    // The hint shows in the status bar while the mouse is over the item,
    // which must be enabled for that.
    if (hint.isEmpty())
        return;
    // Undo needs a move to take back, and Redo needs one taken back, so a piece is put down for
    // both and then undone for Redo. The order matters: Undo1 triggered before the move would
    // leave nothing to redo.
    if (name == "Undo1" || name == "Redo1")
        QCOMPARE(Play(form, "p6/0@1,1"), QString());
    if (name == "Redo1")
        form->Menu->Undo1->trigger();
    QVERIFY(action->isEnabled());
    // Puts another text in the bar first, so that the hint found below can only have come from the
    // mouse move.
    form->StatusBar->showMessage("something else");
    if (under.isEmpty()) {
        QTest::mouseMove(bar, bar->actionGeometry(action).center());
    } else {
        QMenu* menu = menus.value(under);
        // popup() returns at once, where exec() would hold the test until the menu closed. The
        // menu must be on the screen before the mouse can move over it, hence the wait that
        // follows.
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
    }
    QTRY_COMPARE(form->StatusBar->currentMessage(), hint);
    // An open popup menu takes the mouse and keyboard input, so it is closed before the test ends.
    if (!under.isEmpty())
        menus.value(under)->hide();
}

void TWindowTest::dropZoneLabel()
{
    const QString hint = "drop pentominos here to unregister them from the board";
    QLabel* label = form->LabelDropzone;
    QCOMPARE(label->parentWidget(), form->Client());
    QCOMPARE(label->text(), QString("Drop zone"));
    QCOMPARE(label->pos(), QPoint(540, 112));
    QVERIFY(label->isVisible());
    // The label is at least as wide as its text asks for, so the words are not cut off whatever
    // the font.
    QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(label->toolTip(), hint);
    // The label stands one cell's width right of the board.
    QVERIFY(label->x() > 500 + 39);

    form->StatusBar->showMessage("something else");
    // The label's geometry is in its parent's coordinates, so its centre is a point of the client
    // area and needs no mapping.
    QTest::mouseMove(form->Client(), label->geometry().center());
    QTRY_COMPARE(form->StatusBar->currentMessage(), hint);
}

void TWindowTest::closeCancelled_data()
{
    QTest::addColumn<bool>("windowSystem");
    QTest::newRow("close()") << false;
    QTest::newRow("close box") << true;
}

// Sets up a game in the middle of a move, with piece 6 on the board and selected and piece 3
// carried, so that anything released or reset before the answer would show. Both ways to close
// must ask the same question and leave all of this as it was.
void TWindowTest::closeCancelled()
{
    QFETCH(bool, windowSystem);
    QCOMPARE(Play(form, "p6/1@1,1 b3 m300,200"), QString());
    const QString picture = Picture(form);
    const QString placed = Placed(form);
    const QImage before = Grab(form);

    // The question is asked and answered inside the close, so the answer has to be waiting before
    // it starts.
    answers->Queue(pento::IDCANCEL);
    // The first way goes through the QWindow, as a click on the close box does; the second calls
    // the widget, which also returns whether the window closed.
    if (windowSystem)
        form->windowHandle()->close();
    else
        QVERIFY(!form->close());

    QCOMPARE(answers->Asked.size(), 1);
    QCOMPARE(answers->Asked[0].text, QString("Do you want to quit ?"));
    QCOMPARE(answers->Asked[0].caption, QString("Close Application"));
    QCOMPARE(answers->Asked[0].flags, pento::MB_OKCANCEL | pento::MB_ICONQUESTION);
    QVERIFY(form->isVisible());
    QVERIFY(!form->Game.Closed());
    QVERIFY(form->Game.Board);
    QCOMPARE(Picture(form), picture);
    QCOMPARE(Placed(form), placed);
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[3]);
    QCOMPARE(form->Game.Selected, form->Game.Pentos[6]);
    QCOMPARE(Down(form), QString("6"));
    // The whole client area is compared pixel by pixel, the carried piece included.
    QCOMPARE(Grab(form), before);

    // Still playable.
    Press(form, Qt::LeftButton, Cell(6, 3));
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(form->Game.PlacedList.Count(), 2);
}

void TWindowTest::closeConfirmed_data()
{
    // The same two ways of closing, so a way added there is tried with both answers.
    closeCancelled_data();
}

// Closing hides the window and releases the board and the pieces, but the form object and its
// widgets live on, so events can still reach them. The second half sends such events and checks
// that the pointers stay null and that nothing is built again.
void TWindowTest::closeConfirmed()
{
    QFETCH(bool, windowSystem);
    QCOMPARE(Play(form, "p6/1@1,1 b3 m300,200"), QString());

    answers->Queue(pento::IDOK);
    if (windowSystem)
        form->windowHandle()->close();
    else
        QVERIFY(form->close());
    QCOMPARE(answers->Asked.size(), 1);
    QCOMPARE(answers->Asked[0].text, QString("Do you want to quit ?"));
    QVERIFY(!form->isVisible());
    QVERIFY(form->Game.Closed());
    QCOMPARE(form->Game.Board, nullptr);
    for (pento::TPentomino* p : form->Game.Pentos)
        QCOMPARE(p, nullptr);
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    QCOMPARE(form->Game.Selected, nullptr);
    QVERIFY(!form->Game.Carrying);

    // Whatever still reaches the window touches nothing that was released.
    const QString status = form->StatusBar->currentMessage();
    // Sends the event straight to the widget, with no need for a visible window, and returns once
    // it has been handled. A move is sent with no button held; a press or double click reports its
    // own button as held.
    auto send = [](QWidget* w, QEvent::Type type, Qt::MouseButton b, QPoint at) {
        QMouseEvent e(type, at, w->mapToGlobal(at), b, type == QEvent::MouseMove ? Qt::NoButton : b, {});
        QApplication::sendEvent(w, &e);
    };
    // The square where piece 6 lay, another square of the board, and a point right of the frame,
    // so that code for hits on a piece, on the board and beside it is reached in turn.
    for (QPoint at : {Cell(1, 1), Cell(6, 3), QPoint(560, 200)}) {
        send(form->Client(), QEvent::MouseMove, Qt::NoButton, at);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            send(form->Client(), QEvent::MouseButtonPress, b, at);
            send(form->Client(), QEvent::MouseButtonDblClick, b, at);
        }
    }
    QTest::keyClick(form->Client(), Qt::Key_Escape);
    for (int n = 0; n < pento::PieceCount; ++n) {
        send(Button(form, n), QEvent::MouseMove, Qt::NoButton, QPoint(5, 5));
        Button(form, n)->click();
    }
    const TMainMenu& m = *form->Menu;
    // The first three act on a selected piece, which no longer exists, and the grid items would
    // set up a new board if they still worked, which the checks for null below would catch.
    for (QAction* a : {m.Rotate1, m.Flip1, m.Remove1, m.N3x201, m.N6x101})
        a->trigger();
    const QImage painted = Grab(form);
    QCOMPARE(painted.pixel(19, 79), painted.pixel(5, 70));  // no board left to paint

    QCOMPARE(form->Game.Board, nullptr);
    for (pento::TPentomino* p : form->Game.Pentos)
        QCOMPARE(p, nullptr);
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    QVERIFY(!form->Game.Carrying);
    // The moves over the board and the buttons left no new hint either.
    QCOMPARE(form->StatusBar->currentMessage(), status);
}

// The test class is declared in a .cpp file, so the code moc makes for its Q_OBJECT must be
// included below; without it the program does not link.
QTEST_MAIN(TWindowTest)
#include "WindowTest.moc"
