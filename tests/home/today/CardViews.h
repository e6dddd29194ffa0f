#pragma once

#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

// What the card tests do on screen, as the user does: press an item found by its object name under a card, and type
// into a field.
namespace CardViews {

inline QQuickItem *find(const QmlHarness &harness, const QString &card, const QString &name)
{
    return QmlHarness::visualItem(harness.item(card), name);
}

// Presses the item's centre; false when there is no such item or it is not shown.
[[nodiscard]] inline bool click(const QmlHarness &harness, QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

// Gives the field the focus and types the text (plain ASCII) into it, key by key.
[[nodiscard]] inline bool type(const QmlHarness &harness, QQuickItem *field, const QString &text)
{
    if (!field)
        return false;
    field->forceActiveFocus();
    if (!field->hasActiveFocus())
        return false;
    for (QChar c : text)
        QTest::keyClick(harness.window(), c.toLatin1());
    return true;
}

// The columns and rows of a card's pictures: dark and light, and the larger text in German.
inline void addLooks()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("textSize");
    QTest::addColumn<QString>("language");
    QTest::newRow("dark") << true << QStringLiteral("standard") << QStringLiteral("en");
    QTest::newRow("light") << false << QStringLiteral("standard") << QStringLiteral("en");
    QTest::newRow("German, larger, dark") << true << QStringLiteral("larger") << QStringLiteral("de");
}

// The file a picture of the card in that look is saved as.
inline QString pictureName(const QString &card, bool dark, const QString &textSize, const QString &language)
{
    return QStringLiteral("%1-%2-%3-%4.png")
        .arg(card, dark ? QStringLiteral("dark") : QStringLiteral("light"), textSize, language);
}

} // namespace CardViews
