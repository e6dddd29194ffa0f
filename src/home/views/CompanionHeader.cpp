#include "CompanionHeader.h"

#include "Defaults.h"
#include "Vellmoras.h"

CompanionHeader::CompanionHeader(const Vellmoras &vellmoras, const Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_vellmoras(vellmoras)
    , m_name(vellmoras.currentName())
{
    // The name is read afresh on any change of the settings: it depends on two of them and on the figure table.
    connect(&defaults, &Defaults::changed, this, [this] {
        const QString name = m_vellmoras.currentName();
        if (name == m_name)
            return;
        m_name = name;
        Q_EMIT nameChanged();
    });
}

QString CompanionHeader::name() const
{
    return m_name;
}

QString CompanionHeader::statusKey() const
{
    return m_onCall ? QString::fromUtf8(QT_TRID_NOOP("On a call")) : QString::fromUtf8(QT_TRID_NOOP("Ready"));
}

void CompanionHeader::setOnCall(bool onCall)
{
    if (onCall == m_onCall)
        return;
    m_onCall = onCall;
    Q_EMIT onCallChanged();
}
