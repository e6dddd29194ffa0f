#pragma once

#include "Drawing.h"
#include "QuibraTurn.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class AppModel;
class Clock;
class CursorHalo;
class DrawCanvas;
class OverlayController;

// The look's handlers behind the delegate's hotKeyDown(), hotKeyUp(), askFromHome() and runQuibra(),
// with the delegate's look fields. Until the look itself lands the key handlers only log.
class LookHandlers : public QObject
{
    Q_OBJECT

public:
    LookHandlers(Clock &clock, OverlayController &overlay, DrawCanvas &canvas, CursorHalo &halo,
                 QObject *parent = nullptr);

    // Hides the application; the shell sets it.
    std::function<void()> hideApplication;

    void hotKeyDown();
    void hotKeyUp();
    // Hides the application and runs a look 0.4 s later.
    void askFromHome(AppModel &model);
    void runQuibra(const std::optional<QString> &preset, const std::optional<Drawing> &drawing, AppModel &model);

    // A look is in progress: blocking announcements wait meanwhile.
    bool lookInProgress() const { return m_lookInProgress; }

private:
    Clock &m_clock;
    OverlayController &m_overlay;
    DrawCanvas &m_canvas;
    CursorHalo &m_halo;

    bool m_lookInProgress = false;
    bool m_hotKeyHeld = false;
    QDateTime m_warmedAt;
    QList<QPair<QuibraTurn, QDateTime>> m_quibraThread;
};
