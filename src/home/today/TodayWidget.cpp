/*
 * Answers every lookup about a widget from one constant table, whose row number is the widget's
 * enum value. Going from widget to text is a direct index; going from an id back to a widget is a
 * search through the rows.
 */
#include "TodayWidget.h"

#include <QtGlobal>

#include <array>

namespace TodayWidgets {

namespace {

struct Entry
{
    const char16_t *id;
    const char *title;
    const char16_t *symbol;
};

// Row order must match the enum: nextStep has the value 10, so its row is entries[10]. A missing
// row still compiles and leaves null pointers in the last one. Stored layouts name widgets by
// these ids, so a changed id no longer matches them.
constexpr std::array<Entry, 12> entries{{
    {u"tasks", QT_TRID_NOOP("3 things to accomplish"), u"checklist"},
    {u"alive", QT_TRID_NOOP("Feel alive"), u"sparkles"},
    {u"appreciate", QT_TRID_NOOP("Appreciate"), u"heart"},
    {u"journal", QT_TRID_NOOP("Journal"), u"book.closed"},
    {u"zovoz", QT_TRID_NOOP("Ridid check-in"), u"circle.circle"},
    {u"authenticity", QT_TRID_NOOP("Authenticity"), u"person.crop.circle.badge.checkmark"},
    {u"inner", QT_TRID_NOOP("Inner world"), u"brain.head.profile"},
    {u"essence", QT_TRID_NOOP("Essence"), u"drop"},
    {u"momentum", QT_TRID_NOOP("Momentum"), u"chart.line.uptrend.xyaxis"},
    {u"prayer", QT_TRID_NOOP("Today's prayer"), u"hands.and.sparkles"},
    {u"nextStep", QT_TRID_NOOP("Your next small step"), u"arrow.forward.circle"},
    {u"slipping", QT_TRID_NOOP("Where you're slipping"), u"exclamationmark.circle"},
}};

const Entry &entry(TodayWidget widget)
{
    return entries[size_t(widget)];
}

} // namespace

const QList<TodayWidget> &all()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<TodayWidget> widgets = [] {
        QList<TodayWidget> list;
        for (size_t i = 0; i < entries.size(); ++i)
            list.append(TodayWidget(i));
        return list;
    }();
    return widgets;
}

QString id(TodayWidget widget)
{
    return QString::fromUtf16(entry(widget).id);
}

std::optional<TodayWidget> fromId(QStringView id)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (id == QStringView(entries[i].id))
            return TodayWidget(i);
    }
    return std::nullopt;
}

const char *title(TodayWidget widget)
{
    return entry(widget).title;
}

QString symbol(TodayWidget widget)
{
    return QString::fromUtf16(entry(widget).symbol);
}

} // namespace TodayWidgets
