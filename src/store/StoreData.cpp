// The store's connection: prepared statements, write transactions and what a failure means.
#include "store/StoreData.h"

#include <QFileInfo>

namespace store {

int PrimaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The driver asks for extended codes; their low byte is the primary one.
    return ok ? code & 0xFF : 0;
}

std::optional<qint64> Integer(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int)
        return std::nullopt;
    return value.toLongLong();
}

std::optional<QString> Text(const QVariant& value)
{
    // The driver gives NULL as a null string.
    if (value.typeId() != QMetaType::QString || value.toString().isNull())
        return std::nullopt;
    return value.toString();
}

bool Present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString BrokenName(const QString& path, QDate today)
{
    const QString base = path + QStringLiteral(".broken-") + today.toString(Qt::ISODate);
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (!Present(name) && !Present(name + QStringLiteral("-wal")) && !Present(name + QStringLiteral("-shm")))
            return name;
    }
}

QSqlQuery* TStoreData::Run(const char* sql, std::initializer_list<QVariant> values)
{
    auto it = Prepared.find(sql);
    if (it == Prepared.end()) {
        QSqlQuery query(Db);
        query.setForwardOnly(true);
        if (!query.prepare(QString::fromLatin1(sql))) {
            LastError = query.lastError();
            return nullptr;
        }
        it = Prepared.emplace(sql, query).first;
    }
    QSqlQuery& query = it->second;
    int i = 0;
    for (const QVariant& value : values)
        query.bindValue(i++, value);
    if (!query.exec()) {
        LastError = query.lastError();
        return nullptr;
    }
    return &query;
}

std::optional<QVariant> TStoreData::Value(const QString& sql)
{
    QSqlQuery query(Db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        LastError = query.lastError();
        return std::nullopt;
    }
    if (!query.next()) {
        if (query.lastError().isValid()) {
            LastError = query.lastError();
            return std::nullopt;
        }
        return QVariant();
    }
    return query.value(0);
}

bool TStoreData::Begin()
{
    if (!Writable)
        return false;
    if (Run("BEGIN IMMEDIATE"))
        return true;
    Failed(LastError);
    return false;
}

bool TStoreData::End(bool ok)
{
    if (ok && Run("COMMIT"))
        return true;
    const QSqlError error = LastError;
    Run("ROLLBACK");
    Failed(error);
    return false;
}

void TStoreData::Failed(const QSqlError& error)
{
    const int code = PrimaryCode(error);
    if (code != sqlite::Busy && code != sqlite::Locked)
        Writable = false;
}

void TStoreData::Close()
{
    Prepared.clear();
    if (Db.isValid())
        Db.close();
    Db = QSqlDatabase();
    if (QSqlDatabase::contains(Connection))
        QSqlDatabase::removeDatabase(Connection);
    Readable = false;
    Writable = false;
}

}  // namespace store
