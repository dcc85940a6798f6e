// What the window keeps between runs and the time it counts: the
// preferences, its place on the screen, and the timer on a clock of the test's.
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

#include "store/Keeper.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "ui/Preferences.h"
#include "ui/Settings.h"
#include "ui/Texts.h"

using namespace support;

class TKeepTest : public TFormTest {
    Q_OBJECT

private slots:
    void fitOnScreen_data();
    void fitOnScreen();
    void preferencesComeBack();
    void preferencesFileWritesNothingBeforeItIsRead();
    void aPlaceOffTheScreenIsMovedOntoIt();
    void theSizeFollowsTheBoardAcrossStarts();
    void theWindowFitsTheScreen_data();
    void theWindowFitsTheScreen();
    void timeText_data();
    void timeText();
    void theTimerCountsWhileTheWindowIsActive();
};

void TKeepTest::fitOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("fits") << QRect(428, 161, 639, 362) << QRect(0, 0, 1280, 1024) << QRect(428, 161, 639, 362);
    QTest::newRow("1024x768: moved left") << QRect(428, 161, 639, 362) << QRect(0, 0, 1024, 768)
                                          << QRect(385, 161, 639, 362);
    QTest::newRow("1600x1000 at scale 2: moved left and up") << QRect(428, 161, 639, 442) << QRect(0, 0, 800, 500)
                                                             << QRect(161, 58, 639, 442);
    QTest::newRow("taller than the screen: shrunk") << QRect(100, 100, 639, 905) << QRect(0, 0, 1024, 768)
                                                    << QRect(100, 0, 639, 768);
    QTest::newRow("off to the left and above") << QRect(-2000, -50, 639, 362) << QRect(0, 30, 1024, 738)
                                               << QRect(0, 30, 639, 362);
    QTest::newRow("a second screen") << QRect(3000, 100, 639, 362) << QRect(1920, 0, 1024, 768)
                                     << QRect(2305, 100, 639, 362);
    QTest::newRow("no screen") << QRect(428, 161, 639, 362) << QRect() << QRect(428, 161, 639, 362);
}

void TKeepTest::fitOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(FitOnScreen(frame, available), fitted);
}

void TKeepTest::preferencesComeBack()
{
    answers->Queue(pento::IDOK);
    form->Menu->N8x8FourHoles1->trigger();
    form->Menu->WaysToFinish1->trigger();
    form->Menu->ShowTimer1->trigger();
    form->Menu->ShowLetters1->trigger();
    form->move(40, 30);
    answers->Queue(pento::IDOK);
    QVERIFY(form->close());

    // The same data folder: a new window starts as the last one ended.
    std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
    QCOMPARE(again->Game.Grid, pento::Board8x8FourHoles);
    QVERIFY(again->Menu->N8x8FourHoles1->isChecked());
    QVERIFY(again->Menu->WaysToFinish1->isChecked());
    QVERIFY(again->Menu->ShowTimer1->isChecked());
    QVERIFY(again->Menu->ShowLetters1->isChecked());
    QVERIFY(again->Game.ShowLetters);
    QCOMPARE(again->pos(), QPoint(40, 30));
    QCOMPARE(again->size(), form->size());
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QVERIFY(again->StatusBar->LabelTimer->isVisible());
    again->Game.Close();
}

// A window saves as it changes, possibly before it read what was kept: that
// must not replace what the last run kept. The first run of this version
// takes what the preferences file of earlier ones kept, once.
void TKeepTest::preferencesFileWritesNothingBeforeItIsRead()
{
    UseFreshDataFolder();
    const QPoint first(428, 161);
    const TPreferences chosen{true, true, true, "fr", 2, QPoint(40, 30)};
    const std::string folder = QFile::encodeName(DataFolder()).toStdString();
    {
        std::unique_ptr<QSettings> old = OpenSettings();
        old->setValue("showLetters", true);
        old->setValue("language", "de");
        old->setValue("window/x", 70);
        old->setValue("window/width", 5000);
    }
    TKeptPreferences early;
    early.Save(chosen);
    {
        store::TKeeper keeper(folder);
        keeper.Open();
        TKeptPreferences none;
        QCOMPARE(none.Load(keeper, first), (TPreferences{false, false, true, "de", 0, QPoint(70, 161)}));
        none.Save(chosen);
    }
    {
        // The file's values are not taken again, and what was saved comes back.
        std::unique_ptr<QSettings> old = OpenSettings();
        old->setValue("language", "es");
    }
    store::TKeeper keeper(folder);
    keeper.Open();
    TKeptPreferences next;
    QCOMPARE(next.Load(keeper, first), chosen);
}

void TKeepTest::aPlaceOffTheScreenIsMovedOntoIt()
{
    const QRect available = form->screen()->availableGeometry();
    {
        store::TKeeper keeper(QFile::encodeName(DataFolder()).toStdString());
        keeper.Open();
        keeper.SetPreference("window/x", std::to_string(available.right() + 500));
        keeper.SetPreference("window/y", "-300");
    }
    std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
    QVERIFY(available.contains(again->geometry()));
    QCOMPARE(again->geometry().right(), available.right());
    QCOMPARE(again->y(), available.top());
    again->Game.Close();
}

// The size is the board's: the same board gives the same window at every
// start, and a board that needs less room a smaller one.
void TKeepTest::theSizeFollowsTheBoardAcrossStarts()
{
    answers->Queue(pento::IDOK);
    form->Menu->N3x201->trigger();
    const QSize wide = form->size();
    answers->Queue(pento::IDOK);
    QVERIFY(form->close());
    std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
    QTRY_VERIFY(again->Store);
    QCOMPARE(again->Game.Grid, pento::Board3x20);
    QCOMPARE(again->size(), wide);
    answers->Queue(pento::IDOK);
    again->Menu->N5x121->trigger();
    answers->Queue(pento::IDOK);
    QVERIFY(again->close());
    again.reset();
    std::unique_ptr<TFormPento> third(TFormPento::CreateForm());
    QTRY_VERIFY(third->Store);
    QCOMPARE(third->Game.Grid, pento::Board5x12);
    QVERIFY(third->width() < wide.width());
    third->Game.Close();
}

void TKeepTest::theWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("5x12, as it starts") << QString();
    QTest::newRow("3x20") << "N3x201";
    QTest::newRow("4x15") << "N4x151";
    QTest::newRow("8x8, four holes") << "N8x8FourHoles1";
}

namespace {

QString Size(const QWidget* w)
{
    return QString("%1 x %2").arg(w->width()).arg(w->height());
}

// Each corner of the board's frame brought into the window; the status bar
// under the board. Empty when all are, else what is not.
QString OutOfReach(TFormPento* form)
{
    const pento::TLayout& layout = form->Game.Layout;
    const QPoint corners[] = {{layout.OriginX - 1, layout.OriginY - 1},
                              {layout.CellLeft(form->Game.Cols), layout.CellTop(form->Game.Rows)}};
    QStringList missed;
    for (const QPoint corner : corners) {
        if (auto* scroll = form->findChild<QScrollArea*>())
            scroll->ensureVisible(corner.x(), corner.y(), 20, 20);
        // Not under the bars or out of the window.
        if (!form->Client()->visibleRegion().contains(corner))
            missed << QString("corner (%1, %2) of the board not shown").arg(corner.x()).arg(corner.y());
    }
    if (form->StatusBar->geometry().top() <= corners[1].y())
        missed << "the status bar covers the board";
    return missed.join("; ");
}

}  // namespace

// The window opens, changes board and opens again no larger than the
// screen, at any scale; on a screen smaller than the board the client area
// scrolls to every part of it. Closed and opened again on the same board, it
// comes back as it was, and again.
void TKeepTest::theWindowFitsTheScreen()
{
    QFETCH(QString, item);
    const QRect available = form->screen()->availableGeometry();
    const QString screen = QString(" on a screen of %1 x %2").arg(available.width()).arg(available.height());
    auto fits = [&available](const QWidget* w) {
        return available.size().expandedTo(w->size()) == available.size();
    };
    QVERIFY2(fits(form), qPrintable(Size(form) + " at start" + screen));
    if (!item.isEmpty()) {
        auto* grid = form->findChild<QAction*>(item);
        QVERIFY(grid);
        answers->Queue(pento::IDOK);
        grid->trigger();
    }
    const pento::TBoard board = form->Game.Grid;
    QVERIFY2(fits(form), qPrintable(Size(form) + screen));
    const QString reach = OutOfReach(form);
    QVERIFY2(reach.isEmpty(), qPrintable(reach));

    const QSize last = form->size();
    answers->Queue(pento::IDOK);
    QVERIFY(form->close());
    for (int run = 1; run <= 3; ++run) {
        std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        QCoreApplication::processEvents();
        QCOMPARE(again->Game.Grid, board);
        QVERIFY2(fits(again.get()), qPrintable(QString("run %1: %2").arg(run).arg(Size(again.get())) + screen));
        QCOMPARE(again->size(), last);
        const QString reachAgain = OutOfReach(again.get());
        QVERIFY2(reachAgain.isEmpty(), qPrintable(reachAgain));
        answers->Queue(pento::IDOK);
        QVERIFY(again->close());
    }
}

void TKeepTest::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing yet") << qint64(0) << "0:00";
    QTest::newRow("under a second") << qint64(999) << "0:00";
    QTest::newRow("seconds") << qint64(42'500) << "0:42";
    QTest::newRow("minutes") << qint64(12 * 60'000 + 5'000) << "12:05";
    QTest::newRow("an hour") << qint64(3'723'000) << "1:02:03";
    QTest::newRow("a day") << qint64(25 * 3'600'000) << "25:00:00";
    QTest::newRow("a clock gone back") << qint64(-5) << "0:00";
}

void TKeepTest::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TimeText(ms), text);
}

void TKeepTest::theTimerCountsWhileTheWindowIsActive()
{
    std::int64_t now = 1'000'000;
    form->Clock = [&now] { return now; };
    form->Menu->ShowTimer1->trigger();
    QVERIFY(form->StatusBar->LabelTimer->isVisible());
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:00"));
    // The empty board counts nothing.
    now += 60'000;
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:00"));

    QCOMPARE(Play(form, "p0/0@8,2"), QString());
    now += 5'000;
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:05"));

    // Another window active: the time stands still.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    now += 10'000;
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:05"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    now += 2'000;
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:07"));
    QCOMPARE(form->Game.State().ElapsedMs, 7'000);

    // Emptied, it starts again from nothing.
    form->Menu->Restart1->trigger();
    now += 3'000;
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:00"));
    // A full board stops it.
    form->Menu->Undo1->trigger();
    form->Menu->Solve1->trigger();
    QTRY_COMPARE(form->Game.PlacedList.Count(), 12);
    now += 3'000;
    form->TickClock();
    QCOMPARE(form->StatusBar->LabelTimer->text(), QString("0:00"));
}

QTEST_MAIN(TKeepTest)
#include "KeepTest.moc"
