// Challenges: one way to finish, checked against the reference; the pieces
// each level leaves to place; codes, dates and positions pinned, so that no
// later version makes another challenge of the same code.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "solve/Challenge.h"
#include "solve/Solver.h"
#include "support/DancingLinks.h"

using solve::TChallengeKey;
using solve::TLevel;

namespace {

// Codes are parsed into keys, keys are made into challenges from the board's tiling table, and the
// finished positions are checked from several sides. The dlx solver counts the completions of a
// spread of seeds, and CountCompletions does the same for the first 1000 seeds of each level.
// Further tests hold fixed codes to fixed positions and dates to fixed codes, and follow the
// levels through a week. The last ones send codes through parsing and writing, with both good and
// malformed text.
constexpr TLevel Levels[] = {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert};

// A failure comes back as words instead of stopping the test, so the comparison at the caller
// shows which step failed; neither text can equal a board.
std::string PositionOf(const std::string& code)
{
    const auto key = solve::ParseChallengeCode(code).Key;
    if (!key)
        return "no code";
    // The table's shared pointer is a temporary that lives to the end of this statement, long
    // enough for the whole call.
    const auto c = solve::MakeChallenge(*solve::Table(key->Board), *key);
    return c ? solve::PositionText(c->Position()) : "no challenge";
}

}  // namespace

TEST(ChallengeTest, EveryChallengeHasOneWayToFinishByTheReference)
{
    for (const pento::TNamedBoard& named : pento::NamedBoards)
        for (TLevel level : Levels) {
            // The reference takes longest with few pieces locked.
            const unsigned seeds = level == TLevel::Expert ? 60 : 200;
            // Each named board gets 3 x 200 + 60 = 660 challenges here.
            for (unsigned seed = 0; seed < seeds; ++seed) {
                // The factor spreads the few seeds over the range 0 to 99999: seed 100 gives
                // 99700, and 101 gives 100697, which wraps to 697. It shares no divisor with
                // 100000, so no seed comes twice.
                const TChallengeKey key{named.Board, level, seed * 997 % solve::SeedCount};
                // Puts the code into the message of every failure in this round, so the checks
                // below need no text of their own.
                SCOPED_TRACE(solve::ChallengeCode(key));
                const auto c = solve::MakeChallenge(*solve::Table(named.Board), key);
                ASSERT_TRUE(c);
                std::string only;
                const std::int64_t n = dlx::Completions(named.Board.Rows, named.Board.Cols, solve::Letters(c->Position()),
                                                        [&only](const std::string& letters) {
                                                            only = letters;
                                                            return true;
                                                        });
                // Must come before the comparison: with no completion the string would still be
                // empty, and with several it would hold just the last one reported.
                ASSERT_EQ(n, 1);
                EXPECT_EQ(only, solve::Letters(c->Tiling));
            }
        }
}

TEST(ChallengeTest, EachLevelLeavesItsPiecesToPlace)
{
    for (const pento::TNamedBoard& named : pento::NamedBoards) {
        // Held across all levels, so the 4000 challenges of a board read one table.
        const auto table = solve::Table(named.Board);
        for (TLevel level : Levels)
            for (unsigned seed = 0; seed < 1000; ++seed) {
                const TChallengeKey key{named.Board, level, seed};
                const auto c = solve::MakeChallenge(*table, key);
                ASSERT_TRUE(c) << solve::ChallengeCode(key);
                // Expert has no fixed number of free pieces, only more than Hard. In the pinned
                // positions below, the hard one locks U, W, V and Y and leaves 8 of the 12 pieces;
                // the expert one locks W alone and leaves 11.
                if (level == TLevel::Expert)
                    ASSERT_GT(c->FreeCount(), solve::FreePieces(TLevel::Hard)) << solve::ChallengeCode(key);
                else
                    ASSERT_EQ(c->FreeCount(), solve::FreePieces(level)) << solve::ChallengeCode(key);
                // The locked pieces lie where one of the board's tilings has them.
                ASSERT_TRUE(c->Tiling.Complete());
                // Solutions are numbered from 1, so a positive number shows that the table knows
                // the tiling.
                ASSERT_GT(table->Number(c->Tiling), 0);
                // A limit of 2 is enough to tell one way from several; a limit of 1 could not show
                // a second.
                ASSERT_EQ(solve::CountCompletions(*table, c->Position(), 2), 1) << solve::ChallengeCode(key);
            }
    }
}

// Written down once from this version: a later one must make the same.
TEST(ChallengeTest, CodesAndDatesArePinned)
{
    // Letters are locked pieces, dots the squares still to fill.
    EXPECT_EQ(PositionOf("6x10-hard-48213"), ".UU.......\n"
                                             ".U..WW....\n"
                                             ".UU..WW...\n"
                                             "......W..V\n"
                                             "...Y.....V\n"
                                             ".YYYY..VVV\n");
    EXPECT_EQ(PositionOf("8x8c-expert-7"), "........\n"
                                           "........\n"
                                           "........\n"
                                           "...##...\n"
                                           "WW.##...\n"
                                           ".WW.....\n"
                                           "..W.....\n"
                                           "........\n");
    EXPECT_EQ(PositionOf("3x20-easy-0"), "UUX....YYYY.TF...VVV\n"
                                         "UXXX.....Y..TFFF..LV\n"
                                         "UUXIIIII...TTTFLLLLV\n");
    // A board of the menu's named by its key is the same challenge.
    EXPECT_EQ(PositionOf("8x8/0000001818000000-medium-12"), PositionOf("8x8c-medium-12"));
    // Pins the text as well, since the comparison above would also hold if both codes failed with
    // the same words.
    EXPECT_EQ(PositionOf("8x8c-medium-12"), "L.WYYYY.\n"
                                            "L.WWY...\n"
                                            "L..WW...\n"
                                            "LL.##...\n"
                                            "PPP##...\n"
                                            "VPPT....\n"
                                            "VTTT....\n"
                                            "VVVT....\n");
    // A null code marks a day that must have a challenge without saying which. The rows show easy
    // on Monday and Tuesday, medium on Wednesday and Thursday, hard on Friday (1 January 2027) and
    // Saturday, and expert on Sunday.
    const struct {
        int year, month, day;
        const char* code;
    } days[] = {{2026, 12, 14, "6x10-easy-79609"},    // a Monday
                {2026, 12, 15, "8x8c-easy-51398"},
                {2026, 12, 16, "5x12-medium-23187"},
                {2026, 12, 17, "8x8f-medium-94976"},
                {2026, 12, 19, "8x8n-hard-89930"},
                {2026, 12, 20, "6x10-expert-49550"},  // a Sunday
                {2027, 1, 1, "6x10-hard-97224"},
                {2028, 2, 29, nullptr}};
    for (const auto& d : days) {
        const auto key = solve::DailyChallenge(d.year, d.month, d.day);
        ASSERT_TRUE(key);
        if (d.code) {
            EXPECT_EQ(solve::ChallengeCode(*key), d.code);
        }
    }
    // The same code twice is the same challenge.
    const TChallengeKey key{pento::Board8x8NoCorners, TLevel::Hard, 31337};
    const auto a = solve::MakeChallenge(*solve::Table(key.Board), key);
    const auto b = solve::MakeChallenge(*solve::Table(key.Board), key);
    ASSERT_TRUE(a && b);
    // Both parts are compared because one tiling with other pieces locked would be another
    // challenge.
    EXPECT_EQ(a->Tiling, b->Tiling);
    EXPECT_EQ(a->Locked, b->Locked);
}

TEST(ChallengeTest, DaysFollowTheWeek)
{
    // Monday the easiest, Sunday the hardest.
    TLevel last = TLevel::Easy;
    // The days may share a level but never fall back. The casts rely on the values of TLevel
    // rising with difficulty.
    for (int day = 14; day <= 20; ++day) {
        const auto key = solve::DailyChallenge(2026, 12, day);
        ASSERT_TRUE(key);
        EXPECT_GE(static_cast<int>(key->Level), static_cast<int>(last)) << day;
        last = key->Level;
    }
    // After the loop this is Sunday's level.
    EXPECT_EQ(last, TLevel::Expert);
    for (const auto& bad : {std::array{2026, 2, 29}, std::array{2026, 13, 1}, std::array{2026, 4, 31},
                            std::array{0, 1, 1}, std::array{2026, 0, 10}})
        EXPECT_FALSE(solve::DailyChallenge(bad[0], bad[1], bad[2])) << bad[0] << "-" << bad[1] << "-" << bad[2];
    EXPECT_EQ(solve::ParseDate("2024-02-29"), (solve::TDate{2024, 2, 29}));
    // Months and days need two digits, and nothing may stand before or after the date, not even a
    // sign that a number parser might accept. 1900 divides by 100 but not by 400, so it was no
    // leap year.
    for (const char* bad : {"2023-02-29", "2026-1-01", "2026-01-1", "20260101", "2026-01-01 ", "+026-01-01", "", "1900-02-29"})
        EXPECT_FALSE(solve::ParseDate(bad)) << bad;
}

TEST(ChallengeTest, CodesThatAreNoChallenge)
{
    // The rows fit a split at the first two dashes, with the rest taken as the seed:
    // "6x10-hard-1-2" has the seed "1-2" and fails there, while "6x10--1" has an empty level. Too
    // few dashes or an empty board is a Form problem. Case is reported only where lower case would
    // give a usable board, so "6X11" stays a Board problem. "099999" is refused although its value
    // is in range.
    const struct {
        const char* code;
        solve::TCodeProblem problem;
        const char* board = "";  // as codes write it, for a board in the wrong case
    } cases[] = {
        {"6x10-hard-48213", solve::TCodeProblem::None},
        {"6x10-HARD-7", solve::TCodeProblem::None},
        {"8x8/0000001818000000-easy-0", solve::TCodeProblem::None},
        {"6x10-hard-099999", solve::TCodeProblem::Seed},
        {"6x10-hard", solve::TCodeProblem::Form},
        {"hard-48213", solve::TCodeProblem::Form},
        {"", solve::TCodeProblem::Form},
        {"-easy-1", solve::TCodeProblem::Form},
        {"6x11-easy-1", solve::TCodeProblem::Board},
        {"8x8-easy-1", solve::TCodeProblem::Board},
        {"8x8/0000000000000001-easy-1", solve::TCodeProblem::Board},
        {"7x9/0000000000000007-easy-1", solve::TCodeProblem::None},
        {"6X10-HARD-48213", solve::TCodeProblem::Case, "6x10"},
        {"8X8C-easy-1", solve::TCodeProblem::Case, "8x8c"},
        {"8X8/0000001818000000-easy-0", solve::TCodeProblem::Case, "8x8/0000001818000000"},
        {"8x8/00000000000000F0-easy-0", solve::TCodeProblem::Case, "8x8/00000000000000f0"},
        {"6X11-easy-1", solve::TCodeProblem::Board},
        {"8X8-easy-1", solve::TCodeProblem::Board},
        {"6x10-tricky-1", solve::TCodeProblem::Level},
        {"6x10--1", solve::TCodeProblem::Level},
        {"6x10-easy-", solve::TCodeProblem::Seed},
        {"6x10-easy-100000", solve::TCodeProblem::Seed},
        {"6x10-easy--1", solve::TCodeProblem::Seed},
        {"6x10-hard--5", solve::TCodeProblem::Seed},
        {"6x10-hard-5-", solve::TCodeProblem::Seed},
        {"6x10-hard-1-2", solve::TCodeProblem::Seed},
        {"6x10-easy-+1", solve::TCodeProblem::Seed},
        {"6x10-easy-1x", solve::TCodeProblem::Seed},
        {"6x10-easy-1 ", solve::TCodeProblem::Seed},
    };
    for (const auto& c : cases) {
        const solve::TParsedCode parsed = solve::ParseChallengeCode(c.code);
        EXPECT_EQ(parsed.Problem, c.problem) << c.code;
        EXPECT_EQ(parsed.Key.has_value(), c.problem == solve::TCodeProblem::None) << c.code;
        // Checked in every row: the board's spelling is given for Case problems and is empty
        // otherwise.
        EXPECT_EQ(parsed.Board, c.board) << c.code;
    }
    // Codes come back as they were written, the level in lower case.
    const auto key = solve::ParseChallengeCode("6x10-HARD-7").Key;
    ASSERT_TRUE(key);
    EXPECT_EQ(solve::ChallengeCode(*key), "6x10-hard-7");
}

// Every board by its name or its key, every level and seeds at both ends
// read back as the key they were written from.
TEST(ChallengeTest, EveryCodeReadsBackAsItsKey)
{
    // A board of no name is written by its key.
    std::vector<pento::TBoard> boards{pento::Rectangle(7, 9).With(0, 0, true).With(1, 0, true).With(2, 0, true)};
    // If this board had a name, its code would use that and no code written by key would be read
    // back here.
    ASSERT_EQ(pento::NameOf(boards[0]), nullptr);
    for (const pento::TNamedBoard& named : pento::NamedBoards)
        boards.push_back(named.Board);
    for (const pento::TBoard& board : boards)
        for (TLevel level : Levels)
            for (std::uint32_t seed : {0u, 7u, 48213u, solve::SeedCount - 1}) {
                const TChallengeKey key{board, level, seed};
                const std::string code = solve::ChallengeCode(key);
                const solve::TParsedCode parsed = solve::ParseChallengeCode(code);
                EXPECT_EQ(parsed.Problem, solve::TCodeProblem::None) << code;
                // An empty optional equals no key, so a failed parse is reported here without
                // being dereferenced.
                EXPECT_EQ(parsed.Key, key) << code;
            }
}
