#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The twelve widgets of the Today page, in the order the layout's repair walks them. The id of a widget is its
// case name; ids match exactly, case included.
enum class TodayWidget {
    tasks,
    alive,
    appreciate,
    journal,
    zovoz,
    authenticity,
    inner,
    essence,
    momentum,
    prayer,
    nextStep,
    slipping
};
Q_DECLARE_METATYPE(TodayWidget)

namespace TodayWidgets {

// Every widget in declaration order.
const QList<TodayWidget> &all();
QString id(TodayWidget widget);
// The widget an id names; nothing for any other text.
std::optional<TodayWidget> fromId(QStringView id);
// The untranslated title (a translation key) and the symbol's name.
const char *title(TodayWidget widget);
QString symbol(TodayWidget widget);

} // namespace TodayWidgets
