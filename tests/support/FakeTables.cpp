/*
 * Answers GET and POST requests on the registered tables from JSON arrays held in memory. The
 * handlers that serve() registers pass a request through refused() first, then to select() or
 * insert(), which read or change m_rows. Rows and failure statuses are looked up when a request
 * arrives, so a test can change them between requests. The handlers hold a pointer to this object,
 * so it must stay alive while the server may call them.
 */
#include "FakeTables.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

// Orders two cells as the service orders its columns: numbers by value, dates written "y-m-d" (with or without
// leading zeros) as dates, other text as text.
bool before(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble())
        return a.toDouble() < b.toDouble();
    // As text, "2024-3-9" would sort after "2024-03-10"; as numbers, {2024, 3, 9} comes before
    // {2024, 3, 10}. A number cell gives an empty toString(), so it is no date here.
    const auto date = [](const QJsonValue &value) -> std::optional<std::array<int, 3>> {
        const QStringList parts = value.toString().split(u'-');
        if (parts.size() != 3)
            return std::nullopt;
        std::array<int, 3> numbers{};
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            numbers[i] = parts[i].toInt(&ok);
            if (!ok)
                return std::nullopt;
        }
        return numbers;
    };
    const auto da = date(a);
    const auto db = date(b);
    if (da && db)
        return *da < *db;
    return a.toVariant().toString() < b.toVariant().toString();
}

// Gives the text an "eq." filter is compared with: the number 5 and the text "5" both become "5",
// and true becomes "true".
QString cellText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.toVariant().toString();
}

} // namespace

FakeTables::FakeTables(FakeHttpServer &server, QByteArray key)
    : m_server(server)
    , m_key(std::move(key))
{}

void FakeTables::serve(const QString &table)
{
    // Serving a table again empties it, so setRows() belongs after this call.
    m_rows.insert(table, {});
    m_server.respond("GET", path(table), [this, table](const FakeHttpServer::Request &request) {
        if (auto no = refused("GET", table, request))
            return *no;
        return select(table, request);
    });
    m_server.respond("POST", path(table), [this, table](const FakeHttpServer::Request &request) {
        if (auto no = refused("POST", table, request))
            return *no;
        return insert(table, request);
    });
}

void FakeTables::failWith(const QByteArray &method, const QString &table, int status)
{
    // refused() looks up the same text, such as "GET notes", case-sensitively, so method must be
    // in capitals as in serve().
    const QString key = QString::fromLatin1(method) + u' ' + table;
    if (status == 0)
        m_failures.remove(key);
    else
        m_failures.insert(key, status);
}

std::optional<FakeHttpServer::Reply> FakeTables::refused(const QByteArray &method, const QString &table,
                                                         const FakeHttpServer::Request &request) const
{
    if (request.header("apikey") != m_key || !request.header("Authorization").startsWith("Bearer "))
        return FakeHttpServer::Reply::json(401, QJsonObject{{QStringLiteral("message"), QStringLiteral("No key")}});
    const int status = m_failures.value(QString::fromLatin1(method) + u' ' + table);
    if (status != 0)
        return FakeHttpServer::Reply::json(status, QJsonObject{{QStringLiteral("message"), QStringLiteral("Failed")}});
    return std::nullopt;
}

FakeHttpServer::Reply FakeTables::select(const QString &table, const FakeHttpServer::Request &request) const
{
    QList<QJsonObject> rows;
    for (const QJsonValue &row : m_rows.value(table))
        rows.append(row.toObject());

    QStringList columns;
    std::optional<QPair<QString, bool>> order; // column, descending
    std::optional<int> limit;
    // Filters remove rows as they are met, so a row must pass all of them. Order and limit are
    // noted here and applied after the loop, wherever they stand in the query.
    for (const auto &[name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (name == u"select") {
            columns = value.split(u',');
        } else if (name == u"order") {
            // "created.desc" splits at index 7 into "created" and "desc". Without a dot the index
            // is -1, left() returns the whole value and the order is ascending.
            const qsizetype dot = value.lastIndexOf(u'.');
            order = {value.left(dot), value.mid(dot + 1) == u"desc"};
        } else if (name == u"limit") {
            limit = value.toInt();
        } else if (value.startsWith(u"eq.")) {
            const QString wanted = value.mid(3);
            rows.removeIf([&](const QJsonObject &row) { return cellText(row.value(name)) != wanted; });
        } else {
            return FakeHttpServer::Reply::json(400, QJsonObject{{QStringLiteral("message"), name}});
        }
    }
    if (order) {
        // Stable, so equal rows keep their stored order. Descending swaps the arguments; negating
        // the result would break the strict ordering the sort requires.
        std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            return order->second ? before(b.value(order->first), a.value(order->first))
                                 : before(a.value(order->first), b.value(order->first));
        });
    }
    if (limit)
        rows = rows.first(std::min<qsizetype>(rows.size(), *limit));
    QJsonArray answer;
    for (const QJsonObject &row : rows) {
        if (columns.isEmpty() || columns == QStringList{QStringLiteral("*")}) {
            answer.append(row);
            continue;
        }
        QJsonObject picked;
        // Inserting an undefined value into a QJsonObject removes the key, so a column the row
        // lacks is written as null.
        for (const QString &column : columns)
            picked.insert(column, row.value(column).isUndefined() ? QJsonValue::Null : row.value(column));
        answer.append(picked);
    }
    return FakeHttpServer::Reply::json(200, answer);
}

FakeHttpServer::Reply FakeTables::insert(const QString &table, const FakeHttpServer::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    QJsonArray incoming = document.isArray() ? document.array() : QJsonArray{document.object()};
    if (document.isNull())
        return FakeHttpServer::Reply::json(400, QJsonObject{{QStringLiteral("message"), QStringLiteral("Bad body")}});
    // Without on_conflict the list is empty, nothing is searched and each incoming row is
    // appended.
    const QStringList conflict =
        request.query.queryItemValue(QStringLiteral("on_conflict")).split(u',', Qt::SkipEmptyParts);
    const QByteArray prefer = request.header("Prefer");
    const bool merge = prefer.contains("resolution=merge-duplicates");

    QJsonArray &rows = m_rows[table];
    for (const QJsonValue &value : incoming) {
        const QJsonObject row = value.toObject();
        qsizetype found = -1;
        // Rows appended earlier in this same request are searched too; when several match, the
        // last one is taken.
        for (qsizetype i = 0; i < rows.size() && !conflict.isEmpty(); ++i) {
            const QJsonObject existing = rows.at(i).toObject();
            if (std::all_of(conflict.begin(), conflict.end(),
                            [&](const QString &column) { return existing.value(column) == row.value(column); }))
                found = i;
        }
        if (found < 0) {
            rows.append(row);
        } else if (merge) {
            // Columns the new row does not name are kept: {id: 1, a: 2} merged with {id: 1, b: 3}
            // gives {id: 1, a: 2, b: 3}.
            QJsonObject merged = rows.at(found).toObject();
            for (auto it = row.begin(); it != row.end(); ++it)
                merged.insert(it.key(), it.value());
            rows.replace(found, merged);
        } else {
            return FakeHttpServer::Reply::json(409,
                                               QJsonObject{{QStringLiteral("message"), QStringLiteral("Duplicate")}});
        }
    }
    if (prefer.contains("return=minimal"))
        return FakeHttpServer::Reply::text(201, QByteArray());
    return FakeHttpServer::Reply::json(201, incoming);
}
