// Long seeded sequences of real Qt events against the real main window, with
// the game's invariants checked after every event; a failing run is cut down
// to a short sequence that still fails on a fresh window.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QStatusBar>
#include <QTest>

#include "FuzzEvents.h"
#include "Invariants.h"
#include "solve/Advice.h"
#include "solve/Position.h"
#include "support/FormDriver.h"
#include "support/QtEnvironment.h"
#include "store/Keeper.h"
#include "ui/Language.h"
#include "ui/Settings.h"
#include "ui/Texts.h"
#include "ui/about.h"
#include "ui/main.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace fuzz;

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end ? fallback : value;
}

// A fresh window, shown, as the application creates it.
class TSession {
public:
    TSession() : form((support::UseFreshDataFolder(), TFormPento::CreateForm()))
    {
        // The daily challenge of a day of the run's own.
        form->Today = [] { return QDate(2026, 12, 16); };
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            std::fprintf(stderr, "the main window was not exposed\n");
    }
    ~TSession()
    {
        Boxes().Default = pento::IDOK;
        form->close();
        delete form;
        QCoreApplication::processEvents();
    }
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // Sends the event, checks the model after each Qt event and the whole
    // window, plus what this kind of event promises, after the last one.
    std::optional<TViolation> Apply(const TEvent& e)
    {
        // A paste of text that is no board, or one the player cancels, changes nothing.
        std::optional<solve::TParsed> pasted;
        bool asksFirst = false;
        if (e.kind == TKind::Paste && !form->Game.Closed()) {
            const std::string text = PasteText(e.a, *form);
            pasted = solve::ParseBoardText(text);
            // Only pieces the player put down make it ask: a challenge's locked ones go without a word.
            asksFirst = pasted->Position && form->Game.PlacedList.Count() > std::popcount(form->Game.Locked);
        }
        const bool unchanged = (e.kind == TKind::Grid && e.b != pento::IDOK) || e.kind == TKind::About ||
                               e.kind == TKind::CloseCancel ||
                               (pasted && (!pasted->Position || (asksFirst && e.b != pento::IDOK)));
        const TSnapshot before = unchanged ? Take(*form) : TSnapshot();
        const unsigned versionBefore = form->Game.BoardVersion;
        Boxes().Asked.clear();
        std::optional<TViolation> first;
        Send(*form, e, [this, &first] {
            if (!first)
                first = CheckModel(*form);
        });
        if (first)
            return first;
        // What was wrong with a paste or a challenge's code stays till the board changes.
        if ((pasted && !pasted->Position) || (e.kind == TKind::Challenge && form->Game.BoardVersion == versionBefore))
            AllowedNote = {form->StatusBar->LabelFinish->text(), form->Game.BoardVersion};
        if (auto v = CheckWindow(*form))
            return v;
        if (pasted)
            if (auto v = CheckPaste(e, *pasted, asksFirst))
                return v;
        if (auto v = CheckSaved())
            return v;
        return CheckEvent(e, unchanged ? &before : nullptr);
    }

    TFormPento* form;

private:
    // What the store holds is the game, read back as the next start reads it.
    std::optional<TViolation> CheckSaved()
    {
        if (!form->Store || form->Game.Closed() || !form->Store->Writing())
            return std::nullopt;
        if (!reader) {
            reader = std::make_unique<store::TStore>(QFile::encodeName(DataFolder()).toStdString());
            reader->Open();
        }
        pento::TGameState now = form->Game.State();
        if (lastChecked && *lastChecked == now)
            return std::nullopt;
        // Written off the window's thread: read once it is made.
        if (!form->Store->Flush(std::chrono::seconds(10)))
            return TViolation{"saved", "the game waits to be written"};
        const store::TLoaded saved = reader->LoadGame();
        lastChecked = now;
        if (!saved.Game)
            return TViolation{"saved", "no game is saved"};
        pento::TGameState game = *saved.Game;
        // The time goes on between steps; it is written with them.
        game.ElapsedMs = now.ElapsedMs = 0;
        if (!(game == now))
            return TViolation{"saved", "the saved game is not the game: saved step " + std::to_string(game.Step) + " of " +
                                           std::to_string(game.Steps.size()) + ", the game's " + std::to_string(now.Step) +
                                           " of " + std::to_string(now.Steps.size())};
        return std::nullopt;
    }
    std::unique_ptr<store::TStore> reader;
    std::optional<pento::TGameState> lastChecked;

    std::optional<TViolation> CheckPaste(const TEvent& e, const solve::TParsed& pasted, bool asked) const
    {
        const QString question = CurrentLanguage() == "en" ? "Replace the board ?" : ReplaceBoardText();
        const std::vector<QString> want = asked ? std::vector<QString>{question} : std::vector<QString>{};
        if (Boxes().Texts() != want)
            return TViolation{"paste", std::string("the paste asked ") + (Boxes().Texts().empty() ? "nothing" : "something") +
                                           (asked ? ", expected the question" : ", expected no question")};
        if (!pasted.Position) {
            const QString note = ParseErrorText(pasted.Error);
            if (form->StatusBar->LabelFinish->text() != note)
                return TViolation{"paste", "the section says \"" + form->StatusBar->LabelFinish->text().toStdString() +
                                               "\", expected \"" + note.toStdString() + "\""};
            return std::nullopt;
        }
        if ((!asked || e.b == pento::IDOK) && solve::PositionFromGame(form->Game) != pasted.Position)
            return TViolation{"paste", "the board is not the one pasted"};
        return std::nullopt;
    }

    // before: the game before an event that must leave it as it was.
    std::optional<TViolation> CheckEvent(const TEvent& e, const TSnapshot* before) const
    {
        std::vector<QString> asked;
        // In English as they stand; in another language, the window's words.
        const bool english = CurrentLanguage() == "en";
        if (e.kind == TKind::Grid)
            asked.push_back(english ? "Change grid ?" : GridText());
        if (e.kind == TKind::Paste || e.kind == TKind::Challenge)
            asked = Boxes().Texts();
        if (e.kind == TKind::CloseCancel)
            asked.push_back(english ? "Do you want to quit ?" : QuitText());
        if (Boxes().Texts() != asked) {
            std::string shown;
            for (const QString& t : Boxes().Texts())
                shown += " \"" + t.toStdString() + "\"";
            return TViolation{"message-boxes", "boxes shown:" + (shown.empty() ? std::string(" none") : shown)};
        }
        if (before && !(Take(*form) == *before))
            return TViolation{"unchanged", "the event changed the game:" + Difference(*before, Take(*form))};
        if (e.kind == TKind::Grid && e.b == pento::IDOK) {
            const TGridItem& g = GridItems[static_cast<std::size_t>(e.a) % std::size(GridItems)];
            if (form->Game.Grid != g.board || form->Game.ChoosingHoles() != g.choose || form->Game.Carrying ||
                form->Game.PlacedList.Count() != 0)
                return TViolation{"grid-change", "after a confirmed grid change to " + std::string(g.name) + ": " +
                                                     pento::SizeText(form->Game.Grid) + " with " +
                                                     std::to_string(form->Game.Grid.HoleCount()) + " holes, carrying " +
                                                     std::to_string(form->Game.Carrying) + ", " +
                                                     std::to_string(form->Game.PlacedList.Count()) + " pieces placed"};
        }
        if (e.kind == TKind::Undo || e.kind == TKind::Redo || e.kind == TKind::Restart || e.kind == TKind::Hint ||
            e.kind == TKind::Solve)
            if (auto v = CheckPicture(*form))
                return v;
        // While holes are chosen there is nothing to solve.
        // Holes still being chosen that leave no solution are the dead end's word.
        const play::TNote& said = form->Session.Note();
        const bool deadEnd = std::holds_alternative<play::note::TBlocked>(said) ||
                             (form->Game.HolesOpen() && (std::holds_alternative<play::note::TMoveHole>(said) ||
                                                         said == play::TNote(play::note::THoleCount{0})));
        if (e.kind == TKind::Solve && form->Game.Grid.Playable() && form->Game.PlacedList.Count() != pento::PieceCount &&
            !deadEnd)
            return TViolation{"solve", "after Solve " + std::to_string(form->Game.PlacedList.Count()) +
                                           " pieces are on the board and no word of a dead end"};
        if (e.kind == TKind::CopyBoard) {
            const auto position = solve::PositionFromGame(form->Game);
            // While holes are chosen there is no board to copy yet.
            if (position && QGuiApplication::clipboard()->text().toStdString() != solve::PositionText(*position))
                return TViolation{"copy-board", "the clipboard holds \"" +
                                                    QGuiApplication::clipboard()->text().toStdString() + "\""};
        }
        if (e.kind == TKind::About && DlgAbout)
            return TViolation{"about-box", "DlgAbout still set after the box closed"};
        if (e.kind == TKind::CloseCancel && (!form->isVisible() || form->Game.Closed()))
            return TViolation{"close-cancel", "a cancelled close closed the window"};
        const QString status = form->StatusBar->currentMessage();
        // A locked piece's button says why it cannot be taken.
        if (e.kind == TKind::PieceHover) {
            const int n = TPieceBar::ButtonNumber(e.a);
            const QString want = form->Game.Locked >> n & 1 ? LockedText(n)
                                 : CurrentLanguage() == "en"
                                     ? "Take the pentomino : " + QString::number(n) + " : " + form->Game.Pentos[n]->Name
                                     : TakeText(n);
            if (status != want)
                return TViolation{"status-text", "over button of piece " + std::to_string(n) + ": \"" +
                                                     status.toStdString() + "\""};
        }
        if (e.kind == TKind::Move && form->Game.Carrying) {
            const int n = form->Game.Current->Index;
            const QString want = CurrentLanguage() == "en"
                                     ? "Manipulate the pentomino : " + QString::number(n) + " : " + form->Game.Current->Name
                                     : ManipulateText(n);
            if (status != want)
                return TViolation{"status-text", "moving while carrying: \"" + status.toStdString() + "\""};
        }
        return std::nullopt;
    }
};

struct TFailure {
    std::size_t index;  // of the event after which the rule broke
    TViolation violation;
};

// What a sanitizer report should be able to say about the run it ended.
struct TRunInfo {
    unsigned long seed = 0;
    const std::vector<TEvent>* events = nullptr;
    const char* phase = "";
};
TRunInfo running;

#if defined(__SANITIZE_ADDRESS__)
void PrintRunOnDeath()
{
    if (!running.events)
        return;
    const std::vector<TEvent>& log = *running.events;
    const std::size_t from = log.size() > 30 ? log.size() - 30 : 0;
    std::fprintf(stderr, "\nfuzz: seed %lu, %s, died at event %zu; the last events:\n", running.seed, running.phase,
                 log.size());
    for (std::size_t i = from; i < log.size(); ++i)
        std::fprintf(stderr, "  %zu. %s\n", i + 1, Describe(log[i]).c_str());
}
#endif

std::optional<TFailure> Replay(const std::vector<TEvent>& events)
{
    std::vector<TEvent> sent;
    running.events = &sent;
    TSession session;
    std::optional<TFailure> failure;
    if (auto v = CheckWindow(*session.form))
        failure = TFailure{0, *v};
    for (std::size_t i = 0; i < events.size() && !failure; ++i) {
        sent.push_back(events[i]);
        if (auto v = session.Apply(events[i]))
            failure = TFailure{i, *v};
    }
    running.events = nullptr;
    return failure;
}

// Delta debugging: drop ever smaller chunks of the failing sequence while a
// fresh window still breaks the same rule, and cut it after the failure.
std::vector<TEvent> Shrink(std::vector<TEvent> events, const std::string& id, double seconds)
{
    running.phase = "shrinking";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto fails = [&id](std::vector<TEvent>& candidate) {
        const std::optional<TFailure> f = Replay(candidate);
        if (!f || f->violation.id != id)
            return false;
        candidate.resize(f->index + 1);
        return true;
    };
    std::size_t chunks = 2;
    while (events.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t chunk = (events.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < events.size() && std::chrono::steady_clock::now() < deadline;
             start += chunk) {
            std::vector<TEvent> candidate = events;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())));
            if (fails(candidate)) {
                events = std::move(candidate);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunk == 1)
                break;
            chunks = std::min(chunks * 2, events.size());
        }
    }
    return events;
}

struct TSeedRun {
    std::vector<TEvent> events;
    std::optional<TFailure> failure;
};

TSeedRun RunSeed(unsigned long seed, std::size_t count)
{
    TSeedRun run;
    run.events.reserve(count);
    running = {seed, &run.events, "generating"};
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    TSession session;
    if (auto v = CheckWindow(*session.form))
        run.failure = TFailure{0, *v};
    for (std::size_t i = 0; i < count && !run.failure; ++i) {
        run.events.push_back(Generate(rng, *session.form));
        if (auto v = session.Apply(run.events.back()))
            run.failure = TFailure{i, *v};
    }
    running.events = nullptr;
    return run;
}

unsigned long part = 0;
unsigned long parts = 1;

TEST(EventFuzz, RandomEventsKeepTheGameConsistent)
{
    // FIVORA_FUZZ_SEEDS seeds for each part, from FIVORA_FUZZ_SEED on.
    const unsigned long seeds = EnvNumber("FIVORA_FUZZ_SEEDS", 2);
    const unsigned long firstSeed = EnvNumber("FIVORA_FUZZ_SEED", 1) + part * seeds;
    const std::size_t perSeed = EnvNumber("FIVORA_FUZZ_EVENTS", 50000);
    const double shrinkSeconds = static_cast<double>(EnvNumber("FIVORA_FUZZ_SHRINK_SECONDS", 60));
    const auto start = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    for (unsigned long seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        TSeedRun run = RunSeed(seed, perSeed);
        sent += run.events.size();
        if (!run.failure)
            continue;
        const TFailure& f = *run.failure;
        run.events.resize(f.index + 1);
        const std::optional<TFailure> again = Replay(run.events);
        std::string shrunk = "  (does not fail again on a fresh window: the failure depends on more than the events)\n";
        if (again && again->violation.id == f.violation.id)
            shrunk = Describe(Shrink(run.events, f.violation.id, shrinkSeconds));
        ADD_FAILURE() << "seed " << seed << ", event " << f.index + 1 << " (" << Describe(run.events.back())
                      << "): [" << f.violation.id << "] " << f.violation.detail
                      << "\nShortest sequence found that breaks the same rule on a fresh window:\n"
                      << shrunk << "Rerun with FIVORA_FUZZ_SEED=" << seed << " FIVORA_FUZZ_SEEDS=1 FIVORA_FUZZ_EVENTS="
                      << f.index + 1;
        break;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzz: %zu events, seeds %lu..%lu, %.1f s\n", sent, firstSeed, firstSeed + seeds - 1, elapsed);
}

// Sequences the random test once cut down from a failure, replayed as they are.
TEST(EventFuzz, FoundSequencesKeepTheGameConsistent)
{
    const TEvent placePiece5[] = {
        {TKind::PieceClick, 6, Qt::LeftButton, 0, 0, 0},
        {TKind::Press, Qt::LeftButton, 0, 0, 200, 140},
    };
    const struct {
        const char* name;
        std::vector<TEvent> events;
    } found[] = {
        // A press on the held button of a piece on the board, released off it.
        {"placed piece", {placePiece5[0], placePiece5[1], {TKind::PieceCancel, 6, 0, 0, -5, -5}}},
        // The same while the piece, picked up again, is carried with its button down.
        {"picked-up piece",
         {placePiece5[0], placePiece5[1], {TKind::Press, Qt::LeftButton, 0, 0, 200, 140},
          {TKind::PieceCancel, 6, 0, 0, 10, 1e9}}},
        // Four holes that shut a square in, a piece taken over them, Hint, the piece given back.
        {"hint over holes with no solution",
         {{TKind::Grid, 7, pento::IDOK}, {TKind::Press, Qt::LeftButton, 0, 0, 80, 100},
          {TKind::Press, Qt::LeftButton, 0, 0, 40, 140}, {TKind::Press, Qt::LeftButton, 0, 0, 320, 340},
          {TKind::Press, Qt::LeftButton, 0, 0, 160, 220}, {TKind::PieceClick, 11, Qt::LeftButton},
          {TKind::Hint, 0, 1}, {TKind::Flush}, {TKind::PieceClick, 11, Qt::LeftButton}, {TKind::Flush}}},
    };
    for (const auto& f : found) {
        const std::optional<TFailure> failure = Replay(f.events);
        EXPECT_FALSE(failure) << f.name << ": event " << failure->index + 1 << ": [" << failure->violation.id << "] "
                              << failure->violation.detail << "\n" << Describe(f.events);
    }
}

// Every kind of late input, once each, on the closed window.
std::vector<TEvent> LateEvents()
{
    std::vector<TEvent> late;
    auto add = [&late](TKind kind, int a = 0, int b = 0, double x = 0, double y = 0) {
        late.push_back(TEvent{kind, a, b, 0, x, y});
    };
    for (double x : {25.0, 150.0, 560.0, -1e9, 1e9})
        add(TKind::Move, 0, 0, x, 100);
    for (int button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        for (double x : {25.0, 150.0, 560.0})
            add(TKind::Press, button, 0, x, 100);
    add(TKind::DoubleClick, Qt::LeftButton, 0, 100, 100);
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_A)})
        for (int target : {0, 1})
            add(TKind::Key, key, target);
    for (int i = 0; i < 12; ++i) {
        add(TKind::PieceClick, i, Qt::LeftButton);
        add(TKind::PieceHover, i);
        add(TKind::PieceCancel, i, 0, -5, -5);
    }
    add(TKind::Rotate);
    add(TKind::Flip);
    add(TKind::Remove);
    for (int item = 0; item < static_cast<int>(std::size(GridItems)); ++item)
        add(TKind::Grid, item, pento::IDOK);
    for (int text = 0; text < PasteTexts; ++text)
        add(TKind::Paste, text, pento::IDOK);
    add(TKind::ShowTimer);
    add(TKind::Words, 0, 0);
    for (int item = 0; item < 5; ++item)
        add(TKind::Words, item, 1);
    for (int how = 0; how < 3; ++how)
        add(TKind::Challenge, 0, how);
    for (int how = 0; how < 4; ++how)
        add(TKind::Solutions, 0, how);
    for (int key : {int(Qt::Key_P), int(Qt::Key_Left), int(Qt::Key_R), int(Qt::Key_Return)})
        add(TKind::Key, key, 0);
    for (int how : {0, 1}) {
        add(TKind::Undo, 0, how);
        add(TKind::Redo, 0, how);
    }
    add(TKind::Restart);
    add(TKind::HowToPlay, 0, 0);
    add(TKind::Hint);
    add(TKind::Solve);
    add(TKind::WaysToFinish);
    add(TKind::CopyBoard, 0, 1);
    add(TKind::Paint);
    add(TKind::Flush);
    add(TKind::OtherWidget, 0, 0, 5, 5);
    return late;
}

TEST(EventFuzz, EventsAfterTheCloseDoNothing)
{
    const unsigned long firstSeed = EnvNumber("FIVORA_FUZZ_SEED", 1);
    for (unsigned long seed = firstSeed; seed < firstSeed + 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        TSession session;
        TFormPento& form = *session.form;
        // Some play first, so the close releases pieces on the board, a
        // carried piece and a selection.
        std::vector<TEvent> played;
        running = {seed, &played, "playing before the close"};
        for (int i = 0; i < 400; ++i) {
            played.push_back(Generate(rng, form));
            const std::optional<TViolation> v = session.Apply(played.back());
            ASSERT_FALSE(v) << v->detail;
        }
        running.events = nullptr;

        Boxes().Asked.clear();
        Boxes().Default = pento::IDOK;
        form.close();
        ASSERT_EQ(Boxes().Texts(), std::vector<QString>{CurrentLanguage() == "en" ? "Do you want to quit ?" : QuitText()});
        ASSERT_TRUE(form.Game.Closed());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Game.Board, nullptr);
        EXPECT_EQ(form.Game.PlacedList.Count(), 0);
        EXPECT_FALSE(form.Game.Carrying);
        for (const pento::TPentomino* p : form.Game.Pentos)
            EXPECT_EQ(p, nullptr);

        const TSnapshot closed = Take(form);
        const TSnapshot closedGame = Take(form, false);
        std::vector<TEvent> late = LateEvents();
        for (int i = 0; i < 2000; ++i)
            late.push_back(Generate(rng, form));
        for (const TEvent& e : late) {
            // Nothing may ask the player anything either: a box would be answered OK.
            Boxes().Asked.clear();
            Boxes().Default = pento::IDOK;
            std::string changed;
            Send(form, e, [&] {
                if (changed.empty() && !(Take(form, false) == closedGame))
                    changed = Difference(closedGame, Take(form, false));
            });
            if (changed.empty() && !(Take(form) == closed))
                changed = Difference(closed, Take(form));
            ASSERT_EQ(changed, "") << "after the close: " << Describe(e);
            ASSERT_TRUE(Boxes().Asked.empty()) << "after the close: " << Describe(e) << " asked "
                                               << Boxes().Asked.front().text.toStdString();
        }

        // A late paint straight to the handler draws nothing.
        QImage image(640, 344, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            form.FormPaint(painter, image.rect());
        }
        QImage blank(640, 344, QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_EQ(image, blank);

        // A second close request does not ask again.
        Boxes().Asked.clear();
        form.close();
        EXPECT_TRUE(Boxes().Asked.empty());
        EXPECT_TRUE(Take(form) == closed);
    }
}

class TFuzzEnvironment : public support::TQtEnvironment {
public:
    TFuzzEnvironment() : TQtEnvironment("fuzz_tests") {}
    void SetUp() override
    {
        TQtEnvironment::SetUp();
        Boxes().Default = pento::IDOK;
        // Every answer of the solver comes at once, so a run replays the same:
        // the tables are held for the whole run, however many boards it meets.
        for (const pento::TNamedBoard& named : pento::NamedBoards)
            tables.push_back(solve::Table(named.Board));
        TSession session;
        for (int text = 0; text < PasteTexts; ++text)
            if (const auto pasted = solve::ParseBoardText(PasteText(text, *session.form)).Position)
                tables.push_back(solve::Table(pasted->Board));
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(PrintRunOnDeath);
#endif
    }

private:
    std::vector<std::shared_ptr<const solve::TTilingTable>> tables;
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // --part=K/N: this process runs the K-th of N equal shares of the seeds,
    // so ctest can spread one configuration over the cores.
    for (int i = 1; i < argc; ++i)
        if (std::sscanf(argv[i], "--part=%lu/%lu", &part, &parts) != 2 || parts == 0 || part >= parts) {
            std::fprintf(stderr, "usage: %s [gtest flags] [--part=K/N]\n", argv[0]);
            return 2;
        }
    testing::AddGlobalTestEnvironment(new TFuzzEnvironment);
    return RUN_ALL_TESTS();
}
