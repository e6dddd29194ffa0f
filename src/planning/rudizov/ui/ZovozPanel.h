#pragma once

#include "RudizOvSurface.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

// The Rudiz Ov card's panel: frameless, above every window and on every desktop, out of the taskbar, centred
// near the top of the screen under the pointer, taking the keyboard so Return begins and Escape closes while the
// user stays where they were. Each showing gets a panel of its own; taking the card down drops it.
class ZovozPanel : public QObject, public RudizOvSurface
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 436;
    // Between the top of the screen's available area and the panel.
    static constexpr int topGap = 40;

    explicit ZovozPanel(QQmlEngine &engine, QObject *parent = nullptr);
    ~ZovozPanel() override;

    void show(RudizOvCard &card) override;
    void close() override;

    // The panel while the card is up.
    QQuickWindow *window() const;
    static QUrl viewUrl();
    // The panel's frame for a card of the height on a screen's available area: centred across, its top edge
    // topGap below the area's top.
    static QRect frameFor(int height, const QRect &available);

private:
    class Window;

    void place();

    QQmlEngine &m_engine;
    std::unique_ptr<Window> m_window;
    QPointer<QQuickItem> m_view;
    QRect m_available;
};
