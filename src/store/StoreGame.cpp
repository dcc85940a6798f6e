// The game in progress: saved step by step, only what changed, and loaded back only when it is a game.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <limits>

#include "pento/Game.h"
#include "store/GameText.h"
#include "store/StoreData.h"

namespace store {

namespace {

using pento::TGameState;

// No history is near this long; a count beyond it is garbage.
constexpr qint64 MaxSteps = 10'000'000;

enum class TFound { None, Game, Garbage };

struct TRead {
    TFound Found = TFound::None;
    TGameState State;
    qint64 DataVersion = -1;
};

std::optional<qint64> DataVersion(TStoreData& d)
{
    QSqlQuery* query = d.Run("PRAGMA data_version");
    if (!query)
        return std::nullopt;
    const std::optional<qint64> version = query->next() ? Integer(query->value(0)) : std::nullopt;
    query->finish();
    return version;
}

bool InRange(const std::optional<qint64>& v, qint64 low, qint64 high)
{
    return v && *v >= low && *v <= high;
}

// Short printable text, as codes and dates are.
bool PlainText(const std::optional<QString>& text)
{
    if (!text || text->size() > 64)
        return false;
    for (const QChar c : *text)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    return true;
}

// The game's rows as a state, inside the caller's transaction; none on an
// SQL error.
std::optional<TRead> ReadRows(TStoreData& d)
{
    TRead read;
    QSqlQuery* game = d.Run(
        "SELECT board, choosing, step, steps, orientations, helped, locked, elapsed_ms, challenge, daily FROM game"
        " WHERE id = 1");
    if (!game)
        return std::nullopt;
    if (!game->next()) {
        const bool error = game->lastError().isValid();
        game->finish();
        if (error)
            return std::nullopt;
        return read;
    }
    QVariant v[10];
    for (int i = 0; i < 10; ++i)
        v[i] = game->value(i);
    game->finish();
    read.Found = TFound::Garbage;
    TGameState& s = read.State;
    const std::optional<QString> boardKey = Text(v[0]);
    const std::optional<pento::TBoard> board = boardKey ? store::ParseBoardKey(*boardKey) : std::nullopt;
    const std::optional<qint64> choosing = Integer(v[1]), step = Integer(v[2]), steps = Integer(v[3]),
                                helped = Integer(v[5]), locked = Integer(v[6]), elapsed = Integer(v[7]);
    const std::optional<QString> orientationsText = Text(v[4]);
    const auto orientations = orientationsText ? ParseOrientations(*orientationsText) : std::nullopt;
    const std::optional<QString> challenge = Text(v[8]), daily = Text(v[9]);
    if (!board || !InRange(choosing, 0, 1) || !InRange(steps, 1, MaxSteps) || !InRange(step, 0, *steps - 1) ||
        !orientations || !InRange(helped, 0, 1) || !InRange(locked, 0, (1 << pento::PieceCount) - 1) ||
        !InRange(elapsed, 0, std::numeric_limits<qint64>::max()) || !PlainText(challenge) || !PlainText(daily))
        return read;
    s.Board = *board;
    s.ChoosingHoles = *choosing != 0;
    s.Step = static_cast<int>(*step);
    s.Orientations = *orientations;
    s.Helped = *helped != 0;
    s.Locked = static_cast<unsigned>(*locked);
    s.ElapsedMs = *elapsed;
    s.Challenge = challenge->toStdString();
    s.Daily = daily->toStdString();
    s.Steps.clear();
    QSqlQuery* rows = d.Run("SELECT number, pieces FROM step ORDER BY number");
    if (!rows)
        return std::nullopt;
    bool good = true;
    while (good && rows->next()) {
        const std::optional<qint64> number = Integer(rows->value(0));
        const std::optional<QString> text = Text(rows->value(1));
        auto pieces = text ? ParseStep(*text) : std::nullopt;
        good = number && *number == static_cast<qint64>(s.Steps.size()) && *number < *steps && pieces;
        if (good)
            s.Steps.push_back(std::move(*pieces));
    }
    const bool error = rows->lastError().isValid();
    rows->finish();
    if (error)
        return std::nullopt;
    if (good && static_cast<qint64>(s.Steps.size()) == *steps &&
        pento::TPentoGame::Check(s) == pento::TStateProblem::None)
        read.Found = TFound::Game;
    return read;
}

// The game's rows and the data version they were read at, in one snapshot.
std::optional<TRead> ReadGame(TStoreData& d)
{
    if (!d.Run("BEGIN"))
        return std::nullopt;
    std::optional<TRead> read = ReadRows(d);
    const std::optional<qint64> version = read ? DataVersion(d) : std::nullopt;
    d.Run("COMMIT");
    if (!version)
        return std::nullopt;
    read->DataVersion = *version;
    return read;
}

// Copies the database, as it is, to a free broken name; empty when it could not.
QString CopyAside(TStoreData& d)
{
    // Everything into the file first, so that usually the file alone is the database.
    d.Value(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // An open read keeps checkpoints from writing into the file while it
    // is copied; the WAL, if another process wrote one meanwhile, goes too.
    if (!d.Run("BEGIN") || !d.Value(QStringLiteral("SELECT count(*) FROM sqlite_schema"))) {
        d.Run("ROLLBACK");
        return {};
    }
    QString kept;
    for (int round = 0; round < 100 && kept.isEmpty(); ++round) {
        const QString name = BrokenName(d.Path, QDate::currentDate());
        if (!QFile::copy(d.Path, name)) {
            if (Present(name))
                continue;
            break;
        }
        const QString wal = d.Path + QStringLiteral("-wal");
        if (QFileInfo(wal).size() > 0 && !QFile::copy(wal, name + QStringLiteral("-wal"))) {
            QFile::remove(name);
            break;
        }
        kept = name;
    }
    d.Run("COMMIT");
    return kept;
}

// Brings the remembered game to the state, copying only the steps that changed.
void Remember(TStoreData& d, const TGameState& state, bool whole)
{
    if (whole || !d.Written) {
        d.Written = state;
        return;
    }
    TGameState& w = *d.Written;
    w.Steps.resize(state.Steps.size());
    for (std::size_t i = 0; i < state.Steps.size(); ++i)
        if (w.Steps[i] != state.Steps[i])
            w.Steps[i] = state.Steps[i];
    w.Board = state.Board;
    w.ChoosingHoles = state.ChoosingHoles;
    w.Step = state.Step;
    w.Orientations = state.Orientations;
    w.Helped = state.Helped;
    w.Locked = state.Locked;
    w.ElapsedMs = state.ElapsedMs;
    w.Challenge = state.Challenge;
    w.Daily = state.Daily;
}

}  // namespace

TLoaded TStore::LoadGame()
{
    TStoreData& d = *data;
    TLoaded loaded;
    if (!d.Readable)
        return loaded;
    const std::optional<TRead> read = ReadGame(d);
    if (!read || read->Found == TFound::None)
        return loaded;
    if (read->Found == TFound::Game) {
        loaded.Game = read->State;
        d.Written = read->State;
        d.DataVersion = read->DataVersion;
        return loaded;
    }
    loaded.Dropped = true;
    if (!d.Writable)
        return loaded;
    loaded.KeptAs = CopyAside(d);
    if (loaded.KeptAs.isEmpty() || !d.Begin())
        return loaded;
    // Unless another window saved its game meanwhile, which is no garbage.
    const std::optional<qint64> version = DataVersion(d);
    bool ok = version.has_value();
    if (ok && *version == read->DataVersion)
        ok = d.Run("DELETE FROM step") && d.Run("DELETE FROM game");
    d.End(ok);
    d.Written.reset();
    return loaded;
}

bool TStore::SaveGame(const TGameState& state)
{
    TStoreData& d = *data;
    if (!d.Writable)
        return false;
    if (d.Written && *d.Written == state)
        return true;
    if (pento::TPentoGame::Check(state) != pento::TStateProblem::None || !d.Begin())
        return false;
    const std::optional<qint64> version = DataVersion(d);
    // Rows another connection wrote since are not what Written says.
    const TGameState* old = d.Written && version && *version == d.DataVersion ? &*d.Written : nullptr;
    bool ok = version.has_value();
    if (ok && !old)
        ok = d.Run("DELETE FROM step") != nullptr;
    const std::size_t count = state.Steps.size();
    for (std::size_t i = 0; ok && i < count; ++i)
        if (!old || i >= old->Steps.size() || old->Steps[i] != state.Steps[i])
            ok = d.Run("INSERT OR REPLACE INTO step (number, pieces) VALUES (?, ?)",
                       {static_cast<qint64>(i), StepText(state.Steps[i])}) != nullptr;
    if (ok && old && count < old->Steps.size())
        ok = d.Run("DELETE FROM step WHERE number >= ?", {static_cast<qint64>(count)}) != nullptr;
    ok = ok && d.Run("INSERT OR REPLACE INTO game (id, board, choosing, step, steps, orientations, helped, locked,"
                     " elapsed_ms, saved_at, challenge, daily) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {store::BoardKey(state.Board), state.ChoosingHoles ? 1 : 0, state.Step, static_cast<qint64>(count),
                      OrientationsText(state.Orientations), state.Helped ? 1 : 0, static_cast<qint64>(state.Locked),
                      static_cast<qint64>(state.ElapsedMs), QDateTime::currentMSecsSinceEpoch(),
                      QString::fromStdString(state.Challenge), QString::fromStdString(state.Daily)});
    if (!d.End(ok)) {
        d.Written.reset();
        return false;
    }
    Remember(d, state, old == nullptr);
    d.DataVersion = *version;
    return true;
}

}  // namespace store
