#pragma once

#include "IslandScreens.h"

// The island's screens from Qt: the screen under the pointer and its usable area, the pointer, and whether
// the tray form can show (an X11 session with a tray host).
class QtIslandScreens : public IslandScreens
{
    Q_OBJECT

public:
    explicit QtIslandScreens(QObject *parent = nullptr);

    std::optional<Screen> screenUnderPointer() const override;
    QPoint pointer() const override;
    bool trayAvailable() const override;

private:
    void follow(class QScreen *screen);
};
