/*
 * Keeps the button's visibility, live mark and place, and announces a change when the value
 * differs. A new live mark does not itself show or hide anything: refresh() applies it together
 * with the stored setting. Opening and ending a conversation are requests by signal; the live mark
 * stays until it is set anew.
 */
#include "VoiceButtonController.h"

#include "Defaults.h"
#include "Language.h"

const QString VoiceButtonController::settingKey = QStringLiteral("showVoiceButton");

VoiceButtonController::VoiceButtonController(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{}

bool VoiceButtonController::enabled() const
{
    return m_defaults.boolean(settingKey).value_or(true);
}

void VoiceButtonController::setLive(Live live)
{
    if (live == m_state.live)
        return;
    // Going from Open to Tucked also signals, though isLive() and the texts stay the same.
    m_state.live = live;
    Q_EMIT liveChanged();
}

void VoiceButtonController::refresh()
{
    // With the setting off, an open conversation leaves the button hidden, while a tucked one
    // brings it up.
    if (enabled() || m_state.live == Live::Tucked)
        show();
    else
        orderOut();
}

void VoiceButtonController::show()
{
    setShown(true);
}

void VoiceButtonController::orderOut()
{
    setShown(false);
}

void VoiceButtonController::dismiss()
{
    // The setting is left alone here, so ending a conversation does not switch the button off for
    // later.
    if (isLive()) {
        Q_EMIT endRequested();
        return;
    }
    // Written before refresh(), which reads it back; with no conversation running, the button then
    // hides.
    m_defaults.setBoolean(settingKey, false);
    refresh();
}

void VoiceButtonController::activate()
{
    Q_EMIT openRequested();
}

QString VoiceButtonController::tooltip(const QString &name) const
{
    return isLive() ? ::tr("%1 is listening · click to open").arg(name) : ::tr("Talk to %1").arg(name);
}

QString VoiceButtonController::openText() const
{
    return isLive() ? ::tr("Show voice mode") : ::tr("Talk to your Vellmora");
}

QString VoiceButtonController::dismissText() const
{
    return isLive() ? ::tr("End voice mode") : ::tr("Hide voice button");
}

QString VoiceButtonController::dismissHelp() const
{
    return isLive() ? ::tr("End voice mode") : ::tr("Hide voice button (bring it back in Settings)");
}

QString VoiceButtonController::symbol() const
{
    return isLive() ? QStringLiteral("waveform.circle.fill") : QStringLiteral("waveform");
}

QVariantMap VoiceButtonController::ringTiming()
{
    const auto pose = [](double scale, double opacity) {
        return QVariantMap{{QStringLiteral("scale"), scale}, {QStringLiteral("opacity"), opacity}};
    };
    // Poses and times pair up by index, with times as fractions of the duration: 0.5 is 1 s. Equal
    // first and last poses let the ring repeat without a jump.
    return {{QStringLiteral("poses"), QVariantList{pose(0.94, 0.9), pose(1.08, 0.4), pose(0.94, 0.9)}},
            {QStringLiteral("times"), QVariantList{0, 0.5, 1}},
            {QStringLiteral("duration"), 2.0},
            {QStringLiteral("curve"), QStringLiteral("easeInOut")}};
}

void VoiceButtonController::setShown(bool shown)
{
    if (shown == m_panelShown)
        return;
    m_panelShown = shown;
    Q_EMIT shownChanged();
}

void VoiceButtonController::setPlace(const QRect &place)
{
    if (place == m_place)
        return;
    m_place = place;
    Q_EMIT placeChanged();
}
