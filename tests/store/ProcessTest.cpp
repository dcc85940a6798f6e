// The store across processes: two recording at once, and one killed at any moment while it saves.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>
#include <set>

#include "store/Store.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using store::TOpenResult;
using store::TStore;

namespace {

// The child's next whole line, waiting for it; false once the child has
// ended with none left.
bool ReadLine(QProcess& child, QString& line)
{
    while (!child.canReadLine()) {
        if (child.state() == QProcess::NotRunning)
            return false;
        child.waitForReadyRead(1000);
    }
    line = QString::fromLocal8Bit(child.readLine()).trimmed();
    return true;
}

}  // namespace

// Both keep every row they record, and each solution is new to exactly one
// of them: the parent records 1 up to Count while the child records Count
// down to 1, each pausing a millisecond between, as no player records faster.
TEST(StoreProcessTest, TwoProcessesRecordingAtOnceKeepEveryRow)
{
    constexpr int Count = 150;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    QProcess child;
    child.start(QStringLiteral(STORE_CHILD), {QStringLiteral("record"), folder, QString::number(Count)});
    QString line;
    ASSERT_TRUE(ReadLine(child, line));
    ASSERT_EQ(line, QLatin1String("open Ready"));
    std::set<int> parentNew;
    for (int n = 1; n <= Count; ++n) {
        const auto recorded = db.RecordSolved({pento::Board6x10, n, QDateTime::currentDateTimeUtc(), n, false});
        ASSERT_TRUE(recorded) << n;
        if (recorded->New)
            parentNew.insert(n);
        // As the child: SQLite's busy wait backs off, and a writer that never
        // paused would keep the other out until it is done.
        QThread::usleep(1000);
    }
    std::set<int> childNew;
    while (ReadLine(child, line)) {
        ASSERT_TRUE(line.startsWith(QLatin1String("new "))) << line.toStdString();
        childNew.insert(line.mid(4).toInt());
    }
    child.waitForFinished(120000);
    ASSERT_EQ(child.state(), QProcess::NotRunning);
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    for (int n = 1; n <= Count; ++n)
        EXPECT_EQ(parentNew.count(n) + childNew.count(n), 1u) << n;
    // They met: each found some new, which the other then found not new.
    EXPECT_FALSE(parentNew.empty());
    EXPECT_FALSE(childNew.empty());
    EXPECT_EQ(support::RawValue(db.Path(), QStringLiteral("SELECT count(*) FROM solved")).toInt(), 2 * Count);
    EXPECT_EQ(db.Finds(pento::Board6x10).size(), static_cast<std::size_t>(Count));
    EXPECT_EQ(db.Integrity(), QLatin1String("ok"));
}

// A child plays a seeded game, saying "saved K" after each save returned,
// and is killed with SIGKILL at a random moment. Then the file is sound and
// the saved game is the state after step K or K + 1 (the save in progress
// may or may not have committed), never anything else. Each round plays a
// new game over the last one's file.
TEST(StoreProcessTest, AProcessKilledAtAnyMomentLeavesTheLastOrTheNextState)
{
    constexpr int Rounds = 100;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    std::mt19937 rng(20240611);
    std::optional<TGameState> before;
    int killedAfterSaves = 0, killedEarly = 0, killedLate = 0, caughtInProgress = 0;
    for (int round = 0; round < Rounds; ++round) {
        const unsigned seed = 5000 + static_cast<unsigned>(round);
        QProcess child;
        child.start(QStringLiteral(STORE_CHILD), {QStringLiteral("play"), folder, QString::number(seed),
                                                  QStringLiteral("100000")});
        ASSERT_TRUE(child.waitForStarted());
        // Either, one time in six, some time from the start (the open, the
        // first saves), or once the child has said "saved J"; then up to 3 ms
        // more. One time in six J is large enough that SQLite's checkpoints
        // (one in some 600 saves here) have run and may be running.
        const int kind = std::uniform_int_distribution<int>(0, 5)(rng);
        const bool early = kind == 0;
        const int wait = kind == 1 ? std::uniform_int_distribution<int>(600, 2000)(rng)
                                   : std::uniform_int_distribution<int>(0, 80)(rng);
        int said = 0;
        QString line;
        if (early) {
            QThread::usleep(std::uniform_int_distribution<unsigned>(0, 300'000)(rng));
            ++killedEarly;
        } else {
            while (said < wait && ReadLine(child, line))
                if (line.startsWith(QLatin1String("saved ")))
                    said = line.mid(6).toInt();
            ++killedAfterSaves;
            killedLate += said >= 600;
        }
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(rng));
        child.kill();
        child.waitForFinished(60000);
        ASSERT_EQ(child.state(), QProcess::NotRunning);
        int saved = 0;
        for (const QByteArray& l : child.readAllStandardOutput().split('\n'))
            if (l.startsWith("saved "))
                saved = l.mid(6).toInt();
        saved = std::max(saved, said);
        ASSERT_NE(child.exitStatus(), QProcess::NormalExit) << "round " << round << ": the child ended by itself";

        TStore db(folder);
        const TOpenResult opened = db.Open().Result;
        // Only the first round may find no database (killed before it was made).
        EXPECT_TRUE(opened == TOpenResult::Ready || (round == 0 && opened == TOpenResult::Created))
            << "round " << round;
        EXPECT_EQ(db.Integrity(), QLatin1String("ok")) << "round " << round;
        const store::TLoaded loaded = db.LoadGame();
        EXPECT_FALSE(loaded.Dropped) << "round " << round;
        support::TScriptedGame game(pento::Board6x10, seed, 40);
        std::vector<TGameState> states;
        for (int k = 1; k <= saved + 1; ++k)
            states.push_back(game.Next());
        const std::optional<TGameState> last = saved == 0 ? before : states[static_cast<std::size_t>(saved - 1)];
        const TGameState& next = states.back();
        EXPECT_TRUE(loaded.Game == last || loaded.Game == next)
            << "round " << round << ", killed after saved " << saved << ": loaded "
            << testing::PrintToString(loaded.Game);
        caughtInProgress += loaded.Game == next && !(loaded.Game == last);
        before = loaded.Game;
    }
    // The moments were spread: some kills came early, most after saves.
    EXPECT_GT(killedEarly, 0);
    EXPECT_GT(killedAfterSaves, Rounds / 2);
    EXPECT_GT(killedLate, 0);
    std::printf("kills: %d early, %d after saves (%d after 600 or more); %d found the save in progress committed\n",
                killedEarly, killedAfterSaves, killedLate, caughtInProgress);
}
