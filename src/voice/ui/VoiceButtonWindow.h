#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class Defaults;
class QQmlEngine;
class QQuickView;
class VoiceButtonController;

// The floating voice button's window: a small round orb above other windows on every desktop, out of the
// taskbar, in the bottom-right corner until the user drags it elsewhere; the dragged place is kept.
class VoiceButtonWindow : public QObject
{
    Q_OBJECT

public:
    static const QString placeKey; // where the user left the button

    VoiceButtonWindow(VoiceButtonController &button, Defaults &defaults, QQmlEngine &engine,
                      std::function<QString()> companionName, QObject *parent = nullptr);
    ~VoiceButtonWindow() override;

    QQuickView *window() const { return m_window.get(); }

private:
    void sync();
    QPoint initialPlace() const;

    VoiceButtonController &m_button;
    Defaults &m_defaults;
    QQmlEngine &m_engine;
    std::function<QString()> m_companionName;
    std::unique_ptr<QQuickView> m_window;
};
