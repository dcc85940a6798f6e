// The writer thread, its queue, and reads that see what waits in it.
#include "store/Keeper.h"

#include <algorithm>
#include <set>

namespace store {

TKeeper::TKeeper(const std::string& folder, TNotify notify) : folder(folder), notify(std::move(notify)), reader(folder) {}

TKeeper::~TKeeper()
{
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
    writing = reader.Writable();
    return opened;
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
    if (!writer.joinable())
        writer = std::thread([this] { Run(); });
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
    if (!solve.Code.empty())
        Push([&](TQueue& q) { q.Challenges.push_back(solve); });
}

std::optional<TRecorded> TKeeper::RecordSolved(const TSolve& solve)
{
    if (!solve.Board.Shaped() || solve.Number < 1 || !writing)
        return std::nullopt;
    std::set<int> numbers;
    for (const TFind& find : Finds(solve.Board))
        numbers.insert(find.Number);
    const bool isNew = numbers.insert(solve.Number).second;
    Push([&](TQueue& q) { q.Solves.push_back(solve); });
    return TRecorded{isNew, static_cast<int>(numbers.size())};
}

TKeeper::TQueue TKeeper::Waiting() const
{
    std::lock_guard<std::mutex> l(lock);
    TQueue all = inFlight;
    if (queue.Game)
        all.Game = queue.Game;
    all.Solves.insert(all.Solves.end(), queue.Solves.begin(), queue.Solves.end());
    all.Challenges.insert(all.Challenges.end(), queue.Challenges.begin(), queue.Challenges.end());
    for (const auto& [key, value] : queue.Preferences)
        all.Preferences[key] = value;
    return all;
}

// Each read takes what waits first and the file after: a write is dropped
// from the queue only once it is in the file, so nothing falls between.
std::vector<TFind> TKeeper::Finds(const pento::TBoard& board) const
{
    const TQueue waiting = Waiting();
    std::vector<TFind> finds = reader.Finds(board);
    for (const TSolve& s : waiting.Solves) {
        if (s.Board != board)
            continue;
        const bool known = std::any_of(finds.begin(), finds.end(), [&](const TFind& f) { return f.Number == s.Number; });
        if (!known)
            finds.push_back({s.Number, s.AtMs, s.Ms, s.Helped});
    }
    std::stable_sort(finds.begin(), finds.end(), [](const TFind& a, const TFind& b) { return a.Number < b.Number; });
    return finds;
}

std::optional<TFind> TKeeper::BestTime(const pento::TBoard& board) const
{
    const TQueue waiting = Waiting();
    std::optional<TFind> best = reader.BestTime(board);
    for (const TSolve& s : waiting.Solves)
        if (s.Board == board && !s.Helped && (!best || s.Ms < best->Ms))
            best = TFind{s.Number, s.AtMs, s.Ms, s.Helped};
    return best;
}

int TKeeper::ChallengesSolved() const
{
    const TQueue waiting = Waiting();
    std::set<std::string> codes = reader.ChallengeCodes();
    for (const TChallengeSolve& c : waiting.Challenges)
        codes.insert(c.Code);
    return static_cast<int>(codes.size());
}

int TKeeper::DailyStreak(const std::string& today) const
{
    const TQueue waiting = Waiting();
    std::set<std::string> days = reader.DailyDays();
    for (const TChallengeSolve& c : waiting.Challenges)
        if (!c.Daily.empty())
            days.insert(c.Daily);
    return Streak(days, today);
}

std::optional<std::string> TKeeper::Preference(const std::string& key) const
{
    const TQueue waiting = Waiting();
    if (const auto it = waiting.Preferences.find(key); it != waiting.Preferences.end())
        return it->second;
    return reader.Preference(key);
}

std::map<std::string, std::string> TKeeper::Preferences() const
{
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

// Makes the writes taken, in order, each dropped from inFlight once made;
// false at the first that fails, the rest left for the next try.
bool TKeeper::WriteOne(TStore& store, TQueue& taken)
{
    const auto done = [&](const std::function<void(TQueue&)>& drop) {
        std::lock_guard<std::mutex> l(lock);
        drop(inFlight);
        drop(taken);
    };
    if (taken.Game) {
        if (!store.SaveGame(*taken.Game))
            return false;
        done([](TQueue& q) { q.Game.reset(); });
    }
    while (!taken.Solves.empty()) {
        if (!store.RecordSolved(taken.Solves.front()))
            return false;
        done([](TQueue& q) { q.Solves.erase(q.Solves.begin()); });
    }
    while (!taken.Challenges.empty()) {
        if (!store.RecordChallenge(taken.Challenges.front()))
            return false;
        done([](TQueue& q) { q.Challenges.erase(q.Challenges.begin()); });
    }
    while (!taken.Preferences.empty()) {
        const auto& [key, value] = *taken.Preferences.begin();
        if (!store.SetPreference(key, value))
            return false;
        const std::string made = key;
        done([&](TQueue& q) { q.Preferences.erase(made); });
    }
    return true;
}

void TKeeper::Run()
{
    TStore store(folder);
    bool open = false;
    std::optional<std::chrono::steady_clock::time_point> giveUp;
    std::unique_lock<std::mutex> l(lock);
    for (;;) {
        wake.wait(l, [&] { return stopping || !queue.Empty() || !inFlight.Empty(); });
        if (stopping && !giveUp)
            giveUp = std::chrono::steady_clock::now() + CloseWait;
        if (queue.Empty() && inFlight.Empty()) {
            if (stopping)
                return;
            continue;
        }
        // What waits joins what the last try left; a newer game or
        // preference replaces the one taken before.
        if (queue.Game)
            inFlight.Game = std::move(queue.Game);
        inFlight.Solves.insert(inFlight.Solves.end(), queue.Solves.begin(), queue.Solves.end());
        inFlight.Challenges.insert(inFlight.Challenges.end(), queue.Challenges.begin(), queue.Challenges.end());
        for (auto& [key, value] : queue.Preferences)
            inFlight.Preferences[key] = value;
        queue = {};
        TQueue taken = inFlight;
        l.unlock();
        if (!open)
            open = store.Open(true).Result == TOpenResult::Ready && store.Writable();
        const bool made = open && WriteOne(store, taken);
        const TWriteError error = !open ? TWriteError::ReadOnly : made ? TWriteError::None : store.LastWriteError();
        l.lock();
        const bool wasStalled = stalled;
        stalled = !made;
        why = error;
        if (made)
            idle.notify_all();
        // Nobody is told once the keeper is ending.
        if (stalled != wasStalled && notify && !stopping) {
            l.unlock();
            notify();
            l.lock();
        }
        if (made)
            continue;
        if (giveUp && std::chrono::steady_clock::now() >= *giveUp)
            return;
        // Tried again after a while, or at once when the keeper is ending.
        wake.wait_for(l, RetryWait, [&] { return stopping && !giveUp; });
    }
}

}  // namespace store
