// Questions asked before the solver's tables are built: answered when they
// are, dropped when the board changed meanwhile, stopped when the window
// closes. Each test function uses a board size no earlier one has built (the
// build the first one stops leaves 6 x 10 unbuilt).
#include <QLabel>
#include <QtTest>

#include "solve/Table.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "ui/TableBuilder.h"

using namespace support;

class TFinishWaitTest : public TFormTest {
    Q_OBJECT

private slots:
    void closingStopsTheBuild();
    void hintWaitsForTheTable();
    void hintForABoardChangedMeanwhileIsDropped();
    void waysToFinishFillInWhenTheTableIsReady();
    void aBuildOutOfMemoryIsTriedAgain();

private:
    void Grid(QAction* item)
    {
        answers->Queue(pento::IDOK);
        item->trigger();
    }
};

void TFinishWaitTest::hintWaitsForTheTable()
{
    Grid(form->Menu->N6x101);
    QVERIFY(!solve::TableReady(pento::Board6x10));
    form->Menu->Hint1->trigger();
    // The window went on at once; the hint shows when the table comes.
    QVERIFY(!form->Session.HintShown());
    QTRY_VERIFY_WITH_TIMEOUT(form->Session.HintShown(), 20000);
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    form->Menu->Hint1->trigger();
    QCOMPARE(form->Game.PlacedList.Count(), 1);
    QVERIFY(solve::TableReady(pento::Board6x10));
    QVERIFY(form->Menu->Undo1->isEnabled());
}

void TFinishWaitTest::hintForABoardChangedMeanwhileIsDropped()
{
    Grid(form->Menu->N4x151);
    QVERIFY(!solve::TableReady(pento::Board4x15));
    form->Menu->Hint1->trigger();
    // The player puts a piece down before the answer comes.
    form->Game.PutDown({{1, 0, 12, 3}});
    QTRY_VERIFY_WITH_TIMEOUT(solve::TableReady(pento::Board4x15), 20000);
    QTest::qWait(50);
    QCOMPARE(Placed(form), QString("1@12,3"));
}

void TFinishWaitTest::waysToFinishFillInWhenTheTableIsReady()
{
    QVERIFY(!solve::TableReady(pento::Board5x12));
    form->Menu->WaysToFinish1->trigger();
    QCOMPARE(form->StatusBar->LabelFinish->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(form->StatusBar->LabelFinish->text(), QString("4,040 ways to finish"), 20000);
}

void TFinishWaitTest::closingStopsTheBuild()
{
    Grid(form->Menu->N6x101);
    QVERIFY(!solve::TableReady(pento::Board6x10));
    form->Menu->Solve1->trigger();
    // Closed while the worker builds: the close waits for it to stop, and
    // the table it was building is not there.
    answers->Queue(pento::IDOK);
    form->close();
    QVERIFY(form->Game.Closed());
    QVERIFY(!solve::TableReady(pento::Board6x10));
    QTest::qWait(50);
    QVERIFY(!solve::TableReady(pento::Board6x10));
    QCOMPARE(form->StatusBar->LabelFinish->text(), QString());
}

void TFinishWaitTest::aBuildOutOfMemoryIsTriedAgain()
{
    Grid(form->Menu->N8x8FourHoles1);
    QVERIFY(!solve::TableReady(pento::Board8x8FourHoles));
    static int faults;
    faults = 1;
    TTableBuilder::BuildFault = [] { return faults-- > 0; };
    form->Menu->Hint1->trigger();
    QTRY_COMPARE(form->StatusBar->LabelFinish->text(), QString("The solver ran out of memory"));
    QCOMPARE(form->Game.PlacedList.Count(), 0);
    // Nothing tries again on its own.
    QTest::qWait(100);
    QVERIFY(!solve::TableReady(pento::Board8x8FourHoles));
    // The next hint does, and this time the table comes.
    form->Menu->Hint1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(form->Session.HintShown(), 20000);
    form->Menu->Hint1->trigger();
    QCOMPARE(form->Game.PlacedList.Count(), 1);
    QCOMPARE(form->StatusBar->LabelFinish->text(), QString());
    TTableBuilder::BuildFault = nullptr;
}

QTEST_MAIN(TFinishWaitTest)
#include "FinishWaitTest.moc"
