#pragma once

#include "Page.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "TodayPageParts.h"
#include "TodayPages.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

// The Today page built through the registry as the home window builds it, in the view harness.
struct PageOnScreen
{
    explicit PageOnScreen(TodayPageParts &parts)
    {
        views.add(Page::Id::Today, TodayPages::page(), parts);
        root = harness.loadPage(TodayPages::page().source, views.properties(int(Page::Id::Today)), {1000, 1400});
    }

    QQuickItem *item(const QString &objectName) const
    {
        return QmlHarness::visualItem(harness.window()->contentItem(), objectName);
    }
    // Scrolls the page until the item is in view, then clicks its middle.
    void click(const QQuickItem *at)
    {
        reveal(at);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          at->mapToScene(QPointF(at->width() / 2, at->height() / 2)).toPoint());
    }
    static void reveal(const QQuickItem *at)
    {
        for (QQuickItem *view = at->parentItem(); view; view = view->parentItem()) {
            if (!view->inherits("QQuickFlickable"))
                continue;
            const auto *content = view->property("contentItem").value<QQuickItem *>();
            const qreal top = at->mapToItem(content, QPointF()).y();
            const qreal shown = view->property("contentY").toReal();
            if (top < shown || top + at->height() > shown + view->height())
                view->setProperty("contentY", std::max(0.0, top - 40));
            return;
        }
    }
    // Whether every block of the page has risen into place.
    bool arrived() const { return arrivedUnder(harness.window()->contentItem()); }

    PageViews views;
    QmlHarness harness;
    QObject *root = nullptr;

    // Whether every block under item has risen into place.
    static bool arrivedUnder(const QQuickItem *item)
    {
        if (item->objectName() == QStringLiteral("entranceHolder") && item->opacity() < 1)
            return false;
        const auto children = item->childItems();
        return std::all_of(children.cbegin(), children.cend(),
                           [](const QQuickItem *child) { return arrivedUnder(child); });
    }
};
