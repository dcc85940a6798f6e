// Challenges: a tiling of a board with some of its pieces locked in place,
// so that the free pieces go back in exactly one way; codes and daily ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solve/Table.h"

namespace solve {

enum class TLevel : std::uint8_t { Easy, Medium, Hard, Expert };
constexpr int LevelCount = 4;
// "easy", "medium", "hard", "expert": as codes write them.
const char* LevelName(TLevel level);

// The number of pieces to place at each level; Expert gives as many as one
// answer allows for the tiling it is made from, always more than Hard.
constexpr int FreePieces(TLevel level)
{
    return level == TLevel::Easy ? 4 : level == TLevel::Medium ? 6 : 8;
}

// What makes a challenge, and what its code names: "6x10-hard-48213".
struct TChallengeKey {
    TBoard Board = pento::Board6x10;
    TLevel Level = TLevel::Easy;
    std::uint32_t Seed = 0;  // 0..99999
    bool operator==(const TChallengeKey&) const = default;
};
constexpr std::uint32_t SeedCount = 100000;

// The board as a named board's name ("6x10", "8x8c") or, for any other,
// its key ("8x8/0000001818000000"), then the level and the seed. No name or
// key holds a '-'.
std::string ChallengeCode(const TChallengeKey& key);

// Why a code is no challenge's.
enum class TCodeProblem {
    None,
    Form,   // not BOARD-LEVEL-SEED
    Board,  // no board, or not one of 60 open squares
    Case,   // a board that codes write in lower case ("6X10")
    Level,  // not easy, medium, hard or expert
    Seed,   // not a number from 0 to 99999
};
struct TParsedCode {
    std::optional<TChallengeKey> Key;
    TCodeProblem Problem = TCodeProblem::None;
    // With Case, the board as codes write it ("6x10"); empty otherwise.
    std::string Board;
};
// Reads a code as ChallengeCode writes it (the level in either case). The
// board runs to the first '-' and the level to the next; the rest is the
// seed, so that "6x10-easy--1" is a bad seed. The first part that is wrong
// is the problem.
TParsedCode ParseChallengeCode(std::string_view code);

// A challenge: the tiling it is made from and the pieces locked in place
// (bit n for piece n). Its position, the locked pieces alone, has exactly
// one completion: the tiling.
struct TChallenge {
    TChallengeKey Key;
    TPosition Tiling;
    unsigned Locked = 0;
    // The locked pieces where the tiling has them.
    TPosition Position() const;
    int FreeCount() const;
};

// The challenge of a key, the same on every machine and in every version:
// the draws come from std::mt19937_64's own output, seeded by the key, and
// tilings are taken in the table's order. None when the board has no
// tiling. The table must be the key's board's.
std::optional<TChallenge> MakeChallenge(const TTilingTable& table, const TChallengeKey& key);

// The daily challenge of a date (year, month 1..12, day 1..31): its board
// and level follow the day of the week, Monday the easiest, Sunday the
// hardest; its seed comes from the date. None for a date that is no date.
std::optional<TChallengeKey> DailyChallenge(int year, int month, int day);
// Reads "YYYY-MM-DD"; none for anything else or a date that does not exist.
struct TDate {
    int Year = 0, Month = 0, Day = 0;
    bool operator==(const TDate&) const = default;
};
std::optional<TDate> ParseDate(std::string_view text);

}  // namespace solve
