// The Grid menu's size commands and the modal About box, driven through the real main window.
#include <algorithm>
#include <functional>
#include <memory>

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "ui/Language.h"
#include "ui/about.h"

using namespace support;

namespace {

// Joins the captions of the ticked size items with spaces, mnemonic ampersand included. Comparing
// the result with a single caption such as "&5x12" therefore also proves that no second size is
// ticked: two ticks would read "&3x20 &5x12".
QString Checked(const TFormPento* form)
{
    QStringList s;
    for (QAction* a : {form->Menu->N3x201, form->Menu->N4x151, form->Menu->N5x121, form->Menu->N6x101})
        if (a->isChecked())
            s << a->text();
    return s.join(' ');
}

// Matches the whole caption, ampersand included, and gives nullptr when nothing fits. The tests
// call trigger() on the result without a check, so a caption changed in the menu has to be changed
// in the test rows too.
QAction* GridItem(const TFormPento* form, const QString& caption)
{
    for (QAction* a : {form->Menu->N3x201, form->Menu->N4x151, form->Menu->N5x121, form->Menu->N6x101})
        if (a->text() == caption)
            return a;
    return nullptr;
}

// What the About box looked like and how it ended, seen from inside its modal loop.
struct TAboutRun {
    bool shown = false;      // the box was found while the command ran
    bool leftOpen = false;   // the inspection did not close it and it was closed for it
    // Turns null by itself when the dialog is destroyed, so a test can ask after the command has
    // returned whether the box was freed.
    QPointer<TDlgAbout> box;
};

// Runs Help > About; inspect gets the box inside its modal loop and is
// expected to close it. A box left open is closed so a failing test cannot hang.
TAboutRun RunAbout(TFormPento* form, const std::function<void(TDlgAbout*)>& inspect)
{
    // Shared between this function and the timer's callback, which holds its own copy of the
    // pointer and fills in the result while trigger() below is still running.
    auto run = std::make_shared<TAboutRun>();
    // Ties the callback to this call: if the command returns without ever running an event loop,
    // destroying the context cancels the timer. Otherwise the callback would fire later, in
    // another test's loop, with an inspect whose captured locals are gone.
    QObject context;
    // Has to be set up before the trigger, which does not return while the box is up. With a zero
    // delay the callback runs as soon as the box's own event loop starts turning.
    QTimer::singleShot(0, &context, [run, inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        run->box = DlgAbout;
        // If some other modal window came up instead, it is closed so the command can return.
        // Shown then stays false, and that is what the callers check first.
        if (!run->box || modal != run->box) {
            if (modal)
                modal->close();
            return;
        }
        run->shown = true;
        // If the box never becomes active, inspect is skipped, but the box is still visible and so
        // ends up below as left open. The caller then sees shown and leftOpen both true.
        if (QTest::qWaitForWindowActive(run->box))
            inspect(run->box);
        // The pointer is tested again because inspect runs arbitrary code and events, after which
        // the box may be gone. done(0) hides it and ends its modal loop with result 0.
        if (run->box && run->box->isVisible()) {
            run->leftOpen = true;
            run->box->done(0);
        }
    });
    form->Menu->About1->trigger();
    return *run;
}

// What of the About box's words would not show: a line cut short or off the
// bevel, lines over each other, an OK button too small for its word or off
// the box. Empty when every word shows.
QString CutWords(const TDlgAbout* box)
{
    QStringList cut;
    // Listed from top to bottom as they stand in the box, which is not the order of their numbers:
    // aboutBoxLayout expects them at y 24, 48, 72 and 96.
    const QList<const QLabel*> lines = {box->Label1, box->Label4, box->Label2, box->Label3};
    for (const QLabel* l : lines) {
        // As tall as its words take, wrapped at its width.
        const QRect words = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
        // The width test matters although the text wraps: a single word longer than the label
        // cannot be broken, so its bounding rectangle comes out wider than the label. An empty
        // label is reported as well, since it shows nothing.
        if (l->text().isEmpty() || l->height() < words.height() || l->width() < words.width())
            cut << QString("\"%1\" needs %2x%3, has %4x%5")
                       .arg(l->text()).arg(words.width()).arg(words.height()).arg(l->width()).arg(l->height());
        if (!box->Bevel1->geometry().contains(l->geometry()))
            cut << QString("\"%1\" is off the bevel").arg(l->text());
        // Each overlapping pair is reported twice, once from either label.
        for (const QLabel* other : lines)
            if (other != l && other->geometry().intersects(l->geometry()))
                cut << QString("\"%1\" lies over \"%2\"").arg(l->text(), other->text());
    }
    const QPushButton* ok = box->OKBtn;
    // TextShowMnemonic leaves the ampersand of a shortcut out of the measured width, as it is not
    // drawn as a character.
    const QSize word = ok->fontMetrics().size(Qt::TextShowMnemonic, ok->text());
    if (ok->width() <= word.width() || ok->height() <= word.height())
        cut << QString("OK button too small for \"%1\"").arg(ok->text());
    // QRect::bottom() is the last row inside the rectangle, so the button may start on the next
    // one at the earliest. With the bevel at (8, 8), 121 high, bottom is 128 and the button's 136
    // passes.
    if (ok->y() <= box->Bevel1->geometry().bottom() || !box->rect().contains(ok->geometry()) ||
        !box->rect().contains(box->Bevel1->geometry()))
        cut << "OK button or bevel off the box";
    return cut.join("; ");
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. The form and answers used throughout come from the
// base class.
class TGridAboutTest : public TFormTest {
    Q_OBJECT

private slots:
    void gridConfirmed_data();
    void gridConfirmed();
    void gridNeverNarrowsTheWindow();
    void gridCancelled_data();
    void gridCancelled();
    void gridFromTheKeyboard();
    void aboutBoxLayout();
    void aboutBoxShowsEveryLineWhole_data();
    void aboutBoxShowsEveryLineWhole();
    void aboutBoxEnds_data();
    void aboutBoxEnds();
    void aboutTwiceGivesTwoBoxes();
    void aboutKeepsTheGame();
};

// labelX follows from the columns: 20 pixels of margin, 40 for each column and a gap of 40, so 12
// columns give 20 + 480 + 40 = 540. gridCancelled uses the same rows but reads only the item.
void TGridAboutTest::gridConfirmed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("labelX");

    QTest::newRow("3x20") << "&3x20" << 3 << 20 << 860;
    QTest::newRow("4x15") << "&4x15" << 4 << 15 << 660;
    QTest::newRow("5x12, the current size") << "&5x12" << 5 << 12 << 540;
    QTest::newRow("6x10") << "&6x10" << 6 << 10 << 460;
}

void TGridAboutTest::gridConfirmed()
{
    QFETCH(QString, item);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, labelX);

    // Two pieces on the board and a flipped U (red) hanging at the cursor.
    QCOMPARE(Play(form, "p6/1@1,1 p1/0@8,4 b3 m300,200 M300,200"), QString());
    QCOMPARE(form->Game.Pentos[3]->Orientation, 2);
    const QSize windowSize = form->size();
    const QPoint windowPos = form->pos();
    const QRgb red = PieceRgb(3);
    // Proves the red piece is on screen beforehand; without this the later counts of zero red
    // pixels would pass on a window that never drew it.
    QVERIFY(CountColor(Shown(form), QRect(0, 64, 639, 261), red) > 0);

    // Queued before the trigger because the question is asked and answered while the trigger runs.
    answers->Queue(pento::IDOK);
    GridItem(form, item)->trigger();

    QCOMPARE(answers->Asked.size(), 1);
    QCOMPARE(answers->Asked[0].text, QString("Change grid ?"));
    QCOMPARE(answers->Asked[0].caption, QString("Configuration"));
    QCOMPARE(answers->Asked[0].flags, pento::MB_OKCANCEL | pento::MB_ICONQUESTION);
    QCOMPARE(form->Game.Rows, rows);
    QCOMPARE(form->Game.Cols, cols);
    // An empty board is one line of dots per row, each ended by a newline: 3x20 gives three lines
    // of twenty dots.
    QCOMPARE(Picture(form), QString(cols, '.').append('\n').repeated(rows));
    QCOMPARE(Placed(form), QString());
    for (pento::TPentomino* p : form->Game.Pentos)
        QCOMPARE(p->Placed, 0);
    QCOMPARE(Down(form), QString());
    QVERIFY(!form->Game.Carrying);
    // Changing the grid takes the piece off the cursor but keeps it selected, and the pieces keep
    // the orientation they had been turned to.
    QCOMPARE(form->Game.Current, form->Game.Pentos[3]);
    QCOMPARE(form->Game.Selected, form->Game.Pentos[3]);
    QCOMPARE(form->Game.Pentos[3]->Orientation, 2);
    QCOMPARE(form->Game.Pentos[6]->Orientation, 1);
    QCOMPARE(form->LabelDropzone->pos(), QPoint(labelX, 112));
    QCOMPARE(Checked(form), item);
    // Just wide enough for the board and the label, never narrower than at
    // start, in the same place.
    const QRect label = form->LabelDropzone->geometry();
    // right() is the label's last column, so adding 1 gives the width that just contains it. On
    // the smaller boards the starting width of 639 may win instead.
    QCOMPARE(form->Client()->width(), std::max(639, label.right() + 1));
    QVERIFY(form->Client()->width() > 20 + cols * 40);
    QCOMPARE(form->height(), windowSize.height());
    QCOMPARE(form->pos(), windowPos);
    // The screen follows without waiting for anything else to repaint it.
    QTRY_COMPARE(CountColor(Shown(form), QRect(0, 64, 500, 261), PieceRgb(6)), 0);
    QCOMPARE(CountColor(Shown(form), QRect(0, 64, 500, 261), red), 0);

    // Widened so the whole board shows: only the new frame, silver inside, nothing at the cursor.
    form->resize(windowSize + QSize(300, 0));
    QTRY_COMPARE(form->Client()->width(), 939);
    // The first pixel column and row past the cells, which is where the frame runs. For 6x10 they
    // are 20 + 400 = 420 and 80 + 240 = 320.
    const int right = 20 + cols * 40;
    const int bottom = 80 + rows * 40;
    // Left of the drop zone label, whose lettering is no part of the board.
    const QRect middle(0, 64, right + 21, 261);
    // The frame is one pixel thick and lies outside the cells, so it measures cols * 40 + 2 by
    // rows * 40 + 2, and the four corners are subtracted because two sides share each. For 6x10: 2
    // * 402 + 2 * 242 - 4 = 1284.
    QTRY_COMPARE(CountColor(Shown(form), middle, Blue), 2 * (cols * 40 + 2) + 2 * (rows * 40 + 2) - 4);
    const QImage shown = Shown(form);
    for (QPoint corner : {QPoint(19, 79), QPoint(right, 79), QPoint(19, bottom), QPoint(right, bottom)})
        QCOMPARE(shown.pixel(corner), Blue);
    QCOMPARE(shown.pixel(20, 80), Silver);
    QCOMPARE(shown.pixel(right - 1, bottom - 1), Silver);
    QCOMPARE(shown.pixel(right + 1, bottom + 1), shown.pixel(5, 70));
    // Exactly the area of the cells, 400 * 240 = 96000 for 6x10. An equal count means no line or
    // leftover piece covers the inside and no silver lies beyond the frame.
    QCOMPARE(CountColor(shown, middle, Silver), cols * 40 * rows * 40);
    QCOMPARE(CountColor(shown, middle, red), 0);
    QCOMPARE(form->LabelDropzone->geometry().left(), labelX);

    // Play goes on with the new size: the I fits along the new bottom-right
    // edge, and the drop zone starts right of the new edge.
    Move(form, QPoint(300, 200));
    QCOMPARE(CountColor(Shown(form), middle, red), 0);
    QCOMPARE(Play(form, QString("p1/0@%1,%2").arg(cols - 3).arg(rows - 1)), QString());
    QCOMPARE(form->Game.Board[rows - 1][cols - 1], 1);
    // x = right is the first pixel past the last cell. A click there must put the carried piece
    // away rather than place it.
    QCOMPARE(Play(form, QString("b2 L%1,100").arg(right)), QString());
    QVERIFY(!form->Game.Carrying);
    QCOMPARE(Placed(form), QString("1@%1,%2").arg(cols - 3).arg(rows - 1));
    QCOMPARE(answers->Asked.size(), 1);
}

// Goes to the widest board first, then through the narrower ones: the window may grow for a board
// but keeps its width when a later one needs less. Each change asks again, so each needs its own
// queued answer.
void TGridAboutTest::gridNeverNarrowsTheWindow()
{
    answers->Queue(pento::IDOK);
    GridItem(form, "&3x20")->trigger();
    const int wide = form->Client()->width();
    QVERIFY(wide > 860);
    for (const char* item : {"&6x10", "&5x12", "&4x15"}) {
        answers->Queue(pento::IDOK);
        GridItem(form, item)->trigger();
        QCOMPARE(form->Client()->width(), wide);
    }
}

void TGridAboutTest::gridCancelled_data()
{
    gridConfirmed_data();
}

// Cancelling must leave no trace, so the state and the grabbed image are taken before the command
// and compared after it, with a piece still at the cursor.
void TGridAboutTest::gridCancelled()
{
    QFETCH(QString, item);

    QCOMPARE(Play(form, "p6/1@1,1 p1/0@8,4 b3 m300,200 M300,200"), QString());
    const QString picture = Picture(form);
    const QString placed = Placed(form);
    const QImage grabbed = Grab(form);
    QCOMPARE(grabbed.pixel(300, 200), PieceRgb(3));

    answers->Queue(pento::IDCANCEL);
    GridItem(form, item)->trigger();

    QCOMPARE(answers->Asked.size(), 1);
    QCOMPARE(answers->Asked[0].text, QString("Change grid ?"));
    QCOMPARE(form->Game.Rows, 5);
    QCOMPARE(form->Game.Cols, 12);
    QCOMPARE(Picture(form), picture);
    QCOMPARE(Placed(form), placed);
    QCOMPARE(Down(form), QString("1 6"));
    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[3]);
    QCOMPARE(form->Game.Selected, form->Game.Pentos[3]);
    QCOMPARE(form->LabelDropzone->pos(), QPoint(540, 112));
    QCOMPARE(Checked(form), QString("&5x12"));
    QCOMPARE(Grab(form), grabbed);
    // Still carried: it follows the mouse and goes down on the board.
    QCOMPARE(Play(form, "m@6,2 L@6,2"), QString());
    QCOMPARE(Placed(form), placed + " 3@6,2");
}

// The digit goes to the popup's own window, so the test first waits until the Grid menu is open.
// The 6 works because it is the mnemonic in "&6x10".
void TGridAboutTest::gridFromTheKeyboard()
{
    QCOMPARE(Play(form, "p6/0@1,1"), QString());
    answers->Queue(pento::IDOK);
    QTest::keyClick(form->windowHandle(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(form->Menu->Grid1));
    QTest::keyClick(form->Menu->Grid1->windowHandle(), Qt::Key_6);
    QTRY_COMPARE(answers->Asked.size(), 1);
    QCOMPARE(form->Game.Rows, 6);
    QCOMPARE(form->Game.Cols, 10);
    QCOMPARE(Checked(form), QString("&6x10"));
    QCOMPARE(Placed(form), QString());
    // The bottom-right corner of the new frame, 20 + 10 * 40 and 80 + 6 * 40. On the 5x12 board
    // that corner was at (500, 280).
    QTRY_COMPARE(Shown(form).pixel(420, 320), Blue);
}

void TGridAboutTest::aboutBoxLayout()
{
    // Values are copied out and checked after the box has closed, because a failing QCOMPARE
    // inside the lambda would return from the lambda only. Several defaults are the opposite of
    // what is expected, so an inspection that did not run cannot pass.
    struct TSeen {
        QString caption;
        QSize size, minimum, maximum;
        Qt::WindowType type = Qt::Widget;
        bool maximizeButton = true;
        bool modal = false;
        QPoint centre, screenCentre;
        QRect ok, bevel, image, label1, label2, label3, label4;
        QString okText, text1, text2, text3, text4;
        bool okDefault = false, okFocused = false, bevelFrame = false;
        QSize picture;
        int pictureColors = 0;
        bool allInsideBevel = false;
    } seen;

    const TAboutRun run = RunAbout(form, [&](TDlgAbout* box) {
        seen.caption = box->windowTitle();
        seen.size = box->size();
        seen.minimum = box->minimumSize();
        seen.maximum = box->maximumSize();
        seen.type = box->windowType();
        seen.maximizeButton = box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        seen.modal = box->isModal();
        seen.centre = box->frameGeometry().center();
        seen.screenCentre = box->screen()->availableGeometry().center();
        seen.ok = box->OKBtn->geometry();
        seen.okText = box->OKBtn->text();
        seen.okDefault = box->OKBtn->isDefault();
        seen.okFocused = QApplication::focusWidget() == box->OKBtn;
        seen.bevel = box->Bevel1->geometry();
        seen.bevelFrame = box->Bevel1->frameShape() != QFrame::NoFrame;
        seen.image = box->Image1->geometry();
        const QImage picture = box->Image1->pixmap().toImage();
        seen.picture = picture.size();
        QSet<QRgb> colors;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colors.insert(picture.pixel(x, y));
        seen.pictureColors = static_cast<int>(colors.size());
        seen.label1 = box->Label1->geometry();
        seen.label2 = box->Label2->geometry();
        seen.label3 = box->Label3->geometry();
        seen.label4 = box->Label4->geometry();
        seen.text1 = box->Label1->text();
        seen.text2 = box->Label2->text();
        seen.text3 = box->Label3->text();
        seen.text4 = box->Label4->text();
        seen.allInsideBevel = true;
        for (QWidget* w : {static_cast<QWidget*>(box->Image1), static_cast<QWidget*>(box->Label1), static_cast<QWidget*>(box->Label2),
                           static_cast<QWidget*>(box->Label3), static_cast<QWidget*>(box->Label4)})
            seen.allInsideBevel = seen.allInsideBevel && w->isVisible() && box->Bevel1->geometry().contains(w->geometry());
        QTest::mouseClick(box->OKBtn, Qt::LeftButton);
    });
    QVERIFY(run.shown);
    QVERIFY(!run.leftOpen);

    QCOMPARE(seen.caption, QString("About"));
    QCOMPARE(seen.size, QSize(256, 175));
    // Minimum and maximum equal to the size mean that the player cannot resize the box.
    QCOMPARE(seen.minimum, QSize(256, 175));
    QCOMPARE(seen.maximum, QSize(256, 175));
    QCOMPARE(seen.type, Qt::Dialog);
    QVERIFY(!seen.maximizeButton);
    QVERIFY(seen.modal);
    QVERIFY2((seen.centre - seen.screenCentre).manhattanLength() <= 4,
             qPrintable(QString("centre (%1,%2), screen centre (%3,%4)").arg(seen.centre.x()).arg(seen.centre.y())
                            .arg(seen.screenCentre.x()).arg(seen.screenCentre.y())));
    QCOMPARE(seen.ok, QRect(90, 136, 75, 33));
    QCOMPARE(seen.okText, QString("OK"));
    QVERIFY(seen.okDefault);
    QVERIFY(seen.okFocused);
    QCOMPARE(seen.bevel, QRect(8, 8, 241, 121));
    QVERIFY(seen.bevelFrame);
    QCOMPARE(seen.image, QRect(32, 32, 32, 32));
    QCOMPARE(seen.picture, QSize(32, 32));
    QVERIFY(seen.pictureColors > 2);
    QCOMPARE(seen.label1.topLeft(), QPoint(88, 24));
    QCOMPARE(seen.label4.topLeft(), QPoint(88, 48));
    QCOMPARE(seen.label2.topLeft(), QPoint(88, 72));
    QCOMPARE(seen.label3.topLeft(), QPoint(88, 96));
    QCOMPARE(seen.text1, QString("Fivora"));
    QCOMPARE(seen.text4, QString("v 1.0"));
    QVERIFY(!seen.text2.trimmed().isEmpty());
    QVERIFY(seen.text3.contains("2026"));
    QVERIFY(seen.allInsideBevel);
    QCOMPARE(DlgAbout, nullptr);
}

void TGridAboutTest::aboutBoxShowsEveryLineWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "fr", "de", "es"})
        QTest::newRow(language) << QString(language);
}

// In every language each line of the box shows all of its words, whether
// the box opens in that language or was open when the player chose it.
void TGridAboutTest::aboutBoxShowsEveryLineWhole()
{
    QFETCH(QString, language);
    // Runs on an early return from a failed check too, so the next test does not start in this
    // row's language. Declared before openBefore, it acts after that box has been destroyed.
    const auto backToEnglish = qScopeGuard([this] { ChooseLanguage(form, "en"); });
    // Built before the language changes, so its texts must be replaced in place, while the box
    // from RunAbout opens in the new language. Both have to end up with the same title and whole
    // lines.
    TDlgAbout openBefore(form);
    ChooseLanguage(form, language);
    QCOMPARE(CurrentLanguage(), language);

    // Not empty on purpose: if the inspection never runs, the check for an empty string fails and
    // prints this.
    QString cut = "not inspected";
    QString title;
    const TAboutRun run = RunAbout(form, [&](TDlgAbout* box) {
        cut = CutWords(box);
        title = box->windowTitle();
        QTest::mouseClick(box->OKBtn, Qt::LeftButton);
    });
    QVERIFY(run.shown);
    QVERIFY(!run.leftOpen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QCOMPARE(openBefore.windowTitle(), title);
    QVERIFY2(CutWords(&openBefore).isEmpty(), qPrintable(CutWords(&openBefore)));
}

void TGridAboutTest::aboutBoxEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << "click" << 1;
    QTest::newRow("Enter") << "enter" << 1;
    QTest::newRow("Space on OK") << "space" << 1;
    QTest::newRow("title bar close box") << "closebox" << 0;
    QTest::newRow("close()") << "close" << 0;
}

void TGridAboutTest::aboutBoxEnds()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    bool openAfterEscape = false;
    bool closedByAction = false;
    // Neither of the results a row expects, 0 or 1, so it cannot be mistaken for an answer from
    // the box.
    int resultSeen = -1;
    const TAboutRun run = RunAbout(form, [&](TDlgAbout* box) {
        // Each row starts with Escape, which must not close the box. Events are processed before
        // looking, so that a close still waiting in the queue would show.
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        openAfterEscape = box->isVisible() && box->result() == 0;
        if (how == "click")
            QTest::mouseClick(box->OKBtn, Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        else if (how == "space")
            QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        else if (how == "closebox")
            box->windowHandle()->close();
        else
            box->close();
        // Read here, before RunAbout closes a box left open, which would hide that the action had
        // failed. The result must be copied now as well, since the box is gone once the command
        // returns.
        closedByAction = !box->isVisible();
        resultSeen = box->result();
    });
    QVERIFY(run.shown);
    QVERIFY(openAfterEscape);
    QVERIFY(closedByAction);
    QVERIFY(!run.leftOpen);
    QCOMPARE(resultSeen, result);
    // Freed when the command returns.
    QVERIFY(run.box.isNull());
    QCOMPARE(DlgAbout, nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TGridAboutTest::aboutTwiceGivesTwoBoxes()
{
    const TAboutRun first = RunAbout(form, [](TDlgAbout* box) {
        // Marks the first box with a dynamic property. A reused dialog would still carry it,
        // whereas comparing addresses would prove little, as a new box can get the memory of the
        // freed one.
        box->setProperty("inspected", true);
        QTest::mouseClick(box->OKBtn, Qt::LeftButton);
    });
    QVERIFY(first.shown);
    QVERIFY(first.box.isNull());

    bool fresh = false;
    const TAboutRun second = RunAbout(form, [&](TDlgAbout* box) {
        fresh = !box->property("inspected").isValid() && first.box.isNull();
        box->windowHandle()->close();
    });
    QVERIFY(second.shown);
    QVERIFY(!second.leftOpen);
    QVERIFY(fresh);
    QVERIFY(second.box.isNull());
    QCOMPARE(DlgAbout, nullptr);
}

void TGridAboutTest::aboutKeepsTheGame()
{
    QCOMPARE(Play(form, "p1/0@8,4 b6 R300,200 m320,210"), QString());
    const QString picture = Picture(form);
    const QImage grabbed = Grab(form);
    QCOMPARE(grabbed.pixel(320, 210), PieceRgb(6));

    // The click on cell 2,2 would put the carried piece down if it got through: the same move
    // succeeds at the end of the test, once the box is closed.
    const TAboutRun run = RunAbout(form, [&](TDlgAbout* box) {
        // The main window takes no input while the box is up.
        QTest::mouseClick(form->Client(), Qt::LeftButton, {}, Cell(2, 2));
        QTest::mouseClick(Button(form, 6), Qt::LeftButton);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QTest::mouseClick(box->OKBtn, Qt::LeftButton);
    });
    QVERIFY(run.shown);
    QVERIFY(!run.leftOpen);

    QVERIFY(form->Game.Carrying);
    QCOMPARE(form->Game.Current, form->Game.Pentos[6]);
    QCOMPARE(form->Game.Selected, form->Game.Pentos[6]);
    QCOMPARE(form->Game.Pentos[6]->Orientation, 1);
    QCOMPARE(Picture(form), picture);
    QCOMPARE(Placed(form), QString("1@8,4"));
    QCOMPARE(Down(form), QString("1"));
    QCOMPARE(Grab(form), grabbed);
    QTRY_COMPARE(Shown(form).pixel(320, 210), PieceRgb(6));
    QVERIFY(answers->Asked.isEmpty());
    // And it is still played as before.
    QCOMPARE(Play(form, "m@2,2 L@2,2"), QString());
    QCOMPARE(Placed(form), QString("1@8,4 6@2,2"));
}

// Supplies main() with a QApplication and runs the slots above. The moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TGridAboutTest)
#include "GridAboutTest.moc"
