/*
 * Gives typed access to stored settings on top of the read, store and erase that a subclass
 * supplies. Typed getters go through typed(), which turns a type mismatch into absence. Writes
 * from code and from views meet in set() and remove(), the two places that announce a change, and
 * they do so only when something really changed.
 */
#include "Defaults.h"

#include <QJsonValue>

bool Defaults::Value::operator==(const Value &other) const
{
    // The type counts too, so replacing the integer 1 with the real 1.0 is a change.
    return type == other.type && value == other.value;
}

namespace {
template <typename T>
std::optional<T> typed(const std::optional<Defaults::Value> &stored, Defaults::Type type)
{
    if (!stored || stored->type != type)
        return std::nullopt;
    return stored->value.value<T>();
}
} // namespace

std::optional<bool> Defaults::boolean(const QString &key) const
{
    return typed<bool>(read(key), Type::Boolean);
}

std::optional<qint64> Defaults::integer(const QString &key) const
{
    return typed<qint64>(read(key), Type::Integer);
}

std::optional<double> Defaults::real(const QString &key) const
{
    const auto stored = read(key);
    // Widening goes one way: a stored integer 3 reads here as 3.0, while a stored real 3.0 reads
    // as absent through integer().
    if (stored && stored->type == Type::Integer)
        return double(stored->value.toLongLong());
    return typed<double>(stored, Type::Double);
}

std::optional<QString> Defaults::text(const QString &key) const
{
    return typed<QString>(read(key), Type::Text);
}

std::optional<QByteArray> Defaults::data(const QString &key) const
{
    return typed<QByteArray>(read(key), Type::Data);
}

std::optional<QDateTime> Defaults::date(const QString &key) const
{
    return typed<QDateTime>(read(key), Type::Date);
}

std::optional<QStringList> Defaults::textList(const QString &key) const
{
    return typed<QStringList>(read(key), Type::TextList);
}

std::optional<QJsonObject> Defaults::dictionary(const QString &key) const
{
    return typed<QJsonObject>(read(key), Type::Dictionary);
}

std::optional<QJsonArray> Defaults::array(const QString &key) const
{
    return typed<QJsonArray>(read(key), Type::Array);
}

void Defaults::set(const QString &key, const Value &value)
{
    // An absent key equals no value, so writing an empty text to it is still stored and announced.
    if (read(key) == value)
        return;
    store(key, value);
    // Emitted after the store call, so that a listener reading the key back gets the new value.
    Q_EMIT changed(key);
}

void Defaults::remove(const QString &key)
{
    // Removing an absent key stays silent.
    if (!contains(key))
        return;
    erase(key);
    Q_EMIT changed(key);
}

QVariant Defaults::value(const QString &key) const
{
    const auto stored = read(key);
    if (!stored)
        return {};
    // JSON containers are unwrapped into plain maps and lists for views; the other types are
    // returned as stored.
    switch (stored->type) {
    case Type::Dictionary:
        return stored->value.toJsonObject().toVariantMap();
    case Type::Array:
        return stored->value.toJsonArray().toVariantList();
    default:
        return stored->value;
    }
}

void Defaults::setValue(const QString &key, const QVariant &value)
{
    // A view clears a setting by writing undefined or null; an empty text is neither and gets
    // stored.
    if (!value.isValid() || value.isNull()) {
        remove(key);
        return;
    }
    // A variant of an unsupported type leaves the old value in place, with no signal.
    if (const auto typedValue = fromVariant(value))
        set(key, *typedValue);
}

std::optional<Defaults::Value> Defaults::fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Value{Type::Boolean, value.toBool()};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return Value{Type::Integer, value.toLongLong()};
    case QMetaType::Double:
    case QMetaType::Float:
        return Value{Type::Double, value.toDouble()};
    case QMetaType::QString:
        return Value{Type::Text, value.toString()};
    case QMetaType::QByteArray:
        return Value{Type::Data, value.toByteArray()};
    case QMetaType::QDateTime:
        // Kept in UTC, as setDate() does, so both ways of writing store the same form.
        return Value{Type::Date, value.toDateTime().toUTC()};
    // The variant's own type decides: a string list reads back through textList(), but a variant
    // list holding only texts becomes an Array and reads back through array().
    case QMetaType::QStringList:
        return Value{Type::TextList, value.toStringList()};
    case QMetaType::QVariantMap:
    case QMetaType::QJsonObject:
        return Value{Type::Dictionary, QJsonObject::fromVariantMap(value.toMap())};
    case QMetaType::QVariantList:
    case QMetaType::QJsonArray:
        return Value{Type::Array, QJsonArray::fromVariantList(value.toList())};
    default:
        return std::nullopt;
    }
}
