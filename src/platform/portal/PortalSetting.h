#pragma once

#include <QObject>
#include <QVariant>

// One key of the desktop's settings as the portal publishes it ("org.freedesktop.appearance"
// "color-scheme"), followed live. The value is plain, never a D-Bus variant; it is invalid until the
// desktop has said something, and stays so without a portal or when the key is unknown.
class PortalSetting : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~PortalSetting() override = default;

    virtual QVariant value() const = 0;

Q_SIGNALS:
    // Each read or report, even of the value already held.
    void valueChanged();
};
