// fivora-store-probe [--finds BOARD] FOLDER: the saved game's board and step, or a board's finds, and the database's integrity, for shell tests.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "pento/PieceSet.h"
#include "store/BoardKey.h"
#include "store/Store.h"

namespace {

// Answers from a store on standard output, and sends each failure through one helper that writes
// to standard error and yields exit status 1. The arguments and the file's presence are checked
// before the store is opened, because opening can itself create a database. Both kinds of answer
// end in the same integrity step, whose result becomes the exit status. That step can still fail
// after the answer is printed, so a script must look at the status as well as the text.
constexpr const char* Usage =
    "Usage: fivora-store-probe [--finds BOARD] FOLDER\n"
    "Prints the game saved in FOLDER/fivora.db: its current board, a line a\n"
    "row ('.' an empty square, '#' a hole, a shape letter a piece's square),\n"
    "then 'step INDEX of COUNT' (the first step is 0), then 'integrity' and\n"
    "what PRAGMA integrity_check says. With --finds, instead of the game, the\n"
    "solutions of BOARD (a key such as 3x20 or 8x8/0000001818000000) in the\n"
    "record: 'solution NUMBER' a line in number order, ' helped' added when\n"
    "its first completion had help. Exit status 0, or 1 with one line on\n"
    "standard error. It makes no database where there is none.\n";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "fivora-store-probe: %s\n", message.c_str());
    return 1;
}

// The board with the pieces of one step on it, as rows of characters.
std::string BoardText(const pento::TBoard& board, const std::vector<pento::TPlacement>& pieces)
{
    // One flat string in row order, square (c, r) at r * Cols + c: on a board of 3 rows and 20
    // columns, column 2 of row 1 is at 22.
    std::string cells(static_cast<std::size_t>(board.Rows * board.Cols), '.');
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            if (board.Hole(c, r))
                cells[static_cast<std::size_t>(r * board.Cols + c)] = '#';
    for (const pento::TPlacement& p : pieces) {
        const pento::TShape& shape = pento::ShapeOf(p.Piece);
        // Pass -1 is the placement's own square, which the offset tables leave out; passes 0 to 3
        // add the four offsets, five squares in all.
        for (int i = -1; i < 4; ++i) {
            const int c = p.Col + (i < 0 ? 0 : shape.Dx[p.Orientation][i]);
            const int r = p.Row + (i < 0 ? 0 : shape.Dy[p.Orientation][i]);
            cells[static_cast<std::size_t>(r * board.Cols + c)] = pento::PieceTable[p.Piece].Letter;
        }
    }
    std::string text;
    for (int r = 0; r < board.Rows; ++r)
        text.append(cells, static_cast<std::size_t>(r * board.Cols), static_cast<std::size_t>(board.Cols)) += '\n';
    return text;
}

// The last line of every answer, and the exit status.
int Integrity(const store::TStore& db)
{
    const std::string integrity = db.Integrity();
    std::printf("integrity %s\n", integrity.c_str());
    // Output is buffered, so a full disk or closed pipe may show only here; without the flush the
    // status could be 0 for an answer that never arrived.
    if (std::fflush(stdout) != 0)
        return Fail("cannot write the answer");
    if (integrity != "ok")
        return Fail("the integrity check fails");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const bool finds = argc == 4 && std::strcmp(argv[1], "--finds") == 0;
    if (argc != 2 && !finds)
        return Fail("usage: fivora-store-probe [--finds BOARD] FOLDER (--help says more)");
    const std::optional<pento::TBoard> board =
        finds ? store::ParseBoardKey(argv[2]) : std::optional<pento::TBoard>();
    if (finds && !board)
        return Fail(std::string("no board key: ") + argv[2]);
    const std::string folder = argv[argc - 1];
    std::error_code error;
    // The overload taking an error code does not throw; a folder that cannot be examined gives
    // false and the same message as a missing file.
    if (!std::filesystem::exists(folder + "/fivora.db", error))
        return Fail("no database in " + folder);
    store::TStore db(folder);
    const store::TOpened opened = db.Open();
    if (!opened.KeptAs.empty())
        return Fail("the database could not be read; it was set aside as " + opened.KeptAs);
    if (finds) {
        for (const store::TFind& f : db.Finds(*board))
            std::printf("solution %d%s\n", f.Number, f.Helped ? " helped" : "");
        return Integrity(db);
    }
    const store::TLoaded loaded = db.LoadGame();
    // Tested before the empty game below, so that a rejected game is not reported as one never
    // saved.
    if (loaded.Dropped)
        return Fail("the saved game is no game; the database was copied to " + loaded.KeptAs);
    if (!loaded.Game)
        return Fail(opened.Result == store::TOpenResult::CannotWrite ? "the database cannot be read"
                                                                      : "no game is saved");
    // Checked on load: the step and every piece in it are good.
    const pento::TGameState& s = *loaded.Game;
    // Step indexes Steps from 0, so with 12 steps the last prints as 'step 11 of 12'.
    std::fputs(BoardText(s.Board, s.Steps[static_cast<std::size_t>(s.Step)]).c_str(), stdout);
    std::printf("step %d of %d\n", s.Step, static_cast<int>(s.Steps.size()));
    return Integrity(db);
}
