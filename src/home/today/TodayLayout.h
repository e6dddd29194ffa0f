#pragma once

#include "TodayWidget.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>

class Defaults;

// The arrangement of the Today page's widgets: columns of widgets, the hidden widgets and the hidden page parts,
// kept under "todayLayoutV1" as the UTF-8 bytes of a JSON object and written in the same call as every change. What
// is read is repaired so that every widget has a place, without writing. Whether the page is being customised is
// never saved.
class TodayLayout : public QObject
{
    Q_OBJECT

public:
    static inline const QString key = QStringLiteral("todayLayoutV1");
    using Column = QList<TodayWidget>;

    // The stored record, read all or nothing: "columns" and "hidden" are required and hold only widget ids;
    // "parts" may be absent or null; other keys are ignored. The shape of the columns is not checked here.
    struct Saved
    {
        QList<Column> columns;
        QList<TodayWidget> hidden;
        std::optional<QStringList> parts;

        static std::optional<Saved> decode(const QByteArray &json);
        QByteArray encode() const;
        bool operator==(const Saved &other) const = default;
    };

    explicit TodayLayout(Defaults &defaults, QObject *parent = nullptr);

    // A new user's arrangement and a reset's.
    static const QList<Column> &defaultColumns();

    const QList<Column> &columns() const { return m_columns; }
    const std::set<TodayWidget> &hidden() const { return m_hidden; }
    const QSet<QString> &hiddenParts() const { return m_hiddenParts; }
    bool editing() const { return m_editing; }
    void setEditing(bool editing);

    // The widgets of all columns read row by row, hidden ones included; a widget a stored layout repeats comes
    // once, where it is first read.
    QList<TodayWidget> ordered() const;
    // The focus card's widget: the next step when it shows, else the first widget shown.
    std::optional<TodayWidget> focus() const;
    // The widgets of the status list: those shown, but the focus.
    QList<TodayWidget> listed() const;
    int hiddenCount() const;

    // Moves the widget into the column in front of before (at the bottom when before is not in that column).
    // Refused, with nothing written, when the column does not exist or before is the widget itself.
    bool move(TodayWidget widget, int column, std::optional<TodayWidget> before = std::nullopt);
    void toggle(TodayWidget widget);
    void togglePart(const QString &part);
    // The default columns with nothing hidden; customising goes on.
    void reset();

Q_SIGNALS:
    void changed();
    void editingChanged();

private:
    void load();
    void save();

    Defaults &m_defaults;
    QList<Column> m_columns;
    std::set<TodayWidget> m_hidden;
    QSet<QString> m_hiddenParts;
    bool m_editing = false;
};
