#pragma once

#include "FileOpener.h"

#include <QDBusConnection>
#include <QObject>

class BrowserOpener;

// Opens a file through xdg-desktop-portal's OpenURI.OpenFile, handing the portal the open file and asking it to
// let the user choose the program; where no portal answers, the desktop's own opener takes the file's address.
class PortalFileOpener : public QObject, public FileOpener
{
    Q_OBJECT

public:
    // The fallback outlives this.
    PortalFileOpener(QDBusConnection sessionBus, BrowserOpener &fallback, QObject *parent = nullptr);

    void open(const QString &path) override;

private:
    QDBusConnection m_bus;
    BrowserOpener &m_fallback;
};
