/*
 * Holds which widgets stand in which column and which widgets and parts are hidden, and keeps this
 * in the defaults as JSON. The constructor begins with the default columns and load() replaces
 * them only when the stored value decodes completely. Each change to the arrangement ends in
 * save(), which writes the whole state and signals changed(). ordered() flattens the columns, and
 * focus() and listed() split the visible widgets between them. Edit mode is separate and is not
 * stored.
 */
#include "TodayLayout.h"

#include "Defaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

using W = TodayWidget;

// A JSON array of widget ids; nothing when it is not an array or holds anything else.
std::optional<QList<TodayWidget>> widgets(const QJsonValue &value)
{
    // A missing key arrives as an undefined value and fails here too, so "hidden" must be present
    // even when nothing is hidden.
    if (!value.isArray())
        return std::nullopt;
    QList<TodayWidget> list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        // One unknown id rejects the whole list, and with it the whole saved layout.
        const auto widget = TodayWidgets::fromId(item.toString());
        if (!widget)
            return std::nullopt;
        list.append(*widget);
    }
    return list;
}

QJsonArray ids(const QList<TodayWidget> &list)
{
    QJsonArray array;
    for (TodayWidget widget : list)
        array.append(TodayWidgets::id(widget));
    return array;
}

} // namespace

std::optional<TodayLayout::Saved> TodayLayout::Saved::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Saved saved;
    const QJsonValue columns = object.value(QLatin1String("columns"));
    if (!columns.isArray())
        return std::nullopt;
    for (const QJsonValue &column : columns.toArray()) {
        const auto list = widgets(column);
        if (!list)
            return std::nullopt;
        saved.columns.append(*list);
    }
    const auto hidden = widgets(object.value(QLatin1String("hidden")));
    if (!hidden)
        return std::nullopt;
    saved.hidden = *hidden;
    const QJsonValue parts = object.value(QLatin1String("parts"));
    // Only "parts" may be missing or null, which leaves the optional empty. Present with a wrong
    // type, it fails the decoding like the other keys.
    if (!parts.isUndefined() && !parts.isNull()) {
        if (!parts.isArray())
            return std::nullopt;
        QStringList texts;
        for (const QJsonValue &part : parts.toArray()) {
            if (!part.isString())
                return std::nullopt;
            texts.append(part.toString());
        }
        saved.parts = texts;
    }
    return saved;
}

QByteArray TodayLayout::Saved::encode() const
{
    QJsonArray columnArray;
    for (const Column &column : columns)
        columnArray.append(ids(column));
    // encode() writes "parts" even without a value, as an empty array, so absent and empty are the
    // same after a round trip.
    QJsonObject object{{QStringLiteral("columns"), columnArray},
                       {QStringLiteral("hidden"), ids(hidden)},
                       {QStringLiteral("parts"), QJsonArray::fromStringList(parts.value_or(QStringList()))}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TodayLayout::TodayLayout(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_columns(defaultColumns())
{
    load();
}

const QList<TodayLayout::Column> &TodayLayout::defaultColumns()
{
    static const QList<Column> columns{
        {W::nextStep, W::tasks, W::prayer, W::alive, W::appreciate, W::inner},
        {W::slipping, W::journal, W::zovoz, W::momentum, W::authenticity, W::essence},
    };
    return columns;
}

void TodayLayout::load()
{
    const auto bytes = m_defaults.data(key);
    if (!bytes)
        return;
    const auto saved = Saved::decode(*bytes);
    // The code below addresses columns 0 and 1 directly, so fewer than two columns cannot be used.
    // The defaults from the constructor then stay.
    if (!saved || saved->columns.size() < 2)
        return;
    m_columns = saved->columns;
    m_hidden = std::set<TodayWidget>(saved->hidden.cbegin(), saved->hidden.cend());
    const QStringList parts = saved->parts.value_or(QStringList());
    m_hiddenParts = QSet<QString>(parts.cbegin(), parts.cend());
    // Gathers the widgets the saved columns hold, so that those they lack can be added. Hidden
    // widgets count as placed only if a column has them.
    std::set<TodayWidget> placed;
    for (const Column &column : std::as_const(m_columns))
        placed.insert(column.cbegin(), column.cend());
    // Walked in declaration order, so the slipping widget, last of all, ends on top of the second column.
    for (TodayWidget widget : TodayWidgets::all()) {
        if (placed.contains(widget))
            continue;
        // A layout saved without nextStep and tasks gets nextStep on top of the first column and
        // tasks at the end of the second. These additions stay in memory until the next save().
        if (widget == W::nextStep)
            m_columns[0].prepend(widget);
        else if (widget == W::slipping)
            m_columns[1].prepend(widget);
        else
            m_columns[1].append(widget);
    }
}

void TodayLayout::save()
{
    Saved saved;
    saved.columns = m_columns;
    saved.hidden = QList<TodayWidget>(m_hidden.cbegin(), m_hidden.cend());
    QStringList parts(m_hiddenParts.cbegin(), m_hiddenParts.cend());
    // A QSet has no fixed order; sorting makes equal sets give the same bytes. The hidden widgets
    // come from a std::set and are ordered already.
    parts.sort();
    saved.parts = parts;
    m_defaults.setData(key, saved.encode());
    Q_EMIT changed();
}

void TodayLayout::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    Q_EMIT editingChanged();
}

QList<TodayWidget> TodayLayout::ordered() const
{
    qsizetype rows = 0;
    for (const Column &column : m_columns)
        rows = std::max(rows, column.size());
    QList<TodayWidget> list;
    std::set<TodayWidget> seen;
    // Reads across the columns row by row: [A, B, C] and [D] give A, D, B, C. The bounds check
    // must come before the insert, which also drops a widget that occurs twice.
    for (qsizetype row = 0; row < rows; ++row) {
        for (const Column &column : m_columns) {
            if (row < column.size() && seen.insert(column[row]).second)
                list.append(column[row]);
        }
    }
    return list;
}

std::optional<TodayWidget> TodayLayout::focus() const
{
    QList<TodayWidget> shown = ordered();
    shown.removeIf([this](TodayWidget widget) { return m_hidden.contains(widget); });
    if (shown.isEmpty())
        return std::nullopt;
    // The next step takes the focus wherever it stands; only when it is hidden or absent does the
    // first visible widget take it.
    return shown.contains(W::nextStep) ? W::nextStep : shown.first();
}

QList<TodayWidget> TodayLayout::listed() const
{
    const auto focused = focus();
    QList<TodayWidget> list = ordered();
    // The focused widget is left out because focus() already returns it. With no focus the
    // comparison is false for every widget, but then all are hidden anyway.
    list.removeIf([&](TodayWidget widget) { return m_hidden.contains(widget) || widget == focused; });
    return list;
}

int TodayLayout::hiddenCount() const
{
    return int(m_hidden.size()) + int(m_hiddenParts.size());
}

bool TodayLayout::move(TodayWidget widget, int column, std::optional<TodayWidget> before)
{
    // Refused before anything is touched, so a false result means no change, no write and no
    // signal. An empty before passes the first test.
    if (before == widget || column < 0 || column >= m_columns.size())
        return false;
    // The widget leaves its old place before the target is searched, so the index fits the
    // shortened column. In [A, B, C], moving A before C finds C at 1 in [B, C] and gives [B, A,
    // C].
    for (Column &each : m_columns)
        each.removeAll(widget);
    Column &target = m_columns[column];
    const qsizetype at = before ? target.indexOf(*before) : -1;
    // Without before, or when it is not in the target column, the widget goes to the end.
    if (at >= 0)
        target.insert(at, widget);
    else
        target.append(widget);
    save();
    return true;
}

void TodayLayout::toggle(TodayWidget widget)
{
    // erase returns the number removed; 0 means the widget was visible and is now hidden. Its
    // place in the columns stays, so it returns to the same spot.
    if (!m_hidden.erase(widget))
        m_hidden.insert(widget);
    save();
}

void TodayLayout::togglePart(const QString &part)
{
    if (!m_hiddenParts.remove(part))
        m_hiddenParts.insert(part);
    save();
}

void TodayLayout::reset()
{
    // Stores the defaults as a saved layout instead of removing the key. Edit mode stays as it is.
    m_columns = defaultColumns();
    m_hidden.clear();
    m_hiddenParts.clear();
    save();
}
