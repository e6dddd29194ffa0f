#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <cstdio>
#include <functional>
#include <memory>

// Builds the view at url with its properties in a window of its own of the given size and draws it once; the
// milliseconds it took, or -1 (with the errors on stderr) when the view could not be built. `prepare` runs on the
// built view before it is shown.
inline double firstFrame(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties, QSize size = {900, 900},
                         const std::function<void(QQuickItem &)> &prepare = {})
{
    QElapsedTimer timer;
    timer.start();
    QQuickWindow window;
    window.resize(size);
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    if (prepare)
        prepare(*item);
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(size));
    window.show();
    QCoreApplication::processEvents();
    window.grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}
