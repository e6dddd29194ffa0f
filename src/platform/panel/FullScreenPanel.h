#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickView;

// A panel that covers the whole screen under the mouse pointer, above every other window, without a frame, and
// takes the keyboard so its fields accept typing at once. Over a compositing manager it is see-through and its view
// draws its own backdrop; without one it is opaque, since see-through windows would paint black. The daily rhythm's
// panels and the redirect panel show their views in it; at most one view is shown at a time.
class FullScreenPanel : public QObject
{
    Q_OBJECT

public:
    explicit FullScreenPanel(QQmlEngine &engine, QObject *parent = nullptr);
    ~FullScreenPanel() override;

    // Shows the QML view at url, given its required properties, and returns false when it could not be loaded
    // (or no screen exists). A view already shown is replaced.
    bool show(const QUrl &url, const QVariantMap &properties);
    // Takes the panel off the screen and drops its view.
    void close();
    bool isShown() const;
    // The window while a view is shown.
    QQuickView *window() const { return m_view.get(); }

    // The screen a panel covers: the first whose frame holds the pointer, else the primary one, else the first;
    // -1 when there is no screen.
    static int screenIndexAt(const QPoint &pointer, const QList<QRect> &frames, int primary);

private:
    QQmlEngine &m_engine;
    std::unique_ptr<QQuickView> m_view;
};
