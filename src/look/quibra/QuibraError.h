#pragma once

#include <QString>
#include <QUrl>

// Why a look request gave no reply; description() is the text the error bubble shows.
struct QuibraError
{
    enum class Kind {
        Server,      // message: the server's own text or the status text
        Unreachable, // base: the server's base address
        Encode,      // the picture could not be made into JPEG
        Decode,      // message: what the reply lacked
        Cancelled,   // the look was cancelled while the request ran
    };

    Kind kind = Kind::Server;
    QString message;
    QUrl base;

    static QuibraError server(const QString &message) { return {Kind::Server, message, {}}; }
    static QuibraError unreachable(const QUrl &base) { return {Kind::Unreachable, {}, base}; }
    static QuibraError encode() { return {Kind::Encode, {}, {}}; }
    static QuibraError decode(const QString &message) { return {Kind::Decode, message, {}}; }
    static QuibraError cancelled() { return {Kind::Cancelled, {}, {}}; }

    QString description() const;

    bool operator==(const QuibraError &other) const = default;
};
