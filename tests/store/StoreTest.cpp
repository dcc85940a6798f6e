// The store in one process: games saved and loaded back exactly, the record, challenges, settings, and the probe.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <string>

#include "pento/Game.h"
#include "solve/Position.h"
#include "store/Store.h"
#include "support/GameScript.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using pento::TPentoGame;
using store::TOpenResult;
using store::TStore;

namespace {

QString DataFolder(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("data"));
}

// What a store opened afresh on the folder loads.
std::optional<TGameState> LoadedFresh(const QString& folder)
{
    TStore other(folder);
    if (other.Open().Result != TOpenResult::Ready)
        return std::nullopt;
    const store::TLoaded loaded = other.LoadGame();
    EXPECT_FALSE(loaded.Dropped);
    return loaded.Game;
}

int StepRows(const QString& folder)
{
    return support::RawValue(QDir(folder).filePath(QStringLiteral("fivora.db")), QStringLiteral("SELECT count(*) FROM step"))
        .toInt();
}

// States of every kind, each with what it is.
std::vector<std::pair<std::string, TGameState>> StatesOfEveryKind()
{
    std::vector<std::pair<std::string, TGameState>> states;
    for (const pento::TNamedBoard& named : pento::NamedBoards) {
        support::TScriptedGame game(named.Board, 7);
        TGameState s;
        for (int i = 0; i < 40; ++i)
            s = game.Next();
        states.emplace_back(std::string("a game on ") + named.Name, s);
    }
    TPentoGame g;
    EXPECT_EQ(support::Act(g, "holes L@0,0 L@3,3"), "");
    states.emplace_back("the hole chooser, two holes chosen", g.State());
    EXPECT_EQ(support::Act(g, "L@7,7 L@5,1 p0/0@1,2 p6/3@4,4"), "");
    states.emplace_back("four holes chosen and pieces on them", g.State());
    EXPECT_TRUE(g.Paste(pento::Rectangle(4, 16).With(0, 0, true).With(15, 0, true).With(0, 3, true).With(15, 3, true),
                        {{1, 0, 3, 1}, {0, 0, 8, 1}}));
    states.emplace_back("a pasted 4x16 board with holes", g.State());
    {
        support::TScriptedGame game(pento::Board6x10, 11, 400);
        TGameState s;
        while (s.Steps.size() < 350)
            s = game.Next();
        states.emplace_back("a history of 350 steps", s);
        TPentoGame back;
        EXPECT_EQ(back.SetState(s), pento::TStateProblem::None);
        for (int i = 0; i < 120; ++i)
            back.Undo();
        states.emplace_back("120 steps undone in a long history", back.State());
    }
    TGameState locked;
    locked.Board = pento::Board6x10;
    locked.Steps = {{{0, 0, 1, 1}, {4, 0, 5, 3}}, {{0, 0, 1, 1}, {4, 0, 5, 3}, {1, 1, 9, 2}}};
    locked.Step = 1;
    locked.Locked = 1u << 0 | 1u << 4;
    locked.Helped = true;
    locked.ElapsedMs = 123'456'789'012;
    locked.Orientations = {0, 1, 2, 3, 3, 2, 7, 6, 5, 4, 3, 7};
    locked.Challenge = "6x10-hard-48213";
    locked.Daily = "2026-12-18";
    states.emplace_back("a daily challenge: locked pieces, help and a long time", locked);
    TGameState fresh;
    states.emplace_back("a fresh game", fresh);
    return states;
}

}  // namespace

TEST(StoreGameTest, StatesOfEveryKindComeBackEqual)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    EXPECT_FALSE(db.LoadGame().Game);
    for (const auto& [what, state] : StatesOfEveryKind()) {
        ASSERT_EQ(TPentoGame::Check(state), pento::TStateProblem::None) << what;
        ASSERT_TRUE(db.SaveGame(state)) << what;
        EXPECT_EQ(db.LoadGame().Game, state) << what;
        EXPECT_EQ(LoadedFresh(folder), state) << what;
        EXPECT_EQ(StepRows(folder), static_cast<int>(state.Steps.size())) << what;
    }
}

// Every state a long game passes through, saved as the window saves it,
// comes back from a second store: the writing of only what changed leaves
// no stale row behind, across undo, redo, restarts and cut histories.
TEST(StoreGameTest, EveryStateOfALongGameComesBackFromAnotherStore)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    TStore db(folder);
    TStore reader(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    ASSERT_EQ(reader.Open().Result, TOpenResult::Ready);
    support::TScriptedGame game(pento::Board5x12, 3, 30);
    int cuts = 0;
    std::size_t before = 1;
    for (int i = 0; i < 400; ++i) {
        const TGameState s = game.Next();
        cuts += s.Steps.size() < before;
        before = s.Steps.size();
        ASSERT_TRUE(db.SaveGame(s)) << "action " << i;
        const store::TLoaded loaded = reader.LoadGame();
        ASSERT_EQ(loaded.Game, s) << "action " << i;
        ASSERT_FALSE(loaded.Dropped);
    }
    // The script did cut its history, and often.
    EXPECT_GT(cuts, 10);
}

TEST(StoreGameTest, ANewStepAfterUndoLeavesExactlyTheStepsBeforeIt)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    TPentoGame g;
    ASSERT_EQ(support::Act(g, "p0/0@2,1 p1/0@7,4 p2/0@4,3 p3/0@10,2 p4/0@0,4"), "");
    ASSERT_TRUE(db.SaveGame(g.State()));
    ASSERT_EQ(StepRows(folder), 6);
    ASSERT_EQ(support::Act(g, "undo undo undo"), "");
    ASSERT_TRUE(db.SaveGame(g.State()));
    EXPECT_EQ(LoadedFresh(folder), g.State());
    EXPECT_EQ(StepRows(folder), 6);
    ASSERT_EQ(support::Act(g, "p9/0@6,2"), "");
    const TGameState cut = g.State();
    ASSERT_EQ(cut.Steps.size(), 4u);
    ASSERT_TRUE(db.SaveGame(cut));
    EXPECT_EQ(LoadedFresh(folder), cut);
    EXPECT_EQ(StepRows(folder), 4);
    // The same state again writes nothing and is no failure.
    EXPECT_TRUE(db.SaveGame(cut));
    EXPECT_EQ(LoadedFresh(folder), cut);
}

// Two windows on one file: whichever saved last is the saved game, whole.
TEST(StoreGameTest, TwoStoresSavingByTurnsEachLeaveTheirOwnGameWhole)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    TStore a(folder);
    TStore b(folder);
    ASSERT_EQ(a.Open().Result, TOpenResult::Created);
    ASSERT_EQ(b.Open().Result, TOpenResult::Ready);
    support::TScriptedGame gameA(pento::Board6x10, 21, 60);
    support::TScriptedGame gameB(pento::Board3x20, 22, 60);
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 3; ++i) {
            const TGameState s = gameA.Next();
            ASSERT_TRUE(a.SaveGame(s));
            ASSERT_EQ(LoadedFresh(folder), s) << "round " << round;
        }
        const TGameState s = gameB.Next();
        ASSERT_TRUE(b.SaveGame(s));
        ASSERT_EQ(LoadedFresh(folder), s) << "round " << round;
    }
}

TEST(StoreGameTest, AStateThatIsNoGameIsNotSaved)
{
    QTemporaryDir dir;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    TGameState good;
    good.Steps = {{}, {{0, 0, 2, 1}}};
    good.Step = 1;
    ASSERT_TRUE(db.SaveGame(good));
    TGameState bad = good;
    bad.Steps[1][0].Piece = 12;
    EXPECT_FALSE(db.SaveGame(bad));
    EXPECT_TRUE(db.Writable());
    EXPECT_EQ(db.LoadGame().Game, good);
}

TEST(StoreGameTest, AStoreNotOpenedSavesNothingAndReadsNothing)
{
    QTemporaryDir dir;
    TStore db(DataFolder(dir));
    // Before Open.
    EXPECT_FALSE(db.Writable());
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.LoadGame().Game);
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, QDateTime::currentDateTimeUtc(), 1, false}));
    EXPECT_TRUE(db.Integrity().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(DataFolder(dir)));
}

TEST(StoreOpenTest, ADatabaseIsCreatedOnceAndReadyAfter)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/b/data"));
    {
        TStore db(folder);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::Created);
        EXPECT_TRUE(opened.KeptAs.isEmpty());
        EXPECT_EQ(db.Path(), QDir(folder).filePath(QStringLiteral("fivora.db")));
        EXPECT_EQ(db.Integrity(), QLatin1String("ok"));
        // Opened again by the same store.
        EXPECT_EQ(db.Open().Result, TOpenResult::Ready);
    }
    TStore again(folder);
    EXPECT_EQ(again.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(support::RawValue(again.Path(), QStringLiteral("PRAGMA journal_mode")).toString(), QLatin1String("wal"));
    // Nothing but the database (and, while it is open, its WAL and index) in the folder.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& f : files)
        EXPECT_TRUE(f == QLatin1String("fivora.db") || f == QLatin1String("fivora.db-wal") ||
                    f == QLatin1String("fivora.db-shm"))
            << f.toStdString();
}

// A database made by an Open that was killed is left under a name of its
// own; a later Open removes it once it is an hour old, and only then.
TEST(StoreOpenTest, LeftoversOfAKilledOpenAreRemovedOnceOld)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString old = QDir(folder).filePath(QStringLiteral("fivora.db.new-123-abc"));
    const QString recent = QDir(folder).filePath(QStringLiteral("fivora.db.new-456-def"));
    const QString other = QDir(folder).filePath(QStringLiteral("notes.new-1"));
    for (const QString& f : {old, recent, other})
        ASSERT_TRUE(support::WriteBytes(f, "partial"));
    for (const QString& f : {old, other}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    }
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(recent));
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST(StoreRecordTest, CompletionsGiveNewAndFoundAndTheFirstFindOfEachNumber)
{
    QTemporaryDir dir;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    const QDateTime t0 = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    const struct {
        pento::TBoard board;
        int number;
        int minutes;  // after t0
        std::int64_t ms;
        bool helped;
        bool isNew;
        int found;
    } steps[] = {
        {pento::Board6x10, 7, 0, 90'000, true, true, 1},
        {pento::Board6x10, 7, 10, 60'000, false, false, 1},
        {pento::Board6x10, 2, 20, 120'000, false, true, 2},
        {pento::Board5x12, 7, 30, 30'000, false, true, 1},
        {pento::Board8x8Centre, 7, 40, 45'000, false, true, 1},
        {pento::Board6x10, 2, 50, 50'000, true, false, 2},
        {pento::Board6x10, 2339, 60, 200'000, false, true, 3},
    };
    for (const auto& s : steps) {
        const auto recorded = db.RecordSolved({s.board, s.number, t0.addSecs(s.minutes * 60), s.ms, s.helped});
        ASSERT_TRUE(recorded) << s.minutes;
        EXPECT_EQ(recorded->New, s.isNew) << s.minutes;
        EXPECT_EQ(recorded->Found, s.found) << s.minutes;
    }
    const std::vector<store::TFind> finds6x10 = {{2, t0.addSecs(20 * 60), 120'000, false},
                                                 {7, t0, 90'000, true},
                                                 {2339, t0.addSecs(60 * 60), 200'000, false}};
    EXPECT_EQ(db.Finds(pento::Board6x10), finds6x10);
    EXPECT_EQ(db.Finds(pento::Board5x12).size(), 1u);
    EXPECT_EQ(db.Finds(pento::Board8x8Centre).size(), 1u);
    // The same squares, but another board.
    EXPECT_TRUE(db.Finds(pento::Board8x8NoCorners).empty());
    EXPECT_TRUE(db.Finds(pento::Board3x20).empty());
    // Help counts for the find, not for the time: 50 s was helped.
    EXPECT_EQ(db.BestTime(pento::Board6x10), (store::TFind{7, t0.addSecs(10 * 60), 60'000, false}));
    EXPECT_EQ(db.BestTime(pento::Board5x12)->Ms, 30'000);
    EXPECT_FALSE(db.BestTime(pento::Board3x20));
    ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 1, t0, 10, true}));
    EXPECT_FALSE(db.BestTime(pento::Board3x20));
    // A completion earlier in time than the first find, recorded after it, is the first find.
    ASSERT_TRUE(db.RecordSolved({pento::Board6x10, 2339, t0.addSecs(-60), 1'000, true}));
    EXPECT_EQ(db.Finds(pento::Board6x10).back(), (store::TFind{2339, t0.addSecs(-60), 1'000, true}));
    // No completion: none, and nothing written.
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 0, t0, 1, false}));
    EXPECT_FALSE(db.RecordSolved({pento::TBoard{0, 5, 0}, 1, t0, 1, false}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, QDateTime(), 1, false}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, t0, -1, false}));
    EXPECT_EQ(db.Finds(pento::Board6x10).size(), 3u);
    EXPECT_TRUE(db.Writable());
}

// Rows another program (or a fault) put there are passed over; every other row still counts.
TEST(StoreRecordTest, RowsThatAreNoCompletionArePassedOver)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    const QDateTime t0 = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        ASSERT_TRUE(db.RecordSolved({pento::Board6x10, 5, t0, 70'000, false}));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("fivora.db"));
    ASSERT_EQ(support::RawSql(path, {QStringLiteral("INSERT INTO solved (board, number, at, ms, helped) VALUES "
                                                    "('6x10', 0, 0, 10, 0), ('6x10', -3, 0, 10, 0), "
                                                    "('6x10', 4, 0, -10, 0), ('6x10', 4, 0, 10, 2), "
                                                    "('6X10', 9, 0, 10, 0), ('6x10', 8, 0, 20000, 0)")}),
              "");
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Ready);
    const std::vector<store::TFind> finds = db.Finds(pento::Board6x10);
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0].Number, 5);
    EXPECT_EQ(finds[1], (store::TFind{8, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), 20'000, false}));
    EXPECT_EQ(db.BestTime(pento::Board6x10)->Number, 8);
    const auto recorded = db.RecordSolved({pento::Board6x10, 4, t0, 1, false});
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(recorded->New);
    EXPECT_EQ(recorded->Found, 3);
}

TEST(StoreChallengeTest, DistinctCodesAreCountedAndDailyStreaksEndTodayOrYesterday)
{
    const QDate today(2024, 6, 15);
    const struct {
        const char* what;
        std::vector<int> daysAgo;  // daily challenges solved, days before today
        int streak;
    } cases[] = {
        {"none", {}, 0},
        {"today", {0}, 1},
        {"yesterday, today not yet", {1}, 1},
        {"the last three days", {0, 1, 2}, 3},
        {"a gap ends it", {1, 2, 4, 5, 6}, 2},
        {"today after a gap", {0, 2, 3}, 1},
        {"the day before yesterday only", {2}, 0},
        {"twice on one day", {0, 0, 1}, 2},
        {"a day still to come counts for nothing", {-1}, 0},
        {"across a month's end", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 17},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        TStore db(DataFolder(dir));
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        for (int ago : c.daysAgo)
            ASSERT_TRUE(db.RecordChallenge({QStringLiteral("D-%1").arg(ago), QDateTime(today.addDays(-ago), QTime(9, 0), Qt::UTC),
                                            1000, false, today.addDays(-ago)}));
        // Challenges that are not daily ones count for no streak.
        ASSERT_TRUE(db.RecordChallenge({QStringLiteral("plain"), QDateTime(today, QTime(8, 0), Qt::UTC), 1, true, QDate()}));
        ASSERT_TRUE(db.RecordChallenge({QStringLiteral("plain"), QDateTime(today, QTime(8, 1), Qt::UTC), 1, false, QDate()}));
        EXPECT_EQ(db.DailyStreak(today), c.streak) << c.what;
        std::set<int> distinct(c.daysAgo.begin(), c.daysAgo.end());
        EXPECT_EQ(db.ChallengesSolved(), static_cast<int>(distinct.size()) + 1) << c.what;
    }
}

TEST(StoreChallengeTest, AChallengeWithoutACodeIsRefused)
{
    QTemporaryDir dir;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    EXPECT_FALSE(db.RecordChallenge({QString(), QDateTime::currentDateTimeUtc(), 1, false, QDate()}));
    EXPECT_FALSE(db.RecordChallenge({QStringLiteral("c"), QDateTime(), 1, false, QDate()}));
    EXPECT_EQ(db.ChallengesSolved(), 0);
    EXPECT_TRUE(db.Writable());
}

TEST(StoreSettingTest, SettingsAreKeptAndReplaced)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        EXPECT_FALSE(db.Setting(QStringLiteral("board")));
        ASSERT_TRUE(db.SetSetting(QStringLiteral("board"), QStringLiteral("6x10")));
        ASSERT_TRUE(db.SetSetting(QStringLiteral("board"), QStringLiteral("8x8/0000001818000000")));
        ASSERT_TRUE(db.SetSetting(QStringLiteral("name"), QString()));
        ASSERT_TRUE(db.SetSetting(QStringLiteral("ünïcode"), QStringLiteral("✓")));
    }
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(db.Setting(QStringLiteral("board")), QStringLiteral("8x8/0000001818000000"));
    EXPECT_EQ(db.Setting(QStringLiteral("name")), QString(""));
    EXPECT_EQ(db.Setting(QStringLiteral("ünïcode")), QStringLiteral("✓"));
    EXPECT_FALSE(db.Setting(QStringLiteral("Board")));
}

// The probe prints what the store keeps, the board lettered as fivora-solve letters it.
TEST(StoreProbeTest, PrintsTheCurrentBoardTheStepAndTheIntegrity)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a folder with spaces"));
    TPentoGame g;
    ASSERT_EQ(support::Act(g, "grid8x8c p0/0@2,1 p1/1@0,2 p6/0@6,6 p9/0@5,1 undo"), "");
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        ASSERT_TRUE(db.SaveGame(g.State()));
    }
    const std::optional<solve::TPosition> position = solve::PositionFromGame(g);
    ASSERT_TRUE(position);
    QProcess probe;
    probe.start(QStringLiteral(STORE_PROBE), {folder});
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(),
              solve::PositionText(*position) + "step 3 of 5\nintegrity ok\n");
}

// With --finds, a board's solutions in the record, whatever game is saved:
// each number once, helped as its first completion was, no other board's.
TEST(StoreProbeTest, PrintsTheSolutionsOfABoardInTheRecord)
{
    QTemporaryDir dir;
    const QString folder = DataFolder(dir);
    const QDateTime t0 = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 2, t0, 1'000, false}));
        ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 1, t0.addSecs(60), 1'000, true}));
        ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 2, t0.addSecs(120), 1'000, true}));
        ASSERT_TRUE(db.RecordSolved({pento::Board8x8Centre, 5, t0, 1'000, false}));
        ASSERT_TRUE(db.RecordSolved({pento::Board8x8NoCorners, 6, t0, 1'000, false}));
    }
    const struct {
        const char* board;
        const char* says;
    } cases[] = {
        {"3x20", "solution 1 helped\nsolution 2\n"},
        {"8x8/0000001818000000", "solution 5\n"},
        {"6x10", ""},
    };
    for (const auto& c : cases) {
        QProcess probe;
        probe.start(QStringLiteral(STORE_PROBE), {QStringLiteral("--finds"), QString::fromLatin1(c.board), folder});
        ASSERT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitCode(), 0) << c.board << ": " << probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(), std::string(c.says) + "integrity ok\n") << c.board;
    }
}

TEST(StoreProbeTest, SaysInOneLineWhyThereIsNothingToPrint)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const QString none = dir.filePath(QStringLiteral("none"));
    ASSERT_TRUE(QDir().mkpath(empty));
    {
        TStore db(dir.filePath(QStringLiteral("no-game")));
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    }
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{}, "usage"},
        {{empty, none}, "usage"},
        {{empty}, "no database"},
        {{none}, "no database"},
        {{dir.filePath(QStringLiteral("no-game"))}, "no game is saved"},
        {{QStringLiteral("--finds"), empty}, "usage"},
        {{QStringLiteral("--find"), QStringLiteral("3x20"), empty}, "usage"},
        {{QStringLiteral("--finds"), QStringLiteral("3X20"), empty}, "no board key"},
        {{QStringLiteral("--finds"), QStringLiteral("3x20"), none}, "no database"},
    };
    for (const auto& c : cases) {
        QProcess probe;
        probe.start(QStringLiteral(STORE_PROBE), c.arguments);
        ASSERT_TRUE(probe.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(probe.readAllStandardError());
        EXPECT_NE(probe.exitCode(), 0) << c.says;
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << err.toStdString();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(probe.readAllStandardOutput().isEmpty()) << c.says;
    }
    // It made no database where there was none.
    EXPECT_FALSE(QFileInfo::exists(QDir(empty).filePath(QStringLiteral("fivora.db"))));
    EXPECT_FALSE(QFileInfo::exists(none));
}
