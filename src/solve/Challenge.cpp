// Making challenges: a tiling drawn from the table, and the least set of its
// pieces that leaves it the only way to finish.
#include "solve/Challenge.h"

#include <bit>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>
#include <vector>

namespace solve {

namespace {

constexpr const char* LevelNames[LevelCount] = {"easy", "medium", "hard", "expert"};
constexpr unsigned AllPieces = (1u << PieceCount) - 1;

// FNV-1a: a hash whose value no compiler or library changes.
std::uint64_t Fnv1a(std::string_view text)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// Draws below n from the generator's raw output, the same everywhere.
std::uint64_t Draw(std::mt19937_64& rng, std::uint64_t n)
{
    return rng() % n;
}

// The sets of pieces in which the other tilings differ from tiling i, with
// every set that holds a smaller one left out: the locked pieces must meet
// each of them, or some other tiling keeps every locked piece too.
std::vector<unsigned> Differences(const TTilingTable& table, int i)
{
    std::vector<bool> seen(AllPieces + 1, false);
    const TPosition mine = table.Tiling(i);
    for (int j = 0; j < table.TilingCount(); ++j) {
        if (j == i)
            continue;
        const TPosition other = table.Tiling(j);
        unsigned d = 0;
        for (int p = 0; p < PieceCount; ++p)
            if (other.Placement[static_cast<std::size_t>(p)] != mine.Placement[static_cast<std::size_t>(p)])
                d |= 1u << p;
        seen[d] = true;
    }
    std::vector<unsigned> all;
    for (unsigned d = 1; d <= AllPieces; ++d)
        if (seen[d])
            all.push_back(d);
    std::stable_sort(all.begin(), all.end(), [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
    std::vector<unsigned> least;
    for (unsigned d : all) {
        bool holdsOne = false;
        for (unsigned m : least)
            holdsOne = holdsOne || (d & m) == m;
        if (!holdsOne)
            least.push_back(d);
    }
    return least;
}

// ASCII only: a code's letters do not follow the locale.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The board of 60 open squares a code's board part names, by name or by key.
std::optional<TBoard> CodeBoard(std::string_view text)
{
    std::optional<TBoard> board = pento::NamedBoard(text);
    if (!board)
        board = pento::ParseBoardKey(text);
    if (board && !board->Playable())
        board.reset();
    return board;
}

bool MeetsAll(unsigned locked, const std::vector<unsigned>& differences)
{
    for (unsigned d : differences)
        if (!(locked & d))
            return false;
    return true;
}

// The locked sets of `count` pieces that leave tiling i the only completion,
// in ascending order of their bits.
std::vector<unsigned> LockedSets(const std::vector<unsigned>& differences, int count)
{
    std::vector<unsigned> sets;
    for (unsigned locked = 0; locked <= AllPieces; ++locked)
        if (std::popcount(locked) == count && MeetsAll(locked, differences))
            sets.push_back(locked);
    return sets;
}

}  // namespace

const char* LevelName(TLevel level)
{
    return LevelNames[static_cast<int>(level) % LevelCount];
}

std::string ChallengeCode(const TChallengeKey& key)
{
    const char* name = pento::NameOf(key.Board);
    return (name ? std::string(name) : pento::BoardKey(key.Board)) + "-" + LevelName(key.Level) + "-" +
           std::to_string(key.Seed);
}

TParsedCode ParseChallengeCode(std::string_view code)
{
    TParsedCode result;
    // No board's name or key holds a '-', no level either: a '-' after the
    // second one belongs to the seed.
    const std::size_t first = code.find('-');
    const std::size_t second = first == std::string_view::npos ? first : code.find('-', first + 1);
    if (first == 0 || second == std::string_view::npos) {
        result.Problem = TCodeProblem::Form;
        return result;
    }
    const std::string_view boardText = code.substr(0, first);
    const std::string_view levelText = code.substr(first + 1, second - first - 1);
    const std::string_view seedText = code.substr(second + 1);

    TChallengeKey key;
    if (const auto board = CodeBoard(boardText)) {
        key.Board = *board;
    } else {
        std::string lower(boardText);
        std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
        const auto lowered = CodeBoard(lower);
        result.Problem = lowered ? TCodeProblem::Case : TCodeProblem::Board;
        if (lowered)
            result.Board = lower;
        return result;
    }

    bool levelFound = false;
    for (int l = 0; l < LevelCount; ++l) {
        const std::string_view name = LevelNames[l];
        bool same = levelText.size() == name.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = Lower(levelText[i]) == name[i];
        if (same) {
            key.Level = static_cast<TLevel>(l);
            levelFound = true;
        }
    }
    if (!levelFound) {
        result.Problem = TCodeProblem::Level;
        return result;
    }

    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (seedText.empty() || seedText.size() > 5 || error != std::errc() || end != seedText.data() + seedText.size() ||
        seedText[0] == '+' || seed >= SeedCount) {
        result.Problem = TCodeProblem::Seed;
        return result;
    }
    key.Seed = seed;
    result.Key = key;
    return result;
}

TPosition TChallenge::Position() const
{
    TPosition p = EmptyPosition(Tiling.Board);
    for (int n = 0; n < PieceCount; ++n)
        if (Locked >> n & 1)
            p.Placement[static_cast<std::size_t>(n)] = Tiling.Placement[static_cast<std::size_t>(n)];
    return p;
}

int TChallenge::FreeCount() const
{
    return PieceCount - std::popcount(Locked);
}

std::optional<TChallenge> MakeChallenge(const TTilingTable& table, const TChallengeKey& key)
{
    if (table.Board() != key.Board || table.TilingCount() == 0)
        return std::nullopt;
    std::mt19937_64 rng(Fnv1a(ChallengeCode(key)));
    // A tiling that leaves too few pieces to place for the level is drawn again.
    constexpr int Tries = 64;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const int i = static_cast<int>(Draw(rng, static_cast<std::uint64_t>(table.TilingCount())));
        const std::vector<unsigned> differences = Differences(table, i);
        std::vector<unsigned> sets;
        if (key.Level == TLevel::Expert) {
            // More to place than Hard, or another tiling.
            for (int count = 0; count < PieceCount - FreePieces(TLevel::Hard) && sets.empty(); ++count)
                sets = LockedSets(differences, count);
        } else {
            sets = LockedSets(differences, PieceCount - FreePieces(key.Level));
        }
        if (sets.empty())
            continue;
        TChallenge c;
        c.Key = key;
        c.Tiling = table.Tiling(i);
        c.Locked = sets[static_cast<std::size_t>(Draw(rng, sets.size()))];
        return c;
    }
    return std::nullopt;
}

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool IsDate(int y, int m, int d)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap);
}

}  // namespace

std::optional<TChallengeKey> DailyChallenge(int year, int month, int day)
{
    if (!IsDate(year, month, day))
        return std::nullopt;
    // Monday first, the level rising through the week.
    static const struct {
        const pento::TBoard& Board;
        TLevel Level;
    } week[7] = {
        {pento::Board6x10, TLevel::Easy},         {pento::Board8x8Centre, TLevel::Easy},
        {pento::Board5x12, TLevel::Medium},       {pento::Board8x8FourHoles, TLevel::Medium},
        {pento::Board6x10, TLevel::Hard},         {pento::Board8x8NoCorners, TLevel::Hard},
        {pento::Board6x10, TLevel::Expert},
    };
    // 1970-01-01 was a Thursday.
    const long long days = DaysFromCivil(year, month, day);
    const int weekday = static_cast<int>(((days % 7) + 7 + 3) % 7);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    TChallengeKey key;
    key.Board = week[weekday].Board;
    key.Level = week[weekday].Level;
    key.Seed = static_cast<std::uint32_t>(Fnv1a(text) % SeedCount);
    return key;
}

std::optional<TDate> ParseDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    TDate d;
    const auto number = [&text](std::size_t at, std::size_t n, int& out) {
        for (std::size_t i = at; i < at + n; ++i)
            if (text[i] < '0' || text[i] > '9')
                return false;
        return std::from_chars(text.data() + at, text.data() + at + n, out).ec == std::errc();
    };
    if (!number(0, 4, d.Year) || !number(5, 2, d.Month) || !number(8, 2, d.Day) || !IsDate(d.Year, d.Month, d.Day))
        return std::nullopt;
    return d;
}

}  // namespace solve
