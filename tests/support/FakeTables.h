#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The account service's hosted tables on a FakeHttpServer ("/rest/v1/<table>"), with the part of their query
// language the app uses: "select" of columns, "<column>=eq.<value>" filters, "order=<column>.asc|desc", "limit",
// and an insert with "on_conflict=<columns>" that merges into the row with the same values when the "Prefer"
// header asks for "resolution=merge-duplicates" and fails with 409 otherwise; "return=minimal" answers 201 without
// rows. A request without the service's key or a bearer token gets 401.
class FakeTables
{
public:
    FakeTables(FakeHttpServer &server, QByteArray key);

    // Serves table; rows start empty.
    void serve(const QString &table);
    QJsonArray rows(const QString &table) const { return m_rows.value(table); }
    void setRows(const QString &table, const QJsonArray &rows) { m_rows.insert(table, rows); }
    // Answers every request of method to table with status instead, until cleared with 0.
    void failWith(const QByteArray &method, const QString &table, int status);

    static QString path(const QString &table) { return QStringLiteral("/rest/v1/") + table; }

private:
    FakeHttpServer::Reply select(const QString &table, const FakeHttpServer::Request &request) const;
    FakeHttpServer::Reply insert(const QString &table, const FakeHttpServer::Request &request);
    std::optional<FakeHttpServer::Reply> refused(const QByteArray &method, const QString &table,
                                                 const FakeHttpServer::Request &request) const;

    FakeHttpServer &m_server;
    QByteArray m_key;
    QHash<QString, QJsonArray> m_rows;
    QHash<QString, int> m_failures; // "<method> <table>"
};
