#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickView;
class VoiceModeController;

// The voice mode panel's window: a frameless panel above other windows, at the top right of the screen,
// shown while voice mode is open and not tucked away; it switches between its small and large size keeping
// its top-right corner.
class VoiceModeWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize smallSize{360, 480};
    static constexpr QSize largeSize{540, 720};

    VoiceModeWindow(VoiceModeController &mode, QQmlEngine &engine, std::function<QString()> companionName,
                    QObject *parent = nullptr);
    ~VoiceModeWindow() override;

    QQuickView *window() const { return m_window.get(); }
    Q_INVOKABLE void toggleSize();

private:
    void sync();

    VoiceModeController &m_mode;
    QQmlEngine &m_engine;
    std::function<QString()> m_companionName;
    std::unique_ptr<QQuickView> m_window;
};
