// The pieces to take off a dead position: hand-made positions and a brute force over every set.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/SolveCommand.h"
#include "solve/Advice.h"
#include "solve/Blocking.h"
#include "solve/Solver.h"
#include "support/RandomPosition.h"

using namespace solve;

namespace {

TPosition Parse(const std::string& text)
{
    const TParsed parsed = ParseBoardText(text);
    EXPECT_TRUE(parsed.Position) << cli::ParseErrorText(parsed.Error);
    return parsed.Position ? *parsed.Position : EmptyPosition(pento::Board6x10);
}

// "UN": bit n for each piece n named.
unsigned Bits(const std::string& letters)
{
    unsigned bits = 0;
    for (char c : letters)
        bits |= 1u << pento::PieceOfLetter(c);
    return bits;
}

std::string LettersOf(unsigned bits)
{
    std::string letters;
    for (int p = 0; p < PieceCount; ++p)
        if (bits >> p & 1)
            letters += pento::PieceTable[p].Letter;
    return letters;
}

TPosition Without(TPosition position, unsigned pieces)
{
    for (int p = 0; p < PieceCount; ++p)
        if (pieces >> p & 1)
            position.Placement[static_cast<std::size_t>(p)] = -1;
    return position;
}

std::int64_t WaysWithout(const TTilingTable& table, const TPosition& position, unsigned pieces)
{
    return Finish(table, Without(position, pieces), true).Ways;
}

unsigned PlacedBits(const TPosition& position)
{
    unsigned bits = 0;
    for (int p = 0; p < PieceCount; ++p)
        if (position.Placed(p))
            bits |= 1u << p;
    return bits;
}

// Every set of the unlocked placed pieces, smallest first and in ascending
// order within a size, each judged by Finish.
std::optional<TBlocking> TryEverySet(const TTilingTable& table, const TPosition& position, unsigned locked)
{
    const unsigned removable = PlacedBits(position) & ~locked;
    for (int size = 1; size <= std::popcount(removable); ++size) {
        std::optional<TBlocking> best;
        for (unsigned set = 1; set < 1u << PieceCount; ++set) {
            if (std::popcount(set) != size || (set & ~removable))
                continue;
            const std::int64_t ways = WaysWithout(table, position, set);
            if (ways > 0 && (!best || ways > best->Ways))
                best = TBlocking{set, ways};
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

// Some pieces of a random tiling where it has them, then random pieces
// where they fit until the position has no completion, then up to three
// more where they fit, so that it may take more than one piece to mend.
TPosition RandomDeadPosition(const TTilingTable& table, std::mt19937& rng)
{
    const auto g = Geometry(table.Board());
    std::vector<std::size_t> fits;
    // Puts a random free piece where it fits; false when none fits.
    const auto putOne = [&](TPosition& position) {
        fits.clear();
        const TMask occupied = position.Occupied();
        for (std::size_t i = 0; i < g->Placements.size(); ++i)
            if (!position.Placed(g->Placements[i].Piece) && !(g->Placements[i].Mask & occupied))
                fits.push_back(i);
        if (fits.empty())
            return false;
        const std::size_t i = fits[std::uniform_int_distribution<std::size_t>(0, fits.size() - 1)(rng)];
        position.Placement[static_cast<std::size_t>(g->Placements[i].Piece)] = static_cast<std::int16_t>(i);
        return true;
    };
    for (;;) {
        const TPosition tiling =
            table.Tiling(std::uniform_int_distribution<int>(0, table.TilingCount() - 1)(rng));
        std::array<int, PieceCount> pieces;
        std::iota(pieces.begin(), pieces.end(), 0);
        std::shuffle(pieces.begin(), pieces.end(), rng);
        TPosition position = EmptyPosition(table.Board());
        const int fromTiling = std::uniform_int_distribution<int>(0, 6)(rng);
        for (int k = 0; k < fromTiling; ++k) {
            const auto p = static_cast<std::size_t>(pieces[static_cast<std::size_t>(k)]);
            position.Placement[p] = tiling.Placement[p];
        }
        // Short of complete, a position with a completion has room for the
        // completion's next piece.
        while (!position.Complete() && CountCompletions(table, position, 1) > 0)
            putOne(position);
        // The random pieces may have finished the board instead: draw again.
        if (position.Complete())
            continue;
        for (int more = std::uniform_int_distribution<int>(0, 3)(rng); more > 0 && putOne(position); --more) {
        }
        return position;
    }
}

// Three pieces of a solution and an X that shuts the corner square in.
const char* const XShutsCornerIn = "IIIIIYYYYUUU\n"
                                   ".......Y.U.U\n"
                                   ".X..........\n"
                                   "XXX.........\n"
                                   ".X..........\n";

// Either the L goes, or the U and the N both do.
const char* const LOrUAndN = "...LLLL..UUU\n"
                             "......L..U.U\n"
                             "............\n"
                             "...NNN......\n"
                             ".....NN.....\n";

}  // namespace

TEST(BlockingTest, HandMadeDeadPositions)
{
    const auto table = Table(pento::Board5x12);
    const struct {
        const char* What;
        const char* Picture;
        const char* Locked;
        std::optional<std::string> Taken;
        // Another set of the same size that also finishes, and that the
        // other rule would choose: fewer ways but the lower bits, or as
        // many ways and the higher bits.
        const char* Other;
    } cases[] = {
        {"one wrong piece", XShutsCornerIn, "", "X", ""},
        {"two wrong pieces: the X and the W shut a corner each",
         "IIIIIYYYYUUU\n"
         ".......Y.U.U\n"
         ".X.........W\n"
         "XXX.......WW\n"
         ".X.......WW.\n",
         "", "XW", ""},
        {"the one wrong piece locked", XShutsCornerIn, "X", std::nullopt, ""},
        {"one piece rather than two", LOrUAndN, "", "L", ""},
        {"the one piece locked: two others", LOrUAndN, "L", "UN", ""},
        {"the one piece and one of the others locked", LOrUAndN, "LU", std::nullopt, ""},
        {"either piece will do: the one that leaves more ways, not the lower bit",
         ".........TTT\n"
         ".LLLL.....T.\n"
         ".L........T.\n"
         "............\n"
         "............\n",
         "", "L", "T"},
        {"either piece will do, as many ways each: the lower bit",
         "............\n"
         ".......VNNN.\n"
         ".......V..NN\n"
         ".......VVV..\n"
         "............\n",
         "", "V", "N"},
        {"a position with completions",
         "IIIIIYYYYUUU\n"
         ".......Y.U.U\n"
         "............\n"
         "............\n"
         "............\n",
         "", std::nullopt, ""},
        {"an empty board",
         "............\n"
         "............\n"
         "............\n"
         "............\n"
         "............\n",
         "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TPosition position = Parse(c.Picture);
        const auto found = BlockingPieces(*table, position, Bits(c.Locked));
        ASSERT_EQ(found.has_value(), c.Taken.has_value()) << (found ? LettersOf(found->Pieces) : "");
        if (!found)
            continue;
        EXPECT_EQ(LettersOf(found->Pieces), *c.Taken);
        EXPECT_GT(found->Ways, 0);
        EXPECT_EQ(found->Ways, WaysWithout(*table, position, found->Pieces));
        if (*c.Other) {
            const std::int64_t other = WaysWithout(*table, position, Bits(c.Other));
            EXPECT_GT(other, 0);
            EXPECT_TRUE(other < found->Ways ? Bits(c.Other) < found->Pieces
                                            : other == found->Ways && Bits(c.Other) > found->Pieces)
                << c.Other << " leaves " << other;
        }
    }
}

TEST(BlockingTest, NoneForASolvedOrInvalidPositionOrAnotherBoards)
{
    const auto table = Table(pento::Board6x10);
    const TPosition solved = table->Solution(1);
    // The X put over the I's second square; the I alone would finish.
    TPosition overlapping = Parse("IIIII.....\n"
                                  "..........\n"
                                  "..........\n"
                                  "..........\n"
                                  "..........\n"
                                  "..........\n");
    const auto x = static_cast<std::size_t>(pento::PieceOfLetter('X'));
    overlapping.Placement[x] = Parse(".X........\n"
                                     "XXX.......\n"
                                     ".X........\n"
                                     "..........\n"
                                     "..........\n"
                                     "..........\n")
                                   .Placement[x];
    ASSERT_FALSE(overlapping.Valid());
    ASSERT_GT(WaysWithout(*table, overlapping, Bits("X")), 0);
    const TPosition deadOn5x12 = Parse(".X..........\n"
                                       "XXX.........\n"
                                       ".X..........\n"
                                       "............\n"
                                       "............\n");
    ASSERT_TRUE(BlockingPieces(*Table(pento::Board5x12), deadOn5x12, 0));

    EXPECT_FALSE(BlockingPieces(*table, solved, 0));
    EXPECT_FALSE(BlockingPieces(*table, overlapping, 0));
    EXPECT_FALSE(BlockingPieces(*table, deadOn5x12, 0));
}

TEST(BlockingTest, AgreesWithTryingEverySetInOrderOfSize)
{
    for (const pento::TBoard* board : {&pento::Board6x10, &pento::Board5x12, &pento::Board8x8FourHoles}) {
        SCOPED_TRACE(pento::NameOf(*board));
        const auto table = Table(*board);
        std::mt19937 rng(support::SeedOf(*board));
        for (int n = 0; n < 10; ++n) {
            const TPosition dead = RandomDeadPosition(*table, rng);
            ASSERT_EQ(Finish(*table, dead, true).Ways, 0) << PositionText(dead);
            // Each placed piece locked with one chance in three.
            unsigned locked = 0;
            for (int p = 0; p < PieceCount; ++p)
                if (dead.Placed(p) && std::uniform_int_distribution<int>(0, 2)(rng) == 0)
                    locked |= 1u << p;
            for (const unsigned lock : {0u, locked}) {
                SCOPED_TRACE(PositionText(dead) + "locked " + LettersOf(lock));
                EXPECT_EQ(BlockingPieces(*table, dead, lock), TryEverySet(*table, dead, lock));
            }
        }
    }
}
