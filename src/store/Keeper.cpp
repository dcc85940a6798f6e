// The writer thread, its queue, and reads that see what waits in it.
#include "store/Keeper.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace store {

namespace {

// Whether two completions of one board are the same solution: by their
// texts when both have one, by their numbers otherwise.
bool SameSolution(const std::string& aText, int aNumber, const std::string& bText, int bNumber)
{
    return !aText.empty() && !bText.empty() ? aText == bText : aNumber == bNumber;
}

// Every keeper alive, for EndAll. Never freed: exit() may come from any
// thread, and the registry must outlive whatever runs at exit.
std::mutex& KeepersLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

std::vector<TKeeper*>& Keepers()
{
    static auto* keepers = new std::vector<TKeeper*>;
    return *keepers;
}

void EndAllAtExit()
{
    TKeeper::EndAll(TKeeper::ExitChance);
}

}  // namespace

void TKeeper::TQueue::Join(TQueue&& later)
{
    if (later.Game)
        Game = std::move(later.Game);
    Solves.insert(Solves.end(), later.Solves.begin(), later.Solves.end());
    Challenges.insert(Challenges.end(), later.Challenges.begin(), later.Challenges.end());
    for (auto& [key, value] : later.Preferences)
        Preferences[key] = std::move(value);
    later = {};
}

TKeeper::TKeeper(const std::string& folder, TNotify notify, TSolutionText solutionText)
    : folder(folder), notify(std::move(notify)), solutionText(std::move(solutionText)), reader(folder)
{
    const std::lock_guard<std::mutex> l(KeepersLock());
    // exit() runs static destructors while a writer may still use what
    // they free: the writer is stopped first, before every static made
    // before this line. The store's own statics are never freed.
    static const bool atExit = std::atexit(EndAllAtExit) == 0;
    (void)atExit;
    Keepers().push_back(this);
}

TKeeper::~TKeeper()
{
    {
        const std::lock_guard<std::mutex> l(KeepersLock());
        std::erase(Keepers(), this);
    }
    if (!writer.joinable())
        return;
    {
        std::lock_guard<std::mutex> l(lock);
        stopping = true;
    }
    wake.notify_all();
    writer.join();
}

TOpened TKeeper::Open()
{
    const TOpened opened = reader.Open();
    writing = opened.Result != TOpenResult::Newer;
    openLate = writing && !reader.Writable();
    // Finds an older version kept without their solution's text get it on
    // the writer's thread: the window opens at once and the record fills in.
    if (solutionText && reader.Writable() && !reader.Unnamed().empty())
        Start();
    return opened;
}

TLoaded TKeeper::LoadGame()
{
    Refresh();
    return reader.LoadGame();
}

void TKeeper::Start()
{
    if (!writer.joinable())
        writer = std::thread([this] { Run(); });
}

void TKeeper::Push(const std::function<void(TQueue&)>& add)
{
    if (!writing)
        return;
    {
        std::lock_guard<std::mutex> l(lock);
        add(queue);
    }
    // Started by the first write: a start that only reads makes no thread.
    Start();
    wake.notify_all();
}

void TKeeper::SaveGame(const pento::TGameState& state)
{
    Push([&](TQueue& q) { q.Game = state; });
}

void TKeeper::SetPreference(const std::string& key, const std::string& value)
{
    Push([&](TQueue& q) { q.Preferences[key] = value; });
}

void TKeeper::RecordChallenge(const TChallengeSolve& solve)
{
    if (!TStore::Refused(solve))
        Push([&](TQueue& q) { q.Challenges.push_back(solve); });
}

std::optional<TRecorded> TKeeper::RecordSolved(const TSolve& solve)
{
    if (TStore::Refused(solve) || !writing)
        return std::nullopt;
    const std::vector<TFind> finds = Finds(solve.Board);
    const bool isNew = std::none_of(finds.begin(), finds.end(), [&](const TFind& f) {
        return SameSolution(f.Solution, f.Number, solve.Solution, solve.Number);
    });
    Push([&](TQueue& q) { q.Solves.push_back(solve); });
    return TRecorded{isNew, static_cast<int>(finds.size()) + (isNew ? 1 : 0)};
}

void TKeeper::Hold()
{
    std::lock_guard<std::mutex> l(lock);
    ++holds;
}

void TKeeper::Release()
{
    {
        std::lock_guard<std::mutex> l(lock);
        if (holds > 0)
            --holds;
    }
    wake.notify_all();
}

TKeeper::TQueue TKeeper::Waiting() const
{
    std::lock_guard<std::mutex> l(lock);
    return Waiting(l);
}

TKeeper::TQueue TKeeper::Waiting(const std::lock_guard<std::mutex>&) const
{
    TQueue all = inFlight;
    TQueue later = queue;
    all.Join(std::move(later));
    return all;
}

void TKeeper::Refresh() const
{
    {
        std::lock_guard<std::mutex> l(lock);
        if (!reopen)
            return;
        reopen = false;
    }
    reader.Open(true);
}

// Each read takes what waits first and the file after: a write is dropped
// from the queue only once it is in the file, so nothing falls between.
std::vector<TFind> TKeeper::Finds(const pento::TBoard& board) const
{
    Refresh();
    const TQueue waiting = Waiting();
    std::vector<TFind> finds = reader.Finds(board);
    for (const TSolve& s : waiting.Solves) {
        if (s.Board != board)
            continue;
        const bool known = std::any_of(finds.begin(), finds.end(), [&](const TFind& f) {
            return SameSolution(f.Solution, f.Number, s.Solution, s.Number);
        });
        if (!known)
            finds.push_back({s.Number, s.AtMs, s.Ms, s.Helped, s.Solution});
    }
    std::stable_sort(finds.begin(), finds.end(), [](const TFind& a, const TFind& b) { return a.Number < b.Number; });
    return finds;
}

std::optional<TFind> TKeeper::BestTime(const pento::TBoard& board) const
{
    Refresh();
    const TQueue waiting = Waiting();
    std::optional<TFind> best = reader.BestTime(board);
    for (const TSolve& s : waiting.Solves)
        if (s.Board == board && !s.Helped && (!best || s.Ms < best->Ms))
            best = TFind{s.Number, s.AtMs, s.Ms, s.Helped, s.Solution};
    return best;
}

int TKeeper::ChallengesSolved() const
{
    Refresh();
    const TQueue waiting = Waiting();
    std::set<std::string> codes = reader.ChallengeCodes();
    for (const TChallengeSolve& c : waiting.Challenges)
        codes.insert(c.Code);
    return static_cast<int>(codes.size());
}

int TKeeper::DailyStreak(const std::string& today) const
{
    Refresh();
    const TQueue waiting = Waiting();
    std::set<std::string> days = reader.DailyDays();
    for (const TChallengeSolve& c : waiting.Challenges)
        if (!c.Daily.empty())
            days.insert(c.Daily);
    return Streak(days, today);
}

std::optional<std::string> TKeeper::Preference(const std::string& key) const
{
    Refresh();
    const TQueue waiting = Waiting();
    if (const auto it = waiting.Preferences.find(key); it != waiting.Preferences.end())
        return it->second;
    return reader.Preference(key);
}

std::map<std::string, std::string> TKeeper::Preferences() const
{
    Refresh();
    const TQueue waiting = Waiting();
    std::map<std::string, std::string> all = reader.Preferences();
    for (const auto& [key, value] : waiting.Preferences)
        all[key] = value;
    return all;
}

bool TKeeper::Stalled() const
{
    std::lock_guard<std::mutex> l(lock);
    return stalled;
}

TWriteError TKeeper::Why() const
{
    std::lock_guard<std::mutex> l(lock);
    return why;
}

bool TKeeper::Flush(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> l(lock);
    return idle.wait_for(l, timeout, [&] { return queue.Empty() && inFlight.Empty(); });
}

TPending TKeeper::Count(const TQueue& waiting)
{
    return {static_cast<int>(waiting.Solves.size()), static_cast<int>(waiting.Challenges.size()),
            static_cast<int>(waiting.Preferences.size()), waiting.Game.has_value()};
}

TPending TKeeper::Pending() const
{
    return Count(Waiting());
}

TPending TKeeper::Abandon()
{
    {
        std::lock_guard<std::mutex> l(lock);
        abandoned = true;
    }
    writing = false;
    wake.notify_all();
    // A write under way ends first: what it made is not counted as lost.
    // An exit() from the writer itself leaves it be.
    if (writer.joinable() && writer.get_id() != std::this_thread::get_id())
        writer.join();
    std::lock_guard<std::mutex> l(lock);
    const TPending dropped = Count(Waiting(l));
    queue = {};
    inFlight = {};
    idle.notify_all();
    return dropped;
}

void TKeeper::EndAll(std::chrono::milliseconds chance)
{
    // Held throughout: a keeper of another thread is not destroyed meanwhile.
    const std::lock_guard<std::mutex> l(KeepersLock());
    const auto until = std::chrono::steady_clock::now() + chance;
    for (TKeeper* keeper : Keepers()) {
        {
            std::lock_guard<std::mutex> hold(keeper->lock);
            // Writes held for the rest of a step that will never come are
            // made as they stand.
            keeper->holds = 0;
        }
        keeper->wake.notify_all();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        keeper->Flush(std::max(left, std::chrono::milliseconds(0)));
        keeper->Abandon();
    }
}

std::optional<TOpened> TKeeper::LateOpened()
{
    std::lock_guard<std::mutex> l(lock);
    std::optional<TOpened> opened = std::move(lateOpened);
    lateOpened.reset();
    return opened;
}

// The writer's own connection. After a start that could write, the file is
// as the reader found it; otherwise it is looked at anew, made, brought up
// or salvaged as at a start, and the reader follows.
bool TKeeper::OpenToWrite(TStore& store, bool& late)
{
    const TOpened opened = store.Open(!openLate);
    if (!store.Writable())
        return false;
    std::lock_guard<std::mutex> l(lock);
    if (openLate || opened.Result != TOpenResult::Ready)
        reopen = true;
    if (openLate) {
        lateOpened = opened;
        late = true;
    }
    return true;
}

// One board's finds of an older version given their solution's text.
void TKeeper::Name(TStore& store, std::vector<pento::TBoard>& unnamed)
{
    const pento::TBoard board = unnamed.front();
    unnamed.erase(unnamed.begin());
    store.NameFinds(board, [&](int number) { return solutionText(board, number); });
}

void TKeeper::Run()
{
    TStore store(folder);
    bool late = false;
    bool open = OpenToWrite(store, late);
    // Looked for once the file is open: what an older version kept without a text.
    bool lookedForUnnamed = !solutionText;
    std::vector<pento::TBoard> unnamed;
    std::optional<std::chrono::steady_clock::time_point> giveUp;
    std::unique_lock<std::mutex> l(lock);
    const auto due = [&] { return (holds == 0 && !queue.Empty()) || !inFlight.Empty(); };
    const auto naming = [&] { return open && (!lookedForUnnamed || !unnamed.empty()); };
    const auto ready = [&] { return stopping || abandoned || due() || naming(); };
    // The log grew while another program read the file: cut back as soon
    // as that program lets go, whether or not the player makes a step.
    bool logLong = false;
    std::chrono::steady_clock::time_point cutAt;
    for (;;) {
        if (logLong && std::chrono::steady_clock::now() >= cutAt) {
            l.unlock();
            logLong = !store.CutLog();
            l.lock();
            cutAt = std::chrono::steady_clock::now() + CutWait;
        }
        if (!logLong)
            wake.wait(l, ready);
        else if (!wake.wait_until(l, cutAt, ready))
            continue;
        if (abandoned)
            return;
        if (stopping && !giveUp)
            giveUp = std::chrono::steady_clock::now() + CloseWait;
        if (!due()) {
            if (stopping)
                return;
            // Nothing to write: older finds given their text, a board at a time.
            l.unlock();
            if (!lookedForUnnamed)
                unnamed = store.Unnamed();
            lookedForUnnamed = true;
            if (!unnamed.empty())
                Name(store, unnamed);
            l.lock();
            continue;
        }
        // What waits joins what the last try left; a newer game or
        // preference replaces the one taken before. Writes held together
        // wait until they are all given.
        if (holds == 0)
            inFlight.Join(std::move(queue));
        TWrites taken{inFlight.Solves, inFlight.Challenges, inFlight.Preferences, inFlight.Game};
        l.unlock();
        if (!open)
            open = OpenToWrite(store, late);
        const bool made = open && store.Write(taken);
        const TWriteError error = !open ? TWriteError::ReadOnly : made ? TWriteError::None : store.LastWriteError();
        // Tried at once the first time; while a reader stays, on the timer only.
        if (made && !logLong && !store.CutLog()) {
            logLong = true;
            cutAt = std::chrono::steady_clock::now() + CutWait;
        }
        l.lock();
        if (made) {
            inFlight = {};
            idle.notify_all();
        }
        const bool wasStalled = stalled;
        stalled = !made;
        why = error;
        // Nobody is told once the keeper is ending.
        const bool tell = (stalled != wasStalled || late) && notify && !stopping && !abandoned;
        late = false;
        if (tell) {
            l.unlock();
            notify();
            l.lock();
        }
        if (made)
            continue;
        if (giveUp && std::chrono::steady_clock::now() >= *giveUp)
            return;
        // Tried again after a while, or at once when the keeper is ending.
        wake.wait_for(l, RetryWait, [&] { return abandoned || (stopping && !giveUp); });
    }
}

}  // namespace store
