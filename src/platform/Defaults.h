#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The user's settings database: typed values under text keys. Absent is distinct from empty, and a
// typed read of a value stored with another type reads as absent.
class Defaults : public QObject
{
    Q_OBJECT

public:
    enum class Type { Boolean, Integer, Double, Text, Data, Date, TextList, Dictionary, Array };
    Q_ENUM(Type)

    struct Value
    {
        Type type = Type::Text;
        QVariant value;
        bool operator==(const Value &other) const;
    };

    using QObject::QObject;
    ~Defaults() override = default;

    virtual std::optional<Value> read(const QString &key) const = 0;
    virtual QStringList keys() const = 0;

    bool contains(const QString &key) const { return read(key).has_value(); }
    std::optional<bool> boolean(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<double> real(const QString &key) const; // integers read as numbers too
    std::optional<QString> text(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;
    std::optional<QStringList> textList(const QString &key) const;
    std::optional<QJsonObject> dictionary(const QString &key) const;
    std::optional<QJsonArray> array(const QString &key) const;

    void set(const QString &key, const Value &value);
    void setBoolean(const QString &key, bool value) { set(key, {Type::Boolean, value}); }
    void setInteger(const QString &key, qint64 value) { set(key, {Type::Integer, value}); }
    void setReal(const QString &key, double value) { set(key, {Type::Double, value}); }
    void setText(const QString &key, const QString &value) { set(key, {Type::Text, value}); }
    void setData(const QString &key, const QByteArray &value) { set(key, {Type::Data, value}); }
    void setDate(const QString &key, const QDateTime &value) { set(key, {Type::Date, value.toUTC()}); }
    void setTextList(const QString &key, const QStringList &value) { set(key, {Type::TextList, value}); }
    void setDictionary(const QString &key, const QJsonObject &value) { set(key, {Type::Dictionary, value}); }
    void setArray(const QString &key, const QJsonArray &value) { set(key, {Type::Array, value}); }
    void remove(const QString &key);

    // For views: the stored value as a variant (invalid when absent), and a write that picks the
    // type from the variant.
    Q_INVOKABLE QVariant value(const QString &key) const;
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void removeValue(const QString &key) { remove(key); }

    static std::optional<Value> fromVariant(const QVariant &value);

Q_SIGNALS:
    void changed(const QString &key);

protected:
    // Realisations store and erase; the base class decides when a change is announced.
    virtual void store(const QString &key, const Value &value) = 0;
    virtual void erase(const QString &key) = 0;
};
Q_DECLARE_METATYPE(Defaults::Value)
