// Files and raw SQL for the store's tests.
#include "support/StoreFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <utility>

#include "store/GameText.h"

namespace support {

namespace {

std::atomic<int> rawCount{0};

// Runs f on a connection of its own to path, then removes the connection.
template <typename F>
auto WithConnection(const QString& path, F f)
{
    const QString name = QStringLiteral("raw-%1").arg(++rawCount);
    decltype(f(std::declval<QSqlDatabase&>())) result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        result = f(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

}  // namespace

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QString RawSql(const QString& path, const QStringList& statements)
{
    return WithConnection(path, [&](QSqlDatabase& db) -> QString {
        if (!db.open())
            return db.lastError().text();
        QSqlQuery query(db);
        for (const QString& sql : statements)
            if (!query.exec(sql))
                return sql + QStringLiteral(": ") + query.lastError().text();
        return {};
    });
}

QVariant RawValue(const QString& path, const QString& sql)
{
    return WithConnection(path, [&](QSqlDatabase& db) -> QVariant {
        if (!db.open())
            return {};
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    });
}

bool IsBrokenName(const QString& folder, const QString& name, int n)
{
    const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
    for (const QDate day : {QDate::currentDate(), QDate::currentDate().addDays(-1)})
        if (name == QDir(folder).filePath(QStringLiteral("fivora.db.broken-") + day.toString(Qt::ISODate) + suffix))
            return true;
    return false;
}

}  // namespace support

namespace store {

void PrintTo(TOpenResult result, std::ostream* out)
{
    const char* const names[] = {"Ready", "Created", "SetAside", "CannotWrite"};
    *out << names[static_cast<int>(result)];
}

}  // namespace store

namespace pento {

void PrintTo(const TGameState& s, std::ostream* out)
{
    *out << "{" << store::BoardKey(s.Board).toStdString() << (s.ChoosingHoles ? " choosing" : "") << ", step "
         << s.Step << " of " << s.Steps.size();
    if (s.Step >= 0 && s.Step < static_cast<int>(s.Steps.size()))
        *out << " [" << store::StepText(s.Steps[static_cast<std::size_t>(s.Step)]).toStdString() << "]";
    *out << ", helped " << s.Helped << ", locked " << s.Locked << ", " << s.ElapsedMs << " ms}";
}

}  // namespace pento
