// The session as the page's JavaScript sees it: commands that return what changed, the game's state and its pictures.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "WebCanvas.h"
#include "WebPorts.h"
#include "pento/Board.h"
#include "pento/PieceSet.h"
#include "play/Session.h"
#include "play/StoreNote.h"
#include "solve/Position.h"
#include "solve/Search.h"
#include "solve/Table.h"
#include "store/BoardKey.h"
#include "store/Store.h"

namespace web {

using emscripten::val;

namespace {

const char* MissName(pento::TPentoGame::TMiss miss)
{
    using TMiss = pento::TPentoGame::TMiss;
    switch (miss) {
    case TMiss::None: return "";
    case TMiss::Taken: return "Taken";
    case TMiss::OffBoard: return "OffBoard";
    case TMiss::Hole: return "Hole";
    case TMiss::Locked: return "Locked";
    case TMiss::FourHoles: return "FourHoles";
    }
    return "";
}

const char* QuestionName(play::TQuestion question)
{
    using play::TQuestion;
    switch (question) {
    case TQuestion::ChangeGrid: return "ChangeGrid";
    case TQuestion::ReplaceByPaste: return "ReplaceByPaste";
    case TQuestion::ReplaceByChallenge: return "ReplaceByChallenge";
    case TQuestion::ReplaceByDaily: return "ReplaceByDaily";
    case TQuestion::ReplaceByCode: return "ReplaceByCode";
    case TQuestion::ReplaceBySolution: return "ReplaceBySolution";
    }
    return "";
}

const char* ParseProblemName(solve::TParseProblem problem)
{
    using solve::TParseProblem;
    switch (problem) {
    case TParseProblem::Empty: return "Empty";
    case TParseProblem::TooLong: return "TooLong";
    case TParseProblem::Size: return "Size";
    case TParseProblem::NotALetter: return "NotALetter";
    case TParseProblem::LineLength: return "LineLength";
    case TParseProblem::TooManyLines: return "TooManyLines";
    case TParseProblem::TooFewLines: return "TooFewLines";
    case TParseProblem::PieceCells: return "PieceCells";
    case TParseProblem::PieceShape: return "PieceShape";
    case TParseProblem::OpenSquares: return "OpenSquares";
    }
    return "";
}

const char* CodeProblemName(solve::TCodeProblem problem)
{
    using solve::TCodeProblem;
    switch (problem) {
    case TCodeProblem::None: return "";
    case TCodeProblem::Form: return "Form";
    case TCodeProblem::Board: return "Board";
    case TCodeProblem::Case: return "Case";
    case TCodeProblem::Level: return "Level";
    case TCodeProblem::Seed: return "Seed";
    }
    return "";
}

val Fact(const char* kind)
{
    val fact = val::object();
    fact.set("kind", kind);
    return fact;
}

// A note as a plain object: its kind and its numbers, for the page to word.
struct TNoteObject {
    val operator()(std::monostate) const { return Fact(""); }
    val operator()(const play::note::TSolved& n) const
    {
        val fact = Fact("Solved");
        fact.set("number", n.Number);
        fact.set("distinct", n.Distinct);
        if (n.Find) {
            fact.set("isNew", n.Find->New);
            fact.set("found", n.Find->Found);
        }
        return fact;
    }
    val operator()(const play::note::TWays& n) const
    {
        val fact = Fact("Ways");
        fact.set("ways", static_cast<double>(n.Ways));
        return fact;
    }
    val operator()(const play::note::TBlocked& n) const
    {
        val fact = Fact("Blocked");
        fact.set("pieces", n.Pieces);
        fact.set("ways", static_cast<double>(n.Ways));
        return fact;
    }
    val operator()(const play::note::TChallengeSolved& n) const
    {
        val fact = Fact("ChallengeSolved");
        fact.set("ms", static_cast<double>(n.Ms));
        fact.set("helped", n.Helped);
        fact.set("streak", n.Streak);
        return fact;
    }
    val operator()(const play::note::THolesLeft& n) const
    {
        val fact = Fact("HolesLeft");
        fact.set("left", n.Left);
        return fact;
    }
    val operator()(const play::note::THoleCount& n) const
    {
        val fact = Fact("HoleCount");
        fact.set("distinct", n.Distinct);
        return fact;
    }
    val operator()(const play::note::TMoveHole&) const { return Fact("MoveHole"); }
    val operator()(const play::note::TPasteError& n) const
    {
        const solve::TParseError& e = n.Error;
        val fact = Fact("PasteError");
        fact.set("problem", ParseProblemName(e.Problem));
        fact.set("line", e.Line);
        fact.set("column", e.Column);
        fact.set("byte", static_cast<int>(static_cast<unsigned char>(e.Byte)));
        fact.set("letter", std::string(e.Letter ? 1 : 0, e.Letter));
        fact.set("count", e.Count);
        fact.set("expected", e.Expected);
        fact.set("rows", e.Rows);
        fact.set("cols", e.Cols);
        return fact;
    }
    val operator()(const play::note::TCodeError& n) const
    {
        val fact = Fact("CodeError");
        fact.set("code", n.Code);
        fact.set("problem", CodeProblemName(n.Problem));
        // A board written in the wrong case, as codes write it.
        fact.set("board", n.Problem == solve::TCodeProblem::Case ? solve::ParseChallengeCode(n.Code).Board : std::string());
        return fact;
    }
    val operator()(const play::note::TNoChallenge&) const { return Fact("NoChallenge"); }
    val operator()(const play::note::TChooseHolesFirst&) const { return Fact("ChooseHolesFirst"); }
    val operator()(const play::note::TOutOfMemory&) const { return Fact("OutOfMemory"); }
};

// What the store says, as the page words it.
struct TStoreNoteObject {
    val operator()(std::monostate) const { return Fact(""); }
    val operator()(const play::keep::TNotSaving&) const { return Fact("NotSaving"); }
    val operator()(const play::keep::TSavedAgain&) const { return Fact("SavedAgain"); }
    val operator()(const play::keep::TNewerFile&) const { return Fact("NewerFile"); }
    val operator()(const play::keep::TCannotWrite&) const { return Fact("CannotWrite"); }
    val operator()(const play::keep::TSetAside& n) const
    {
        val fact = Fact("SetAside");
        fact.set("keptAs", n.KeptAs);
        fact.set("lostGame", n.LostGame);
        const auto tally = [](const play::keep::TTally& t) {
            val kept = val::object();
            kept.set("kept", t.Kept);
            kept.set("total", t.Total);
            kept.set("lost", t.Lost);
            return kept;
        };
        fact.set("finds", tally(n.Finds));
        fact.set("challenges", tally(n.Challenges));
        return fact;
    }
};


val Bools(const bool (&flags)[pento::PieceCount])
{
    val list = val::array();
    for (int i = 0; i < pento::PieceCount; ++i)
        list.set(i, flags[i]);
    return list;
}

}  // namespace

// One game in the page. Every command returns what it changed, and the
// question it stopped at, if it asked one.
class TWebSession {
public:
    TWebSession() : session(tables, clock, ask) {}

    val PieceButton(int n) { return Run([&] { return session.PieceButton(n); }); }
    // Buttons as the DOM numbers them: 0 left, 1 middle, 2 right.
    val MouseDown(int button, bool doubleClick, int x, int y)
    {
        const pento::TMouseButton b = button == 2   ? pento::TMouseButton::mbRight
                                      : button == 1 ? pento::TMouseButton::mbMiddle
                                                    : pento::TMouseButton::mbLeft;
        return Run([&] { return session.MouseDown(b, doubleClick, x, y); });
    }
    val MouseMove(int x, int y) { return Run([&] { return session.MouseMove(x, y); }); }
    val KeyDown(int key, int shift) { return Run([&] { return session.KeyDown(key, static_cast<pento::TShiftState>(shift)); }); }
    val Rotate() { return Run([&] { return session.Rotate(); }); }
    val Flip() { return Run([&] { return session.Flip(); }); }
    val Remove() { return Run([&] { return session.Remove(); }); }
    val Undo() { return Run([&] { return session.Undo(); }); }
    val Redo() { return Run([&] { return session.Redo(); }); }
    val Restart() { return Run([&] { return session.Restart(); }); }
    // A board of the Grid menu, by its place among the named boards.
    val ChangeGrid(int named)
    {
        if (named < 0 || named >= static_cast<int>(std::size(pento::NamedBoards)))
            return Run([] { return play::TChange{}; });
        return Run([&] { return session.ChangeGrid(pento::NamedBoards[named].Board); });
    }
    val ChooseHoles() { return Run([&] { return session.ChooseHoles(); }); }
    val Paste(const std::string& text) { return Run([&] { return session.Paste(text); }); }
    // The board as text; null while holes are chosen.
    val Copy() const
    {
        const std::optional<std::string> text = session.Copy();
        return text ? val(*text) : val::null();
    }
    // A solution of the record, by its number, put on the board as one step.
    val PutSolution(int number) { return Run([&] { return session.PutSolution(number); }); }
    val Hint() { return Run([&] { return session.Hint(); }); }
    val Solve() { return Run([&] { return session.Solve(); }); }
    val SetWaysToFinish(bool on) { return Run([&] { return session.SetWaysToFinish(on); }); }
    val NewChallenge(int level, double seed)
    {
        const int l = level < 0 || level >= solve::LevelCount ? 0 : level;
        const auto s = static_cast<std::uint32_t>(seed >= 0 && seed < solve::SeedCount ? seed : 0);
        return Run([&] { return session.NewChallenge(static_cast<solve::TLevel>(l), s); });
    }
    val DailyChallenge() { return Run([&] { return session.DailyChallenge(); }); }
    val ChallengeCode(const std::string& code) { return Run([&] { return session.ChallengeCode(code); }); }
    val Tick() { return Run([&] { return session.Tick(); }); }
    val SetActive(bool on) { return Run([&] { return session.SetActive(on); }); }
    // How many tables this page has built: the tests count them.
    int TablesBuilt() const { return built; }
    // The board whose table the building worker should search now, given
    // the one it searches ("" for none): the table asked for last, else the
    // one under way while the board on the screen or a waiting request
    // needs it, else none. Any other answer than building means stop that
    // search. Whatever else was asked is asked again by the session if it
    // still needs it, so a board the player left is dropped, built or not.
    std::string BuildTarget(const std::string& building)
    {
        if (!tables.Wanted.empty()) {
            const pento::TBoard board = tables.Wanted.back();
            tables.Wanted.clear();
            return store::BoardKey(board);
        }
        if (building.empty() || session.Game.Closed())
            return "";
        const auto needs = [&building](const pento::TBoard& board) {
            return board.Shaped() && store::BoardKey(board) == building;
        };
        const std::optional<pento::TBoard> awaited = session.Awaiting();
        return needs(session.Game.Grid) || (awaited && needs(*awaited)) ? building : "";
    }
    // The building worker's distinct solutions of the board (PieceCount
    // placements each) made the board's table, and what waited for it done.
    // Solutions that are not the board's are dropped, and counted as a
    // build that failed.
    val TableFound(const std::string& key, const val& placements)
    {
        const std::optional<pento::TBoard> board = store::ParseBoardKey(key);
        const std::vector<std::int16_t> flat = emscripten::convertJSArrayToNumberVector<std::int16_t>(placements);
        std::unique_ptr<const solve::TTilingTable> table;
        if (board && flat.size() % solve::PieceCount == 0) {
            std::vector<solve::TPosition> found(flat.size() / solve::PieceCount, solve::EmptyPosition(*board));
            for (std::size_t i = 0; i < flat.size(); ++i)
                found[i / solve::PieceCount].Placement[i % solve::PieceCount] = flat[i];
            table = solve::TTilingTable::FromDistinct(*board, found);
        }
        if (!solve::AdoptTable(std::move(table)))
            return TableFailed();
        ++built;
        NameFinds();
        return Run([&] { return session.TablesReady(); });
    }
    // The building worker could not finish: most likely out of memory. The
    // session says so until a new board or a new request tries again.
    val TableFailed()
    {
        tables.Failed = true;
        return Run([&] { return session.TablesReady(); });
    }

    // Opens the database in the folder and puts the saved game back. Not
    // kept means the folder is not the browser's storage: the game is
    // recorded for this visit only, and the page says so. Taken over from
    // another tab, the saved game is the one that tab kept: it replaces
    // whatever this tab played meanwhile, which was never kept.
    val Open(const std::string& folder, bool kept, bool takenOver)
    {
        return Run([&] {
            session.Record = nullptr;
            record.reset();
            store = std::make_unique<store::TStore>(folder);
            const store::TOpened opened = store->Open();
            const store::TLoaded loaded = store->LoadGame();
            record = std::make_unique<TWebRecord>(*store);
            session.Record = record.get();
            NameFinds();
            play::TChange change;
            if (loaded.Game)
                change |= takenOver ? session.Adopt(*loaded.Game) : session.Resume(*loaded.Game);
            change |= session.SaveNow();
            change |= session.StoreOpened(kept ? play::StoreNoteOf(opened, loaded) : play::keep::TCannotWrite{});
            return change;
        });
    }
    // Finds an older version kept without their solution's text get it from
    // their board's table once it is built: the page builds no table for them alone.
    void NameFinds()
    {
        if (!store || !record || !store->Writable())
            return;
        for (const pento::TBoard& board : store->Unnamed()) {
            const auto table = solve::ReadyTable(board);
            if (!table)
                continue;
            store->NameFinds(board, [&](int number) -> std::optional<std::string> {
                if (number > table->DistinctCount())
                    return std::nullopt;
                return solve::Letters(table->Solution(number));
            });
            ++record->Writes;
        }
    }
    // Lets go of the database, so that its file may be read anew from the browser's storage.
    void CloseStore()
    {
        session.Record = nullptr;
        record.reset();
        store.reset();
    }
    // Another tab took the database: this one keeps nothing from now on, and says so.
    val LostStore() { return Run([&] { return session.StoreOpened(play::keep::TCannotWrite{}); }); }
    // Copies of the file to the browser's storage that fail, and then one that is made.
    val Stalled(bool on) { return Run([&] { return session.StoreStalled(on); }); }
    // How many writes the store was given: the worker copies the file when it grows.
    double Writes() const { return record ? record->Writes : 0; }
    val Preferences() const
    {
        val out = val::object();
        if (store)
            for (const auto& [key, value] : store->Preferences())
                out.set(key, value);
        return out;
    }
    bool SetPreference(const std::string& key, const std::string& value)
    {
        return record && record->SetPreference(key, value);
    }
    val StoreNote() const { return std::visit(TStoreNoteObject{}, session.StoreNote()); }
    // The record of the board on the page: the solutions found and the fastest unhelped time.
    val Finds()
    {
        val out = val::object();
        val numbers = val::array();
        if (store && !session.Game.Closed()) {
            unsigned i = 0;
            for (const store::TFind& f : store->Finds(session.Game.Grid))
                numbers.set(i++, f.Number);
            if (const auto best = store->BestTime(session.Game.Grid))
                out.set("bestMs", static_cast<double>(best->Ms));
        }
        out.set("numbers", numbers);
        // Of how many, once the table is built: asking for it starts its build.
        if (const auto table = BoardTable())
            out.set("distinct", table->DistinctCount());
        return out;
    }
    // Solution `number` of the board drawn small, by the board's own painting
    // on a game of its own, its top left corner at (0, 0).
    val DrawSolution(int number, int cellSize)
    {
        canvas.Clear();
        const auto table = BoardTable();
        if (!table || number < 1 || number > table->DistinctCount())
            return View();
        // A game of its own each time: the same board pasted again would grow its history.
        pento::TPentoGame sketch;
        if (!sketch.Paste(session.Game.Grid, table->Solution(number).Placements()))
            return View();
        sketch.Layout.OriginX = 1;
        sketch.Layout.OriginY = 1;
        sketch.Layout.CellSize = cellSize > 2 ? cellSize : 2;
        sketch.PaintBoard(canvas);
        return View();
    }

    // The next command runs as if the player had said yes to its question.
    void SetConsent(bool on) { ask.Consent = on; }

    // Where the board lies on the page's canvas, in its pixels.
    void SetLayout(int originX, int originY, int cellSize)
    {
        session.Game.Layout.OriginX = originX;
        session.Game.Layout.OriginY = originY;
        session.Game.Layout.CellSize = cellSize > 0 ? cellSize : 1;
    }
    void SetShowLetters(bool on)
    {
        if (!session.Game.Closed())
            session.Game.ShowLetters = on;
    }

    // The board, its pieces and the carried piece over them, as drawing calls.
    val Draw()
    {
        canvas.Clear();
        session.Game.PaintBoard(canvas);
        session.Game.PaintCarried(canvas);
        return View();
    }
    // Piece n as its button shows it: unturned, its middle square's centre at (x, y).
    val DrawPiece(int n, int cellSize, int x, int y)
    {
        canvas.Clear();
        if (n >= 0 && n < pento::PieceCount) {
            const std::unique_ptr<pento::TPentomino> piece(pento::NewPiece(n));
            piece->DrawAt(canvas, cellSize, x, y);
        }
        return View();
    }

    val Note() const { return std::visit(TNoteObject{}, session.Note()); }

    val State() const
    {
        const pento::TPentoGame& game = session.Game;
        val state = val::object();
        state.set("closed", game.Closed());
        if (game.Closed())
            return state;
        bool placed[pento::PieceCount] = {};
        for (int i = 0; i < pento::PieceCount; ++i)
            placed[i] = game.Pentos[i]->Placed != 0;
        const char* named = pento::NameOf(game.Grid);
        state.set("rows", game.Rows);
        state.set("cols", game.Cols);
        state.set("board", named ? std::string(named) : std::string());
        state.set("boardKey", pento::BoardKey(game.Grid));
        state.set("choosingHoles", game.ChoosingHoles());
        state.set("playable", game.Grid.Playable());
        state.set("carrying", game.Carrying);
        state.set("current", game.Carrying && game.Current ? game.Current->Index : -1);
        state.set("placed", Bools(placed));
        state.set("placedCount", game.PlacedList.Count());
        val orientations = val::array();
        for (int i = 0; i < pento::PieceCount; ++i)
            orientations.set(i, game.Pentos[i]->Orientation);
        state.set("orientations", orientations);
        state.set("buttonDown", Bools(game.ButtonDown));
        state.set("locked", game.Locked);
        state.set("challenge", game.Challenge);
        state.set("daily", game.Daily);
        state.set("canUndo", game.CanUndo());
        state.set("canRedo", game.CanRedo());
        state.set("hintShown", session.HintShown().has_value());
        state.set("waysToFinish", session.WaysToFinish());
        state.set("showLetters", game.ShowLetters);
        state.set("clockRunning", session.ClockRunning());
        state.set("elapsedMs", static_cast<double>(game.ElapsedMs));
        state.set("boardVersion", game.BoardVersion);
        state.set("dropZoneLeft", game.DropZoneLeft());
        return state;
    }

private:
    template <class TCommand>
    val Run(TCommand command)
    {
        ask.Asked.reset();
        const play::TChange change = command();
        val out = val::object();
        out.set("repaint", static_cast<int>(change.Repaint));
        out.set("board", change.Board);
        out.set("pieces", change.Pieces);
        out.set("history", change.History);
        out.set("note", change.Note);
        out.set("record", change.Record);
        out.set("clock", change.Clock);
        out.set("stale", change.Stale);
        out.set("miss", MissName(change.Miss));
        out.set("missPiece", change.MissPiece);
        out.set("storeNote", change.StoreNote);
        out.set("question", ask.Asked ? val(QuestionName(*ask.Asked)) : val::null());
        return out;
    }

    // The board's table, or null while the building worker builds it.
    std::shared_ptr<const solve::TTilingTable> BoardTable()
    {
        if (session.Game.Closed())
            return nullptr;
        return tables.Table(session.Game.Grid);
    }

    val View() const { return val(emscripten::typed_memory_view(canvas.Calls().size(), canvas.Calls().data())); }

    TWebTables tables;
    TWebClock clock;
    TWebAsk ask;
    play::TSession session;
    TWebCanvas canvas;
    int built = 0;
    // Made by Open; the session's record points into them, so they outlive it in order.
    std::unique_ptr<store::TStore> store;
    std::unique_ptr<TWebRecord> record;
};

// The boards of the Grid menu and the pieces' letters: the same table as
// the desktop's, so the page never writes them again.
val NamedBoards()
{
    val list = val::array();
    for (std::size_t i = 0; i < std::size(pento::NamedBoards); ++i) {
        const pento::TNamedBoard& b = pento::NamedBoards[i];
        val board = val::object();
        board.set("name", std::string(b.Name));
        board.set("rows", b.Board.Rows);
        board.set("cols", b.Board.Cols);
        list.set(static_cast<unsigned>(i), board);
    }
    return list;
}

val PieceLetters()
{
    val list = val::array();
    for (int i = 0; i < pento::PieceCount; ++i)
        list.set(i, std::string(1, pento::PieceTable[i].Letter));
    return list;
}

// Every distinct solution of the board of the key, PieceCount placements
// each, for the building worker to hand to the session's; none for a key
// that names no board.
val DistinctTilings(const std::string& key)
{
    static std::vector<std::int16_t> flat;
    flat.clear();
    const std::optional<pento::TBoard> board = store::ParseBoardKey(key);
    if (!board)
        return val::null();
    if (board->Playable())
        solve::SearchDistinct(*board, [](const solve::TPosition& t) {
            flat.insert(flat.end(), t.Placement.begin(), t.Placement.end());
            return true;
        });
    return val(emscripten::typed_memory_view(flat.size(), flat.data()));
}

// What a code names, so the page can tell a link's code from any other text.
bool IsChallengeCode(const std::string& code)
{
    return solve::ParseChallengeCode(code).Key.has_value();
}

}  // namespace web

EMSCRIPTEN_BINDINGS(fivora)
{
    using web::TWebSession;
    emscripten::class_<TWebSession>("Session")
        .constructor<>()
        .function("pieceButton", &TWebSession::PieceButton)
        .function("mouseDown", &TWebSession::MouseDown)
        .function("mouseMove", &TWebSession::MouseMove)
        .function("keyDown", &TWebSession::KeyDown)
        .function("rotate", &TWebSession::Rotate)
        .function("flip", &TWebSession::Flip)
        .function("remove", &TWebSession::Remove)
        .function("undo", &TWebSession::Undo)
        .function("redo", &TWebSession::Redo)
        .function("restart", &TWebSession::Restart)
        .function("changeGrid", &TWebSession::ChangeGrid)
        .function("chooseHoles", &TWebSession::ChooseHoles)
        .function("paste", &TWebSession::Paste)
        .function("copy", &TWebSession::Copy)
        .function("putSolution", &TWebSession::PutSolution)
        .function("drawSolution", &TWebSession::DrawSolution)
        .function("hint", &TWebSession::Hint)
        .function("solve", &TWebSession::Solve)
        .function("setWaysToFinish", &TWebSession::SetWaysToFinish)
        .function("newChallenge", &TWebSession::NewChallenge)
        .function("dailyChallenge", &TWebSession::DailyChallenge)
        .function("challengeCode", &TWebSession::ChallengeCode)
        .function("tick", &TWebSession::Tick)
        .function("setActive", &TWebSession::SetActive)
        .function("buildTarget", &TWebSession::BuildTarget)
        .function("tableFound", &TWebSession::TableFound)
        .function("tableFailed", &TWebSession::TableFailed)
        .function("tablesBuilt", &TWebSession::TablesBuilt)
        .function("setConsent", &TWebSession::SetConsent)
        .function("setLayout", &TWebSession::SetLayout)
        .function("setShowLetters", &TWebSession::SetShowLetters)
        .function("draw", &TWebSession::Draw)
        .function("drawPiece", &TWebSession::DrawPiece)
        .function("note", &TWebSession::Note)
        .function("state", &TWebSession::State)
        .function("open", &TWebSession::Open)
        .function("stalled", &TWebSession::Stalled)
        .function("closeStore", &TWebSession::CloseStore)
        .function("lostStore", &TWebSession::LostStore)
        .function("writes", &TWebSession::Writes)
        .function("preferences", &TWebSession::Preferences)
        .function("setPreference", &TWebSession::SetPreference)
        .function("storeNote", &TWebSession::StoreNote)
        .function("finds", &TWebSession::Finds);
    emscripten::function("namedBoards", &web::NamedBoards);
    emscripten::function("pieceLetters", &web::PieceLetters);
    emscripten::function("isChallengeCode", &web::IsChallengeCode);
    emscripten::function("distinctTilings", &web::DistinctTilings);
}
