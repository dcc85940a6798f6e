// Questions asked before the solver's tables are built: answered when they
// are, dropped when the board changed meanwhile, stopped when the window
// closes. Each test function uses a board size no earlier one has built (the
// build the first one stops leaves 6 x 10 unbuilt).
#include <QLabel>
#include <QtTest>

#include "solve/Table.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"

using namespace support;

class TFinishWaitTest : public TFormTest {
    Q_OBJECT

private slots:
    void closingStopsTheBuild();
    void hintWaitsForTheTable();
    void hintForABoardChangedMeanwhileIsDropped();
    void waysToFinishFillInWhenTheTableIsReady();

private:
    void Grid(QAction* item)
    {
        answers->Queue(pento::IDOK);
        item->trigger();
    }
};

void TFinishWaitTest::hintWaitsForTheTable()
{
    Grid(form->N6x101);
    QVERIFY(!solve::TableReady(solve::TBoardSize::B6x10));
    form->Hint1->trigger();
    // The window went on at once; the hint comes with the table.
    QCOMPARE(form->PlacedList.Count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form->PlacedList.Count(), 1, 20000);
    QVERIFY(solve::TableReady(solve::TBoardSize::B6x10));
    QVERIFY(form->Undo1->isEnabled());
}

void TFinishWaitTest::hintForABoardChangedMeanwhileIsDropped()
{
    Grid(form->N4x151);
    QVERIFY(!solve::TableReady(solve::TBoardSize::B4x15));
    form->Hint1->trigger();
    // The player puts a piece down before the answer comes.
    form->PutDown({{1, 0, 12, 3}});
    QTRY_VERIFY_WITH_TIMEOUT(solve::TableReady(solve::TBoardSize::B4x15), 20000);
    QTest::qWait(50);
    QCOMPARE(Placed(form), QString("1@12,3"));
}

void TFinishWaitTest::waysToFinishFillInWhenTheTableIsReady()
{
    QVERIFY(!solve::TableReady(solve::TBoardSize::B5x12));
    form->WaysToFinish1->trigger();
    QCOMPARE(form->LabelFinish->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(form->LabelFinish->text(), QString("4,040 ways to finish"), 20000);
}

void TFinishWaitTest::closingStopsTheBuild()
{
    Grid(form->N6x101);
    QVERIFY(!solve::TableReady(solve::TBoardSize::B6x10));
    form->Solve1->trigger();
    // Closed while the worker builds: the close waits for it to stop, and
    // the table it was building is not there.
    answers->Queue(pento::IDOK);
    form->close();
    QVERIFY(form->Closed());
    QVERIFY(!solve::TableReady(solve::TBoardSize::B6x10));
    QTest::qWait(50);
    QVERIFY(!solve::TableReady(solve::TBoardSize::B6x10));
    QCOMPARE(form->LabelFinish->text(), QString());
}

QTEST_MAIN(TFinishWaitTest)
#include "FinishWaitTest.moc"
