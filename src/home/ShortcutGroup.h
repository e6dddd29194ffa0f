#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

// One row of the shortcuts sheet: the keys as this desktop names them and the English text.
struct ShortcutRow
{
    Q_GADGET
    Q_PROPERTY(QString keys MEMBER keys)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString keys;
    QString text;
    bool operator==(const ShortcutRow &) const = default;
};
Q_DECLARE_METATYPE(ShortcutRow)

// One titled group of the shortcuts sheet.
struct ShortcutGroup
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariantList rows READ rowsValue)

public:
    QString title;
    QList<ShortcutRow> rows;

    QVariantList rowsValue() const
    {
        QVariantList list;
        for (const ShortcutRow &row : rows)
            list << QVariant::fromValue(row);
        return list;
    }
    bool operator==(const ShortcutGroup &) const = default;
};
Q_DECLARE_METATYPE(ShortcutGroup)
