#pragma once

#include "PortalSetting.h"

// A setting a test reports by hand; each report is announced like one from the desktop.
class FakePortalSetting : public PortalSetting
{
    Q_OBJECT

public:
    using PortalSetting::PortalSetting;

    QVariant value() const override { return m_value; }

    void report(const QVariant &value)
    {
        m_value = value;
        Q_EMIT valueChanged();
    }

private:
    QVariant m_value;
};
