#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Compact JSON written straight into one buffer, for the large collections stores save often: no value tree
// is built and the buffer grows rarely (give the expected size, for instance the last write's).
//
// The bytes are those QJsonDocument::toJson(QJsonDocument::Compact) gives for the same values, so stored data
// does not change with the way it is written: the same escapes, whole numbers as integers, other numbers in
// their shortest form, and object members in the order QJsonObject keeps them, by key in UTF-16 order. The
// caller writes members in that order (a QMap already iterates in it).
class JsonWriter
{
public:
    explicit JsonWriter(qsizetype expectedSize = 256);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // The name of the object member whose value comes next.
    void key(QStringView name);

    void string(QStringView text);
    void integer(qint64 value);
    void number(double value); // written as QJsonValue writes a double: whole ones as integers, NaN as null
    void boolean(bool value);
    void stringList(const QStringList &texts);

    // Members left out when absent.
    template <typename T, typename Write> void optional(QStringView name, const std::optional<T> &value, Write write)
    {
        if (value) {
            key(name);
            write(*this, *value);
        }
    }

    // An array of written elements, and a map as an object.
    template <typename T, typename Write> void list(const QList<T> &elements, Write write)
    {
        beginArray();
        for (const T &element : elements)
            write(*this, element);
        endArray();
    }

    template <typename T, typename Write> void map(const QMap<QString, T> &members, Write write)
    {
        beginObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            key(it.key());
            write(*this, it.value());
        }
        endObject();
    }

    // Object members written earlier, as the text between an object's braces, placed as they are.
    void writtenMembers(QByteArrayView members);

    // The text written so far; the writer is empty afterwards.
    QByteArray take();

private:
    // Room for at least count more bytes: a pointer to the first of them.
    char *room(qsizetype count);
    void commit(const char *end) { m_used = end - m_bytes.constData(); }
    void separate();
    void append(char c) { *room(1) = c, ++m_used; }
    void append(const char *text, qsizetype size);

    QByteArray m_bytes; // its size is the room; m_used bytes of it are written
    qsizetype m_used = 0;
    bool m_afterValue = false; // the next value or key needs a comma first
};
